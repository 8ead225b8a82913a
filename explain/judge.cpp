// explain/judge.cpp
#include "explain/judge.h"

#include <string_view>
#include <system_error>

#include "checker/answer.h"
#include "checklib/run.h"
#include "conventions/kattis.h"
#include "conventions/report_parts.h"
#include "host/files.h"

namespace explain {
namespace {

// The system's own failure (no descriptors or memory left, an input/output
// error), said of the file or, when the judge had no name for it, the test.
CHECKER_MESSAGE(textNoResources,
                "система не смогла открыть файл (нет ресурсов или ошибка "
                "ввода-вывода): ",
                "the system failed to open the file (no resources, or an "
                "input/output error): ");
CHECKER_MESSAGE(textNoResourcesForTest,
                "система не смогла открыть файл теста (нет ресурсов "
                "или ошибка ввода-вывода): ",
                "the system failed to open a file of the test (no "
                "resources, or an input/output error): ");

// What the run's report was handed, settled.
Judgement captured;

Delivery Capture(const Judgement& judgement, const ResultFile&) {
  captured = Settled(judgement);
  return Delivery{0, captured.verdict == verdictFail};
}

const Report captureReport{Capture};

// The name the judge opens a file by: its base name when it lies in the
// working folder, which is the input's folder during the run, else its whole
// path. A name past 255 bytes would be cut into another file's name: it
// becomes no name, which opens nothing, as the file's absence would.
ShortString JudgeName(const std::filesystem::path& file, const std::filesystem::path* folder) {
  const std::string name =
      folder != nullptr && file.parent_path() == *folder ? file.filename().string() : file.string();
  return name.size() <= ShortString::capacity ? ShortString(name) : ShortString();
}

}  // namespace

Judgement JudgeTest(const std::filesystem::path& input, const std::filesystem::path& output,
                    const std::optional<std::filesystem::path>& answer, Language language) {
  const host::Opening opening = host::OpenForReading(output.string().c_str());
  // An open the system failed for want of its resources says nothing of the
  // output: the tool's own fault, not a missing output.
  if (opening.resourceFault) throw SystemRefused{&textNoResources, output.string()};
  const host::FileHandle stream = opening.file;

  std::error_code ignored;
  const std::filesystem::path before = std::filesystem::current_path(ignored);
  const std::filesystem::path folder = input.parent_path();
  std::error_code notEntered;
  std::filesystem::current_path(folder, notEntered);
  // A folder that cannot be entered holds no file the judge could open: the
  // files are named in full, so that they are missing as they should be.
  const std::filesystem::path* working = notEntered ? nullptr : &folder;
  const ShortString inputName = JudgeName(input, working);
  const ShortString answerName = answer ? JudgeName(*answer, working) : ShortString();

  ResetRunState();
  UseLanguage(language);
  SelectReport(captureReport);
  captured = Judgement{};
  bool streamGiven = false;
  try {
    inputReader.Open(inputName, roleInput);
    streamGiven = true;
    // An output that does not open is opened by the judge by its name, so
    // that the verdict is the judge's own for a missing file, with the name.
    if (stream == host::noFile) {
      outputReader.Open(JudgeName(output, working), roleOutput);
    } else {
      outputReader.OpenStream(stream, roleOutput);
    }
    answerReader.Open(answerName, roleAnswer);
    RunChecker();
  } catch (const RunEnded&) {
  }
  // After a checker failure Finish leaves the readers open.
  inputReader.Close();
  outputReader.Close();
  answerReader.Close();
  if (!streamGiven && stream != host::noFile) host::CloseReading(stream);
  if (!before.empty()) std::filesystem::current_path(before, ignored);
  const std::string_view openError = textOpenError.Text().View();
  if (captured.verdict == verdictFail && captured.comment.View().starts_with(openError)) {
    const std::string_view named = captured.comment.View().substr(openError.size());
    const struct {
      const ShortString& judgeName;
      std::string path;
    } files[] = {{inputName, input.string()},
                 {JudgeName(output, working), output.string()},
                 {answerName, answer ? answer->string() : std::string()}};
    for (const auto& file : files) {
      if (!named.empty() && named == file.judgeName.View()) {
        throw SystemRefused{&textNoResources, file.path};
      }
    }
    throw SystemRefused{&textNoResourcesForTest, input.string()};
  }
  return captured;
}

std::string StatusLineUtf8(const Judgement& settled) {
  const Utf8Text message = KattisMessage(settled);
  std::string line(message.View());
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

}  // namespace explain
