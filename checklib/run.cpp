// checklib/run.cpp: the run's state, and Finish, which ends the run with it.
#include "checklib/run.h"

#include "checklib/classic_report.h"
#include "checklib/message.h"
#include "host/process.h"

namespace {

CHECKER_MESSAGE(textExtraOutput, "Лишняя информация в выходном файле",
                "Extra information in the output file");

// Null while the classic report is in force, so that the state starts as
// zero like the rest.
const Report* selectedReport = nullptr;

}  // namespace

FileReader inputReader;
FileReader outputReader;
FileReader answerReader;
ShortString resultFileName;
bool allowReadPastEnd = false;

void SelectReport(const Report& report) { selectedReport = &report; }

const Report& ReportInForce() {
  return selectedReport != nullptr ? *selectedReport : classicReport;
}

void ResetRunState() {
  inputReader = FileReader();
  outputReader = FileReader();
  answerReader = FileReader();
  resultFileName.Clear();
  allowReadPastEnd = false;
  selectedReport = nullptr;
  UseLanguage(languageRussian);
}

void Finish(Verdict verdict, ShortString comment) {
  Judgement judgement{verdict, comment, false};
  // An accepted answer must be all the output holds. A read failure while
  // looking ends the run inside SeekEnd, through a second call of Finish;
  // nothing has been shown or written yet, so that call is, for all that
  // anyone sees, the run's only one.
  if (verdict == verdictOk && !outputReader.SeekEnd()) {
    judgement = Judgement{verdictPresentationError, textExtraOutput, true};
  }

  const Delivery delivery = ReportInForce().deliver(judgement, resultFileName);

  // After a checker failure the readers stay open; the process's end
  // releases them.
  if (delivery.failed) {
    resultFileName.Clear();
    host::EndProcess(delivery.exitCode);
  }
  inputReader.Close();
  outputReader.Close();
  answerReader.Close();
  host::EndProcess(delivery.exitCode);
}
