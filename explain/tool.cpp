// explain/tool.cpp
#include "explain/tool.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

#include "checklib/verdict.h"
#include "explain/analysis.h"
#include "explain/folder.h"
#include "explain/judge.h"
#include "explain/page.h"
#include "explain/svg.h"
#include "explain/terminal.h"
#include "explain/text.h"
#include "host/files.h"
#include "host/streams.h"

namespace explain {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage =
    "usage: checker-explain INPUT OUTPUT [ANSWER] [--svg FILE] [--lang en|ru]"
    " | checker-explain --tests DIR --outputs DIR [--html FILE] [--lang en|ru]";

CHECKER_MESSAGE(textWrongCall, "неверный вызов; ", "wrong call; ");
CHECKER_MESSAGE(textCannotList, "невозможно прочитать папку ", "cannot list the folder ");
CHECKER_MESSAGE(textCannotWrite, "невозможно записать файл ", "cannot write the file ");
CHECKER_MESSAGE(textWouldOverwrite, "файл для записи совпадает с читаемым: ",
                "the file to write is one the tool reads: ");
CHECKER_MESSAGE(textSystemRefused, "система отказала: ", "the system refused: ");
CHECKER_MESSAGE(textNoOutputStatus, "нет вывода", "no output");
CHECKER_MESSAGE(textNoOutputComment, "Файла с выводом нет", "There is no output file");
CHECKER_MESSAGE(textTwoOutputs, "два вывода", "two outputs");
CHECKER_MESSAGE(textTwoOutputsComment, "Для теста есть два вывода: ", "The test has two outputs: ");
CHECKER_MESSAGE(textOrphan, "вывод без теста", "output without a test");
CHECKER_MESSAGE(textOrphanComment, "Для этого вывода нет теста",
                "There is no test for this output");
CHECKER_MESSAGE(textSummaryTests, "Тестов: ", "Tests: ");
CHECKER_MESSAGE(textSummaryAccepted, ", принято: ", ", accepted: ");
CHECKER_MESSAGE(textSummaryNot, ", не принято: ", ", not accepted: ");
CHECKER_MESSAGE(textSummaryOrphans, "; выводов без теста: ", "; outputs without a test: ");
CHECKER_MESSAGE(textTestHeading, "тест", "test");
CHECKER_MESSAGE(textVerdictHeading, "вердикт", "verdict");
CHECKER_MESSAGE(textCommentHeading, "комментарий", "comment");

void WriteOut(const std::string& text) { host::WriteStandardOutput(text.data(), text.size()); }

int ToolFault(const Message& message, const std::string& detail) {
  Text line;
  line << "checker-explain: " << message << detail << "\n";
  host::WriteStandardError(line.Str().data(), line.Str().size());
  return 2;
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
  const host::FileHandle file = host::OpenForWriting(path.string().c_str()).file;
  if (file == host::noFile) return false;
  // Written over from the start, then cut: what an older file held beyond
  // the new bytes goes.
  const bool written =
      host::WriteAll(file, bytes.data(), bytes.size()) && host::CutAtLength(file, bytes.size());
  const bool closed = host::CloseWritten(file);
  return written && closed;
}

std::string Utf8(const ShortString& cp866) {
  Text text;
  text.Glyphs(cp866);
  return text.Str();
}

std::string Utf8(const Message& message) { return Utf8(message.Text()); }

std::string ShownName(const std::string& name) {
  Text text;
  text.Name(name);
  return text.Str();
}

// The data-verdict word of a judgement.
std::string VerdictWord(const Judgement& judgement) {
  switch (judgement.verdict) {
    case verdictOk:
      return "ok";
    case verdictWrongAnswer:
      return "WA";
    case verdictPresentationError:
      return "PE";
    default:
      return "FAIL";
  }
}

struct Call {
  std::vector<std::string> positional;
  std::optional<std::string> svg, html, tests, outputs, lang;
};

bool ParseCall(const std::vector<std::string>& arguments, Call& call, std::string& why) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    std::optional<std::string>* option = nullptr;
    if (a == "--svg") option = &call.svg;
    if (a == "--html") option = &call.html;
    if (a == "--tests") option = &call.tests;
    if (a == "--outputs") option = &call.outputs;
    if (a == "--lang") option = &call.lang;
    if (option != nullptr) {
      if (i + 1 == arguments.size() || option->has_value()) {
        why = a + (option->has_value() ? " given twice" : " needs a value");
        return false;
      }
      *option = arguments[++i];
      continue;
    }
    if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      why = "unknown option " + a;
      return false;
    }
    call.positional.push_back(a);
  }
  if (call.lang && *call.lang != "en" && *call.lang != "ru") {
    why = "--lang takes en or ru";
    return false;
  }
  const bool folder = call.tests || call.outputs;
  if (folder) {
    if (!call.tests || !call.outputs || !call.positional.empty() || call.svg) {
      why = "--tests and --outputs go together, without files or --svg";
      return false;
    }
    return true;
  }
  if (call.html) {
    why = "--html needs --tests and --outputs";
    return false;
  }
  if (call.positional.size() < 2 || call.positional.size() > 3) {
    why = "give INPUT OUTPUT [ANSWER], or --tests and --outputs";
    return false;
  }
  return true;
}

// Whether the file to write is one of those read: the same name, a link to
// it or a hard link. Writing it would lose a jury's or a contestant's file.
bool IsOneOf(const fs::path& written, const std::vector<fs::path>& read) {
  for (const fs::path& file : read) {
    std::error_code failed;
    if (fs::equivalent(written, file, failed) && !failed) return true;
  }
  return false;
}

int OneTest(const Call& call) {
  const fs::path input = fs::absolute(call.positional[0]);
  const fs::path output = fs::absolute(call.positional[1]);
  std::optional<fs::path> answer;
  if (call.positional.size() == 3) answer = fs::absolute(call.positional[2]);
  const std::optional<fs::path> svg =
      call.svg ? std::optional<fs::path>(fs::absolute(*call.svg)) : std::nullopt;

  if (svg && IsOneOf(*svg, {input, output, answer.value_or(input)})) {
    return ToolFault(textWouldOverwrite, svg->string());
  }

  const JudgedTest judged = JudgeTest(input, output, answer, LanguageInForce());
  const GraphFacts graph = ReadGraph(input);
  const AnswerFacts answer_ = judged.judged ? ReadAnswer(output, graph) : AnswerFacts{};
  Text text;
  if (judged.judged) {
    text << StatusLineUtf8(judged.judgement);
  } else {
    text << textNoOutputStatus << " " << textNoOutputComment;
  }
  text << "\n\n" << Explanation(graph, answer_);
  WriteOut(text.Str());
  if (svg && !WriteFile(*svg, PictureFile(graph, answer_))) {
    return ToolFault(textCannotWrite, svg->string());
  }
  return judged.judged && judged.judgement.verdict == verdictOk ? 0 : 1;
}

std::size_t Width(const std::string& utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

void Padded(std::string& out, const std::string& text, std::size_t width) {
  out += text;
  out.append(width > Width(text) ? width - Width(text) : 0, ' ');
}

int Folder(const Call& call) {
  const fs::path tests = fs::absolute(*call.tests);
  const fs::path outputs = fs::absolute(*call.outputs);
  const std::optional<fs::path> html =
      call.html ? std::optional<fs::path>(fs::absolute(*call.html)) : std::nullopt;
  Pairing pairing;
  fs::path unlisted;
  if (!PairFolders(tests, outputs, pairing, unlisted)) {
    return ToolFault(textCannotList, unlisted.string());
  }
  if (html) {
    std::vector<fs::path> read;
    for (const FolderTest& test : pairing.tests) {
      read.push_back(test.input);
      if (test.answer) read.push_back(*test.answer);
      read.insert(read.end(), test.outputs.begin(), test.outputs.end());
    }
    if (IsOneOf(*html, read)) return ToolFault(textWouldOverwrite, html->string());
  }
  const bool progress = StandardErrorIsTerminal();
  std::vector<PageRow> rows;
  std::size_t accepted = 0;
  for (std::size_t i = 0; i < pairing.tests.size(); ++i) {
    const FolderTest& test = pairing.tests[i];
    if (progress) {
      const std::string line = "\r\x1b[K" + std::to_string(i + 1) + "/" +
                               std::to_string(pairing.tests.size()) + " " + ShownName(test.name);
      host::WriteStandardError(line.data(), line.size());
    }
    PageRow row;
    row.name = ShownName(test.name);
    JudgedTest judged;
    if (test.outputs.size() == 1) {
      judged = JudgeTest(
          fs::absolute(test.input), fs::absolute(test.outputs[0]),
          test.answer ? std::optional<fs::path>(fs::absolute(*test.answer)) : std::nullopt,
          LanguageInForce());
    }
    if (judged.judged) {
      row.verdict = VerdictWord(judged.judgement);
      row.status = Utf8(StatusText(judged.judgement.verdict));
      row.comment = Utf8(judged.judgement.comment);
    } else if (test.outputs.size() == 2) {
      row.verdict = "two";
      row.status = Utf8(textTwoOutputs);
      row.comment = Utf8(textTwoOutputsComment) +
                    ShownName(fs::relative(test.outputs[0], outputs).string()) + ", " +
                    ShownName(fs::relative(test.outputs[1], outputs).string());
    } else {
      row.verdict = "none";
      row.status = Utf8(textNoOutputStatus);
      row.comment = Utf8(textNoOutputComment);
    }
    if (row.verdict == "ok") {
      ++accepted;
    } else if (html) {
      const GraphFacts graph = ReadGraph(test.input);
      const AnswerFacts answer = judged.judged ? ReadAnswer(test.outputs[0], graph) : AnswerFacts{};
      row.explanation = row.status + (row.comment.empty() ? "" : " " + row.comment) + "\n\n" +
                        Explanation(graph, answer);
      row.picture = PictureElement(graph, answer);
    }
    rows.push_back(std::move(row));
  }
  if (progress) host::WriteStandardError("\r\x1b[K", 4);
  for (const std::string& orphan : pairing.outputsWithoutTest) {
    rows.push_back(
        PageRow{ShownName(orphan), "orphan", Utf8(textOrphan), Utf8(textOrphanComment), {}, {}});
  }

  Text summary;
  summary << textSummaryTests << pairing.tests.size() << textSummaryAccepted << accepted
          << textSummaryNot << pairing.tests.size() - accepted;
  if (!pairing.outputsWithoutTest.empty()) {
    summary << textSummaryOrphans << pairing.outputsWithoutTest.size();
  }
  summary << ".";

  std::size_t nameWidth = Width(Utf8(textTestHeading));
  std::size_t statusWidth = Width(Utf8(textVerdictHeading));
  for (const PageRow& row : rows) {
    nameWidth = std::max(nameWidth, Width(row.name));
    statusWidth = std::max(statusWidth, Width(row.status));
  }
  std::string table;
  Padded(table, Utf8(textTestHeading), nameWidth + 2);
  Padded(table, Utf8(textVerdictHeading), statusWidth + 2);
  table += Utf8(textCommentHeading) + "\n";
  for (const PageRow& row : rows) {
    Padded(table, row.name, nameWidth + 2);
    if (row.comment.empty()) {
      table += row.status;
    } else {
      Padded(table, row.status, statusWidth + 2);
      table += row.comment;
    }
    table += "\n";
  }
  table += summary.Str() + "\n";
  WriteOut(table);
  if (html && !WriteFile(*html, Page(rows, summary.Str()))) {
    return ToolFault(textCannotWrite, html->string());
  }
  return accepted == pairing.tests.size() ? 0 : 1;
}

}  // namespace

bool LocaleIsRussian(const char* locale) {
  return locale != nullptr && locale[0] == 'r' && locale[1] == 'u';
}

int RunTool(const std::vector<std::string>& arguments, const char* locale) {
  Call call;
  std::string why;
  const bool parsed = ParseCall(arguments, call, why);
  const bool russian = call.lang ? *call.lang == "ru" : LocaleIsRussian(locale);
  UseLanguage(russian ? languageRussian : languageEnglish);
  if (!parsed) return ToolFault(textWrongCall, why + "; " + std::string(usage));
  // What the system refuses on the way (a name it cannot convert, memory)
  // ends the tool as its own fault, with one line, never as a crash.
  try {
    return call.tests ? Folder(call) : OneTest(call);
  } catch (const std::exception& e) {
    return ToolFault(textSystemRefused, e.what());
  }
}

}  // namespace explain
