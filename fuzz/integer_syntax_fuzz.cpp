// fuzz/integer_syntax_fuzz.cpp: arbitrary bytes read as integers, one after
// another, by a reader on the fake host until the run ends. Every value must
// be the reference conversion's, and the run must end with the message and
// verdict the reference gives for the first token it refuses, or for the end.
//
// Input: the layout of fuzz/layout.h (ReadIntegerSyntax): one byte of
// settings (ReadInt16 or ReadInt32, which reader, the read size), then the
// file's bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checklib/run.h"
#include "fuzz/finding.h"
#include "fuzz/layout.h"
#include "tests/support/cp866_text.h"
#include "tests/support/fake_host.h"
#include "tests/support/file_reader_probe.h"
#include "tests/support/reference.h"

using fuzz_support::Finding;
using fuzz_support::RequireEqual;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetMisuseHook(fuzz_support::AbortOnMisuse);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<fuzz_layout::IntegerSyntaxCase> c =
      fuzz_layout::ReadIntegerSyntax(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!c) return 0;
  const bool sixteenBits = c->sixteenBits;
  const bool onInput = c->onInput;
  const std::size_t chunk = c->chunk;
  const std::string& bytes = c->bytes;
  const std::string name = onInput ? "in" : "out";

  ResetRun();
  Host().AddFile(name, bytes);
  Host().files[name].chunk = chunk;
  FileReader& reader = onInput ? inputReader : outputReader;
  std::vector<std::int32_t> values;
  const int exitCode = RunToEnd([&] {
    reader.Open(ShortString(name), onInput ? roleInput : roleOutput);
    for (;;) values.push_back(sixteenBits ? reader.ReadInt16() : Probe(reader).ReadInt32());
  });

  reference::Text text(bytes);
  std::string message;
  std::size_t read = 0;
  for (; auto value = text.Integer(sixteenBits, message); ++read) {
    if (read >= values.size() || values[read] != *value) {
      Finding("integer " + std::to_string(read + 1), std::to_string(*value),
              read < values.size() ? std::to_string(values[read]) : "the run ended");
    }
  }
  RequireEqual(static_cast<long>(read), static_cast<long>(values.size()), "integers read");

  // The contestant's errors are presentation errors as they are; any other
  // file's are checker failures naming the file.
  const std::string status =
      onInput ? Cp866Bytes("ОШИБКА") : Cp866Bytes("PE Неверный формат вывода");
  if (onInput) message = reference::Cut(message + " (in)");
  const std::string line = reference::Cut(" " + message + " \r\n");
  RequireEqual(onInput ? 5 : 2, exitCode, "exit code");
  RequireEqual(status + line, Host().consoleBytes, "console bytes");
  ConsoleEvents shown{ColourEvent(12), ConsoleEvent{eventText, 0, status}};
  if (onInput) shown.push_back(BeepEvent());
  shown.insert(shown.end(), {ColourEvent(7), ConsoleEvent{eventText, 0, line}, RestoreEvent()});
  RequireEqual(shown, Host().console, "console with colours");
  return 0;
}
