// conventions/pc2.cpp
#include "conventions/pc2.h"

#include "checklib/message.h"
#include "checklib/run.h"
#include "checklib/start_up.h"
#include "conventions/report_parts.h"
#include "host/process.h"

namespace {

// PC^2's default judgement names, exactly; the first is the one word it
// takes for a passed test.
std::string_view OutcomeOf(Verdict settled) {
  switch (settled) {
    case verdictOk:
      return "accepted";
    case verdictWrongAnswer:
      return "No - Wrong Answer";
    case verdictPresentationError:
      return "No - Output Format Error";
    default:
      return "No - Other - Contact Staff";
  }
}

constexpr std::string_view declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

// The longest text: the longest outcome, a name of 255 quotation marks, a
// status of at most 255 glyphs of three bytes and a comment of 255
// quotation marks.
constexpr std::size_t escapedMost = sizeof "&quot;" - 1;
constexpr std::size_t longestResultFile =
    declaration.size() +
    std::string_view(R"(<result outcome="No - Other - Contact Staff" security="">)").size() +
    ShortString::capacity * escapedMost + ShortString::capacity * 3 + 1 +
    ShortString::capacity * escapedMost + std::string_view("</result>\n").size();
static_assert(longestResultFile < FixedUtf8Store::capacity);

Delivery DeliverPc2(const Judgement& judgement, const ResultFile& resultFile) {
  const FileDelivery delivered = DeliverIntoFile(judgement, resultFile, Pc2ResultFile);
  return Delivery{delivered.written ? pc2Written : pc2NotWritten,
                  delivered.settled.verdict == verdictFail};
}

constexpr ShortString pc2Arguments =
    Cp866(" <input file> <output file> <answer file> <result file> [<argument>...]");

ShortString Pc2Usage() { return UsageLine(host::ProgramPath(), pc2Arguments); }

// A result file name that XML cannot hold as it is could not be given back
// in security: refused before anything is opened.
void CheckPc2Arguments(const CommandLine& line) {
  const ShortString name = line.Argument(4);
  if (!Pc2NameFitsXml(name.View())) Finish(verdictFail, NoResultFileText(name));
}

// The arguments after the result file are flags: only the four before them
// are names.
constexpr StartUpPlan pc2Plan{.fewest = 4,
                              .most = static_cast<std::size_t>(-1),
                              .names = 4,
                              .usage = Pc2Usage,
                              .checkArguments = CheckPc2Arguments,
                              .fileArgument = {1, 2, 3},
                              .resultArgument = 4,
                              .resultSuffix = {},
                              .openingOrder = {roleInput, roleOutput, roleAnswer}};

}  // namespace

void Pc2StartUp() {
  SelectReport(pc2Report);
  // Before anything can form a text, a wrong command line included.
  if (Pc2AsksForEnglish()) UseLanguage(languageEnglish);
  StartRun(pc2Plan);
}

bool Pc2AsksForEnglish() { return FlagsAskForEnglish(5); }

bool Pc2NameFitsXml(std::string_view name) {
  for (std::size_t i = 0; i < name.size();) {
    // Bytes up to 32 never reach a name; DEL is a character XML allows.
    if (static_cast<unsigned char>(name[i]) < 0x80) {
      ++i;
      continue;
    }
    // Well-formed UTF-8 (no longer form than needed, no surrogate, none past
    // U+10FFFF), and neither of the two that XML refuses, U+FFFE and U+FFFF.
    const std::string_view rest = name.substr(i);
    const std::size_t length = utf8_text::PrintableLength(rest);
    if (length == 0 || rest.starts_with("\xEF\xBF\xBE") || rest.starts_with("\xEF\xBF\xBF")) {
      return false;
    }
    i += length;
  }
  return true;
}

Utf8Text Pc2ResultFile(const Judgement& settled, const ShortString& name) {
  Utf8Text file;
  file.Append(declaration)
      .Append(R"(<result outcome=")")
      .Append(OutcomeOf(settled.verdict))
      .Append(R"(" security=")")
      .AppendEscapedUtf8(name.View())
      .Append(R"(">)")
      .AppendEscapedGlyphs(StatusText(settled.verdict), escapeMarkupAndLineEnds);
  if (!settled.comment.Empty()) {
    file.Append(" ").AppendEscapedGlyphs(settled.comment, escapeMarkupAndLineEnds);
  }
  file.Append("</result>\n");
  return file;
}

const Report pc2Report{DeliverPc2};
