// checklib/verdict.cpp: the status shown or written for a verdict, and the
// end of the run.
#include "checklib/verdict.h"

#include "checklib/file_reader.h"
#include "checklib/message.h"
#include "host/console.h"
#include "host/files.h"
#include "host/process.h"
#include "host/speaker.h"

ShortString resultFileName;

namespace {

// "ok" and "PC" read the same in both languages.
constexpr ShortString textOk = Cp866("ok");
constexpr Message textPresentation{Cp866("PE Неверный формат вывода"), "PE Presentation error"};
constexpr Message textWrongAnswer{Cp866("WA Неверный ответ"), "WA Wrong answer"};
constexpr Message textFailure{Cp866("ОШИБКА"), "FAIL"};
constexpr ShortString textPartialPrefix = Cp866("PC");
constexpr Message textPartialSuffix{Cp866(" Частично верный ответ"), " Partially correct answer"};
constexpr Message textExtraOutput{Cp866("Лишняя информация в выходном файле"),
                                  "Extra information in the output file"};
constexpr Message textBadVerdict{Cp866("Неверный код результата проверки"),
                                 "Invalid check result code"};
constexpr ShortString textNumberLine = Cp866(".Result Number = ");
constexpr ShortString textDescriptionLine = Cp866(".Result Description = ");
constexpr ShortString textCommentLine = Cp866(".Check Comments = ");
constexpr std::string_view lineEnd = "\r\n";

// The three values one call of Finish owns.
struct FinishState {
  Verdict verdict;
  ShortString comment;
  ShortString description;
};

// Plain signed decimal, without spaces or leading zeros.
ShortString DecimalText(int value) {
  char digits[12];
  std::size_t n = 0;
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  ShortString text;
  if (value < 0) text.Append('-');
  while (n > 0) text.Append(digits[--n]);
  return text;
}

void ShowStatus(FinishState& state, std::uint8_t colour, const ShortString& text) {
  state.description = text;
  if (!resultFileName.Empty()) return;
  host::ConsoleSetColour(colour);
  host::ConsoleWrite(text.View().data(), text.Length());
}

void EnterFailure(FinishState& state, const ShortString& message) {
  resultFileName.Clear();
  state.verdict = verdictFail;
  state.comment = message;
  ShowStatus(state, colourLightRed, textFailure);
  host::SoundTone(100, 30);
}

void ShowVerdictStatus(FinishState& state) {
  switch (state.verdict) {
    case verdictOk:
      if (outputReader.SeekEnd()) {
        ShowStatus(state, colourLightGreen, textOk);
      } else {
        ShowStatus(state, colourLightCyan, textPresentation);
        state.verdict = verdictPresentationError;
        state.comment = textExtraOutput;
      }
      break;
    case verdictWrongAnswer:
      ShowStatus(state, colourLightRed, textWrongAnswer);
      break;
    case verdictPresentationError:
      ShowStatus(state, colourLightRed, textPresentation);
      break;
    case 3:
    case 4:
      EnterFailure(state, textBadVerdict);
      break;
    case verdictFail:
      EnterFailure(state, state.comment);
      break;
    default: {
      const int k = state.verdict - verdictPartial;
      ShortString number;
      if (k != 0) number = DecimalText(k);
      ShowStatus(state, colourYellow, textPartialPrefix + number + textPartialSuffix);
    }
  }
}

// The three lines, each ended by CR LF, with the comment whole.
bool WriteResultFile(const FinishState& state) {
  const host::FileHandle file = host::CreateForWriting(resultFileName.CString());
  if (file == host::noFile) return false;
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
  const bool written = host::WriteAll(file, text, length);
  const bool closed = host::CloseWritten(file);
  return written && closed;
}

}  // namespace

void Finish(Verdict verdict, ShortString comment) {
  FinishState state{verdict, comment, ShortString()};
  ShowVerdictStatus(state);

  if (!resultFileName.Empty() && !WriteResultFile(state)) {
    EnterFailure(state, textNoResultFile + resultFileName);
  }

  if (resultFileName.Empty()) {
    ShowStatus(state, colourLightGrey, Cp866(" ") + state.comment + ' ' + '\r' + '\n');
  }

  if (state.verdict == verdictFail) host::EndProcess(verdictFail);
  inputReader.Close();
  outputReader.Close();
  answerReader.Close();
  host::EndProcess(resultFileName.Empty() ? static_cast<std::uint8_t>(state.verdict) : 0);
}
