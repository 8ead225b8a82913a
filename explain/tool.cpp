// explain/tool.cpp
#include "explain/tool.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

#include "checklib/message.h"
#include "checklib/verdict.h"
#include "explain/analysis.h"
#include "explain/folder.h"
#include "explain/judge.h"
#include "explain/page.h"
#include "explain/svg.h"
#include "explain/terminal.h"
#include "explain/text.h"
#include "explain/written.h"
#include "host/files.h"
#include "host/streams.h"

namespace explain {
namespace {

namespace fs = std::filesystem;

// RunTool puts this after the reason for a refused call, so both forms stand in one string without
// a line break and the fault stays one line on standard error.
constexpr std::string_view usage =
    "usage: checker-explain INPUT OUTPUT [ANSWER] [--svg FILE] [--lang en|ru]"
    " | checker-explain --tests DIR --outputs DIR [--html FILE] [--lang en|ru]";

CHECKER_MESSAGE(textWrongCall, "неверный вызов; ", "wrong call; ");
CHECKER_MESSAGE(textCannotList, "невозможно прочитать папку ", "cannot list the folder ");
CHECKER_MESSAGE(textTooManyFolders, "больше ", "more than ");
CHECKER_MESSAGE(textFoldersBelow, " папок (по ссылкам) в папке ",
                " folders (links followed) below ");
CHECKER_MESSAGE(textCannotWrite, "невозможно записать файл ", "cannot write the file ");
CHECKER_MESSAGE(textWouldOverwrite, "файл для записи совпадает с читаемым: ",
                "the file to write is one the tool reads: ");
CHECKER_MESSAGE(textInsideSearched, "файл для записи лежит в просматриваемой папке: ",
                "the file to write lies in a folder the tool searches: ");
CHECKER_MESSAGE(textFolderNotTold,
                "невозможно узнать, не лежит ли файл для записи в просматриваемой папке: ",
                "cannot tell whether the file to write lies in a folder the tool searches: ");
CHECKER_MESSAGE(textPictureEnding,
                "имя картинки должно кончаться на .svg: ", "the picture's name must end in .svg: ");
CHECKER_MESSAGE(textPageEnding,
                "имя страницы должно кончаться на .html: ", "the page's name must end in .html: ");
CHECKER_MESSAGE(textOtherNames, "у файла для записи есть другие имена (жёсткие ссылки): ",
                "the file to write has other names (hard links): ");
CHECKER_MESSAGE(textTooLongToWrite, "ограничение размера файла не даёт записать файл ",
                "a file-size limit does not allow writing the file ");
CHECKER_MESSAGE(textReadAgain,
                "файл не читается повторно: ", "the file cannot be read a second time: ");
CHECKER_MESSAGE(textNoTests, "нет тестов в папке ", "no tests in the folder ");
CHECKER_MESSAGE(textLayouts,
                ": искались NAME.in (Kattis, DOMjudge) и файлы с именем из одних цифр "
                "(Polygon)",
                ": looked for NAME.in (Kattis, DOMjudge) and files named by digits alone "
                "(Polygon)");
CHECKER_MESSAGE(textSystemRefused, "система отказала: ", "the system refused: ");
CHECKER_MESSAGE(textNoOutputStatus, "нет вывода", "no output");
CHECKER_MESSAGE(textNoOutputComment, "Файла с выводом нет", "There is no output file");
CHECKER_MESSAGE(textTwoOutputs, "два вывода", "two outputs");
CHECKER_MESSAGE(textTwoOutputsComment, "Для теста есть два вывода: ", "The test has two outputs: ");
CHECKER_MESSAGE(textExplainedFirst, "Объяснён первый из них, ", "Explained here: the first, ");
CHECKER_MESSAGE(textOrphan, "вывод без теста", "output without a test");
CHECKER_MESSAGE(textOrphanComment, "Для этого вывода нет теста",
                "There is no test for this output");
CHECKER_MESSAGE(textUnreadableInput, "вход не читается", "unreadable input");
CHECKER_MESSAGE(textUnreadableComment,
                "Входной файл теста не читается: ", "The test input cannot be read: ");
CHECKER_MESSAGE(textLinkToNothing, "ссылка, которая не ведёт к файлу",
                "a link that leads to no file");
CHECKER_MESSAGE(textFifo, "канал (FIFO), а не файл", "a FIFO, not a file");
CHECKER_MESSAGE(textDevice, "устройство, а не файл", "a device, not a file");
CHECKER_MESSAGE(textSocket, "сокет, а не файл", "a socket, not a file");
CHECKER_MESSAGE(textUnknownKind, "система не сообщает, что это",
                "the system does not tell what it is");
CHECKER_MESSAGE(textNoInput, "нет входа", "no input");
CHECKER_MESSAGE(textNoInputComment,
                "Ответ без входного файла теста: ", "An answer without a test input: ");
CHECKER_MESSAGE(textTwoInputs, "два входа", "two inputs");
CHECKER_MESSAGE(textTwoInputsComment,
                "Этот тест назван двумя файлами: ", "Two files name this test: ");
CHECKER_MESSAGE(textNotATest, "не тест", "not a test");
CHECKER_MESSAGE(textCapitals, "Суффикс теста с заглавными буквами: читаются только .in, .ans и .a",
                "A test suffix with capitals: only .in, .ans and .a are read");
CHECKER_MESSAGE(textTextAfter, "Текст после суффикса теста: читаются только .in, .ans и .a",
                "Text after a test suffix: only .in, .ans and .a are read");
CHECKER_MESSAGE(textTestFolderAgain, "папка тестов встречена снова", "tests folder met again");
CHECKER_MESSAGE(textOutputFolderAgain, "папка выводов встречена снова", "outputs folder met again");
CHECKER_MESSAGE(textFolderAgainComment, "Та же папка, что ", "The same folder as ");
CHECKER_MESSAGE(textSearchedOnce, ", просмотрена один раз", ", searched once");
CHECKER_MESSAGE(textSummaryTests, "Тестов: ", "Tests: ");
CHECKER_MESSAGE(textSummaryAccepted, ", принято: ", ", accepted: ");
CHECKER_MESSAGE(textSummaryNot, ", не принято: ", ", not accepted: ");
CHECKER_MESSAGE(textSummaryOrphans, "; выводов без теста: ", "; outputs without a test: ");
CHECKER_MESSAGE(textTestHeading, "тест", "test");
CHECKER_MESSAGE(textVerdictHeading, "вердикт", "verdict");
CHECKER_MESSAGE(textCommentHeading, "комментарий", "comment");

void WriteOut(const std::string& text) { host::WriteStandardOutput(text.data(), text.size()); }

std::string ShownName(const std::string& name) {
  Text text;
  text.Name(name);
  return text.Str();
}

int ToolFault(const Message& message, const std::string& detail) {
  Text line;
  line << "checker-explain: " << message << ShownName(detail) << "\n";
  host::WriteStandardError(line.Str().data(), line.Str().size());
  return 2;
}

// The checker's texts are in code page 866 while the table and the page are UTF-8, so status words
// and comments pass through here before they are joined to a row.
std::string Utf8(const ShortString& cp866) {
  Text text;
  text.Glyphs(cp866);
  return text.Str();
}

std::string Utf8(const Message& message) { return Utf8(message.Text()); }

// An option that was not given is nullopt, which differs from one given an empty value; ParseCall
// relies on this to notice a repeated option.
struct Call {
  std::vector<std::string> positional;
  std::optional<std::string> svg, html, tests, outputs, lang;
};

// Fills the call as it goes, so after a refusal it still holds what was read before the fault. On
// success there are two shapes only: both folders with no positional names and no svg, or two or
// three positional names with no html.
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
      // The bound is checked before ++i below reads the value: with "--svg" as the only argument,
      // 0 + 1 == 1 refuses it. The value is taken as it stands, so "--svg --html" names a file
      // "--html". A repeated option that is also last is reported as given twice.
      if (i + 1 == arguments.size() || option->has_value()) {
        why = a + (option->has_value() ? " given twice" : " needs a value");
        return false;
      }
      *option = arguments[++i];
      continue;
    }
    // Only two leading dashes make an unknown option, "--" itself included; "-" and "-x" go on as
    // file names.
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

// Whether the file to write may be one of those read: the same name, a link
// to it or a hard link, as the host tells files apart, and any file the
// system cannot tell. Writing it could lose a jury's or a contestant's file.
bool IsOneOf(const fs::path& written, const std::vector<fs::path>& read) {
  const host::FileIdentity identity = host::IdentityOfName(written.string().c_str());
  for (const fs::path& file : read) {
    if (host::MayBeSameFile(identity, host::IdentityOfName(file.string().c_str()))) return true;
  }
  return false;
}

// Where a name leads: through its links, a link to nothing too, which the
// write would follow and create the file it names.
fs::path LinkTarget(fs::path name) {
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(name, error); ++hops) {
    const fs::path target = fs::read_symlink(name, error);
    if (error) break;
    name = target.is_absolute() ? target : name.parent_path() / target;
  }
  return name;
}

host::FileIdentity FolderOf(const fs::path& file) {
  return FolderIdentity(file.parent_path().string().c_str());
}

// Whether the file to write takes the place of a file read, whether or not
// that one is there now (an output not yet written, a link to nothing): the
// same name, links followed, in the same folder by its identity, so that
// a second path to a folder (a link, a bind mount) is no other place. A
// folder the system cannot tell may be any.
bool TakesThePlaceOf(const fs::path& written, const std::vector<fs::path>& read) {
  const fs::path target = LinkTarget(written);
  std::optional<host::FileIdentity> folder;
  for (const fs::path& file : read) {
    const fs::path place = LinkTarget(file);
    if (place.filename() != target.filename()) continue;
    if (!folder) folder = FolderOf(target);
    const host::FileIdentity other = FolderOf(place);
    if (folder->state == host::identityUnknown || other.state == host::identityUnknown ||
        host::SameFile(*folder, other)) {
      return true;
    }
  }
  return false;
}

// Whether the file to write lies, where it really is, in a folder searched
// or below one: a page among the tests or the outputs would be found by the
// next run, or take the place of what a later one lists. Each folder on the
// way up is compared with the folders searched by its identity, so that a
// second path to one (a link, a bind mount, a second mount) is found too;
// a folder that cannot be told is not told (notTold) and fails the check.
bool LiesInSearched(const fs::path& written, const std::vector<fs::path>& searched, bool& notTold) {
  notTold = false;
  std::error_code error;
  const fs::path folder = fs::canonical(LinkTarget(written).parent_path(), error);
  if (error) return false;  // no such folder: nothing can be written there
  std::vector<host::FileIdentity> identities;
  for (const fs::path& at : searched) {
    identities.push_back(FolderIdentity(at.string().c_str()));
    notTold = notTold || identities.back().state == host::identityUnknown;
  }
  for (fs::path at = folder; !notTold; at = at.parent_path()) {
    const host::FileIdentity identity = FolderIdentity(at.string().c_str());
    notTold = identity.state == host::identityUnknown;
    for (const host::FileIdentity& one : identities) {
      if (host::SameFile(identity, one)) return true;
    }
    if (at == at.parent_path()) return false;
  }
  return true;
}

// The one rule for a file the tool writes, a picture or a page: its name
// ends in its own ending, and so does the name it leads to through links,
// which no test, answer or output of any layout has; an existing file is
// written over only when it has no other name (a hard link could be a
// jury's file of any name); and it never takes the place of a file the run
// reads, there or not. The fault, or null when it may be written.
const Message* RefusedTarget(const fs::path& written, std::string_view ending,
                             const Message& wrongEnding, const std::vector<fs::path>& read) {
  const auto ends = [ending](const fs::path& name) {
    const std::string base = name.filename().string();
    return base.size() > ending.size() && base.ends_with(ending);
  };
  const fs::path target = LinkTarget(written);
  if (!ends(written) || !ends(target)) return &wrongEnding;
  if (IsOneOf(written, read) || TakesThePlaceOf(written, read)) return &textWouldOverwrite;
  std::error_code error;
  if (fs::exists(target, error) || error) {
    const std::uintmax_t names = fs::hard_link_count(target, error);
    if (error || names > 1) return &textOtherNames;
  }
  return nullptr;
}

// Writes the tool's file: 0, or the tool's fault.
int WriteTarget(const fs::path& written, std::string_view bytes) {
  switch (WriteToolFile(written.string(), bytes)) {
    case Written::whole:
      return 0;
    case Written::tooLong:
      return ToolFault(textTooLongToWrite, written.string());
    case Written::failed:
      break;
  }
  return ToolFault(textCannotWrite, written.string());
}

// The test and the answer read again for the explanation. A read that the
// system fails there, while the judge read the same files, is the tool's
// fault, never the test's: only when the judge failed to read too is it the
// judgement's, and explained.
void ReadAgain(const Judgement& judged, const fs::path& input, const fs::path& output,
               GraphFacts& graph, AnswerFacts& answer) {
  graph = ReadGraph(input);
  answer = ReadAnswer(output, graph);
  const bool judgeFailedToRead = judged.verdict == verdictFail &&
                                 judged.comment.View().starts_with(::textReadError.Text().View());
  if (judgeFailedToRead) return;
  if (graph.fault == TokenFault::readError) throw SystemRefused{&textReadAgain, input.string()};
  if (answer.fault == Fault::readError) throw SystemRefused{&textReadAgain, output.string()};
}

std::optional<fs::path> Absolute(const std::optional<std::string>& name) {
  return name ? std::optional<fs::path>(fs::absolute(*name)) : std::nullopt;
}

int OneTest(const Call& call) {
  const fs::path input = fs::absolute(call.positional[0]);
  const fs::path output = fs::absolute(call.positional[1]);
  const std::optional<fs::path> answer =
      Absolute(call.positional.size() == 3 ? std::optional(call.positional[2]) : std::nullopt);
  const std::optional<fs::path> svg = Absolute(call.svg);

  if (svg) {
    std::vector<fs::path> read{input, output};
    if (answer) read.push_back(*answer);
    if (const Message* refused = RefusedTarget(*svg, ".svg", textPictureEnding, read)) {
      return ToolFault(*refused, svg->string());
    }
  }

  const Judgement judged = JudgeTest(input, output, answer, LanguageInForce());
  GraphFacts graph;
  AnswerFacts read;
  ReadAgain(judged, input, output, graph, read);
  Text text;
  text << StatusLineUtf8(judged) << "\n\n" << Explanation(graph, read, judged.verdict);
  WriteOut(text.Str());
  if (svg) {
    if (const int fault = WriteTarget(*svg, PictureFile(graph, read))) return fault;
  }
  return judged.verdict == verdictOk ? 0 : 1;
}

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): "тест" is 8 bytes
// and gives 4. Columns padded by byte length would not line up in Russian.
std::size_t Width(const std::string& utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

void Padded(std::string& out, const std::string& text, std::size_t width) {
  out += text;
  // The comparison comes first because the widths are unsigned: a text wider than the column would
  // otherwise ask for an enormous number of spaces. Such a text is not cut.
  out.append(width > Width(text) ? width - Width(text) : 0, ' ');
}

// The outputs' names below the outputs folder, shown.
std::string OutputNames(const FolderTest& test, const fs::path& outputs) {
  std::string names;
  for (const fs::path& output : test.outputs) {
    names += (names.empty() ? "" : ", ") + ShownName(output.lexically_relative(outputs).string());
  }
  return names;
}

// The files' names, shown.
std::string FileNames(const std::vector<std::string>& files) {
  std::string names;
  for (const std::string& file : files) names += (names.empty() ? "" : ", ") + ShownName(file);
  return names;
}

const Message& NotAFileText(NotAFile what) {
  switch (what) {
    case NotAFile::linkToNothing:
      return textLinkToNothing;
    case NotAFile::fifo:
      return textFifo;
    case NotAFile::device:
      return textDevice;
    case NotAFile::socket:
      return textSocket;
    default:
      return textUnknownKind;
  }
}

// The row of a test that cannot be judged, for a fault of the folder: not
// accepted, with nothing to explain.
PageRow FolderFaultRow(const FolderTest& test, PageRow& row) {
  switch (test.fault) {
    case TestFault::unreadableInput:
      row.kind = RowKind::unreadableInput;
      row.status = Utf8(textUnreadableInput);
      row.comment = Utf8(textUnreadableComment) + Utf8(NotAFileText(test.notAFile));
      break;
    case TestFault::answerWithoutInput:
      row.kind = RowKind::noInput;
      row.status = Utf8(textNoInput);
      row.comment = Utf8(textNoInputComment) + FileNames(test.files);
      break;
    default:
      row.kind = RowKind::twoInputs;
      row.status = Utf8(textTwoInputs);
      row.comment = Utf8(textTwoInputsComment) + FileNames(test.files);
      break;
  }
  return row;
}

// One test's row. With a page to write, a test not accepted is explained:
// with two outputs, the first of them, and the explanation says so.
PageRow TestRow(const FolderTest& test, const fs::path& outputs, bool explained) {
  PageRow row;
  row.name = ShownName(test.name);
  if (test.fault != TestFault::none) return FolderFaultRow(test, row);
  std::optional<Judgement> judged;
  if (!test.outputs.empty() && (test.outputs.size() == 1 || explained)) {
    judged = JudgeTest(fs::absolute(test.input), fs::absolute(test.outputs[0]),
                       test.answer ? std::optional(fs::absolute(*test.answer)) : std::nullopt,
                       LanguageInForce());
  }
  std::string firstLine;
  if (test.outputs.size() == 1) {
    row.kind = KindOf(judged->verdict);
    row.status = Utf8(StatusText(judged->verdict));
    row.comment = Utf8(judged->comment);
    firstLine = StatusLineUtf8(*judged);
  } else {
    const bool two = test.outputs.size() == 2;
    row.kind = two ? RowKind::twoOutputs : RowKind::noOutput;
    row.status = Utf8(two ? textTwoOutputs : textNoOutputStatus);
    row.comment =
        two ? Utf8(textTwoOutputsComment) + OutputNames(test, outputs) : Utf8(textNoOutputComment);
    firstLine = row.status + " " + row.comment;
    if (two && judged) {
      firstLine += "\n" + Utf8(textExplainedFirst) +
                   ShownName(test.outputs[0].lexically_relative(outputs).string()) + ": " +
                   StatusLineUtf8(*judged);
    }
  }
  if (!explained || !NotAccepted(row.kind)) return row;
  GraphFacts graph;
  AnswerFacts answer;
  if (judged) {
    ReadAgain(*judged, test.input, test.outputs[0], graph, answer);
  } else {
    graph = ReadGraph(test.input);
    answer.fault = Fault::noOutput;
  }
  const Verdict verdict = judged ? judged->verdict : verdictPresentationError;
  row.explanation = firstLine + "\n\n" + Explanation(graph, answer, verdict);
  row.picture = PictureData(graph, answer);
  return row;
}

// The top folder, met again, by its name as given.
void FoldersAgainRows(const std::vector<FolderAgain>& again, const std::string& top,
                      const Message& status, std::vector<PageRow>& rows) {
  for (const FolderAgain& folder : again) {
    PageRow row;
    row.name = ShownName(folder.name + "/");
    row.kind = RowKind::folderAgain;
    row.status = Utf8(status);
    row.comment = Utf8(textFolderAgainComment) +
                  ShownName(folder.sameAs == "." ? top : folder.sameAs) + Utf8(textSearchedOnce);
    rows.push_back(std::move(row));
  }
}

// Every row: the tests, judged in the order of their names with a progress
// line on a terminal, then the files that are no test though they look like
// one, the outputs without a test and the folders met again.
std::vector<PageRow> Rows(const Call& call, const Pairing& pairing, const fs::path& outputs,
                          bool explained) {
  const bool progress = StandardErrorIsTerminal();
  std::vector<PageRow> rows;
  for (std::size_t i = 0; i < pairing.tests.size(); ++i) {
    const FolderTest& test = pairing.tests[i];
    if (progress) {
      const std::string line = "\r\x1b[K" + std::to_string(i + 1) + "/" +
                               std::to_string(pairing.tests.size()) + " " + ShownName(test.name);
      host::WriteStandardError(line.data(), line.size());
    }
    rows.push_back(TestRow(test, outputs, explained));
  }
  if (progress) host::WriteStandardError("\r\x1b[K", 4);
  for (const NotATest& slip : pairing.notTests) {
    PageRow row;
    row.name = ShownName(slip.name);
    row.kind = RowKind::notATest;
    row.status = Utf8(textNotATest);
    row.comment = Utf8(slip.slip == Slip::capitals ? textCapitals : textTextAfter);
    rows.push_back(std::move(row));
  }
  for (const std::string& orphan : pairing.outputsWithoutTest) {
    PageRow row;
    row.name = ShownName(orphan);
    row.kind = RowKind::outputWithoutTest;
    row.status = Utf8(textOrphan);
    row.comment = Utf8(textOrphanComment);
    rows.push_back(std::move(row));
  }
  FoldersAgainRows(pairing.testFoldersAgain, *call.tests, textTestFolderAgain, rows);
  FoldersAgainRows(pairing.outputFoldersAgain, *call.outputs, textOutputFolderAgain, rows);
  return rows;
}

std::string Summary(const Pairing& pairing, std::size_t notAccepted) {
  Text summary;
  summary << textSummaryTests << pairing.tests.size() << textSummaryAccepted
          << pairing.tests.size() - notAccepted << textSummaryNot << notAccepted;
  if (!pairing.outputsWithoutTest.empty()) {
    summary << textSummaryOrphans << pairing.outputsWithoutTest.size();
  }
  summary << ".";
  return summary.Str();
}

// The table of test, verdict and comment in columns, then the summary.
std::string Table(const std::vector<PageRow>& rows, const std::string& summary) {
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
  return table + summary + "\n";
}

// Every file the run lists or reads, which the page must never replace.
std::vector<fs::path> FilesOf(const Pairing& pairing, const fs::path& tests,
                              const fs::path& outputs) {
  std::vector<fs::path> files;
  for (const FolderTest& test : pairing.tests) {
    if (!test.input.empty()) files.push_back(test.input);
    for (const std::string& file : test.files) files.push_back(tests / file);
    if (test.answer) files.push_back(*test.answer);
    files.insert(files.end(), test.outputs.begin(), test.outputs.end());
  }
  for (const std::string& orphan : pairing.outputsWithoutTest) files.push_back(outputs / orphan);
  return files;
}

int Folder(const Call& call) {
  const fs::path tests = fs::absolute(*call.tests);
  const fs::path outputs = fs::absolute(*call.outputs);
  const std::optional<fs::path> html = Absolute(call.html);
  Pairing pairing;
  fs::path unlisted;
  if (!PairFolders(tests, outputs, pairing, unlisted)) {
    if (pairing.tooManyFolders) {
      return ToolFault(textTooManyFolders, std::to_string(mostFoldersSearched) +
                                               Utf8(textFoldersBelow) + unlisted.string());
    }
    return ToolFault(textCannotList, unlisted.string());
  }
  // Answers alone are no tests found: the folder is likely the wrong one.
  if (std::none_of(pairing.tests.begin(), pairing.tests.end(),
                   [](const FolderTest& test) { return !test.input.empty(); })) {
    Text layouts;
    layouts << textLayouts;
    return ToolFault(textNoTests, tests.string() + layouts.Str());
  }
  if (html) {
    if (const Message* refused =
            RefusedTarget(*html, ".html", textPageEnding, FilesOf(pairing, tests, outputs))) {
      return ToolFault(*refused, html->string());
    }
    bool notTold = false;
    if (LiesInSearched(*html, pairing.searched, notTold)) {
      return ToolFault(notTold ? textFolderNotTold : textInsideSearched, html->string());
    }
  }
  const std::vector<PageRow> rows = Rows(call, pairing, outputs, html.has_value());
  std::size_t notAccepted = 0;
  for (const PageRow& row : rows) notAccepted += NotAccepted(row.kind) ? 1 : 0;
  const std::string summary = Summary(pairing, notAccepted);
  WriteOut(Table(rows, summary));
  if (html) {
    if (const int fault = WriteTarget(*html, Page(rows, summary))) return fault;
  }
  // 0 only when every test was found and judged, every one accepted, and
  // every output belongs to a test.
  return notAccepted == 0 && pairing.outputsWithoutTest.empty() ? 0 : 1;
}

}  // namespace

bool LocaleIsRussian(const char* locale) {
  // The null check comes first, and an empty string stops at the first letter. "ru_RU.UTF-8"
  // passes, "C" does not.
  return locale != nullptr && locale[0] == 'r' && locale[1] == 'u';
}

int RunTool(const std::vector<std::string>& arguments, const char* locale) {
  // Asked for alone, the usage is the answer, not a wrong call.
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    WriteOut(std::string(usage) + "\n");
    return 0;
  }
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
  } catch (const SystemRefused& refused) {
    return ToolFault(*refused.why, refused.name);
  } catch (const std::exception& e) {
    return ToolFault(textSystemRefused, e.what());
  }
}

}  // namespace explain
