// checklib/classic_report.cpp: the status and comment on the console, or the
// result file, and the exit code.
#include "checklib/classic_report.h"

#include <string_view>

#include "checklib/message.h"
#include "host/console.h"
#include "host/speaker.h"

namespace {

constexpr ShortString textNumberLine = Cp866(".Result Number = ");
constexpr ShortString textDescriptionLine = Cp866(".Result Description = ");
constexpr ShortString textCommentLine = Cp866(".Check Comments = ");
constexpr std::string_view lineEnd = "\r\n";

// What one delivery owns: the current verdict and comment, the status text
// most recently shown or recorded, and the result file name, which entering
// a failure clears for the rest of the delivery.
struct ClassicState {
  Verdict verdict;
  ShortString comment;
  ShortString description;
  ShortString resultFileName;
};

void ShowStatus(ClassicState& state, std::uint8_t colour, const ShortString& text) {
  state.description = text;
  if (!state.resultFileName.Empty()) return;
  host::ConsoleSetColour(colour);
  host::ConsoleWrite(text.View().data(), text.Length());
}

void EnterFailure(ClassicState& state, const ShortString& message) {
  state.resultFileName.Clear();
  state.verdict = verdictFail;
  state.comment = message;
  ShowStatus(state, colourLightRed, StatusText(verdictFail));
  host::SoundTone(100, 30);
}

void ShowVerdictStatus(ClassicState& state, bool extraOutput) {
  switch (state.verdict) {
    case verdictOk:
      ShowStatus(state, colourLightGreen, StatusText(state.verdict));
      break;
    case verdictWrongAnswer:
      ShowStatus(state, colourLightRed, StatusText(state.verdict));
      break;
    case verdictPresentationError:
      // Extra output after an accepted answer is told apart by its colour.
      ShowStatus(state, extraOutput ? colourLightCyan : colourLightRed, StatusText(state.verdict));
      break;
    case verdictFail:
      EnterFailure(state, state.comment);
      break;
    default:
      ShowStatus(state, colourYellow, StatusText(state.verdict));
  }
}

// The three lines, each ended by CR LF, with the comment whole.
bool WriteResultFile(const ClassicState& state) {
  char text[3 * (32 + ShortString::capacity)];
  std::size_t length = 0;
  const auto put = [&](std::string_view part) {
    for (char c : part) text[length++] = c;
  };
  put(textNumberLine.View());
  put(DecimalText(state.verdict).View());
  put(lineEnd);
  put(textDescriptionLine.View());
  put(state.description.View());
  put(lineEnd);
  put(textCommentLine.View());
  put(state.comment.View());
  put(lineEnd);
  return WriteWholeFile(state.resultFileName, std::string_view(text, length));
}

// The status comes first: in result-file mode it is only recorded, as the
// file's description line.
// A failure writes nothing, so it shows its own cause even where the result
// file was refused.
Delivery DeliverClassic(const Judgement& given, const ResultFile& resultFile) {
  const Judgement judgement = WithValidVerdict(given);
  ClassicState state{judgement.verdict, judgement.comment, ShortString(), resultFile.name};
  ShowVerdictStatus(state, judgement.extraOutput);

  if (!state.resultFileName.Empty() && (resultFile.refused || !WriteResultFile(state))) {
    EnterFailure(state, textNoResultFile + state.resultFileName);
  }

  if (state.resultFileName.Empty()) {
    ShowStatus(state, colourLightGrey, Cp866(" ") + state.comment + ' ' + '\r' + '\n');
  }

  if (state.verdict == verdictFail) return Delivery{verdictFail, true};
  const auto exitCode = static_cast<std::uint8_t>(state.verdict);
  return Delivery{state.resultFileName.Empty() ? exitCode : std::uint8_t{0}, false};
}

}  // namespace

const Report classicReport{DeliverClassic};
