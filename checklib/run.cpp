// checklib/run.cpp: the run's state, and Finish, which ends the run with it.
#include "checklib/run.h"

#include "checklib/classic_report.h"
#include "checklib/message.h"
#include "host/files.h"
#include "host/process.h"

namespace {

CHECKER_MESSAGE(textExtraOutput, "Лишняя информация в выходном файле",
                "Extra information in the output file");

// Null while the classic report is in force, so that the state starts as
// zero like the rest.
const Report* selectedReport = nullptr;

// Whether writing the result file could destroy a file the run reads: one
// the command line names, opened or not (an open one by its handle, any
// other by what its name names now), standard input included. By the same
// name, a link or a hard link (or, on Windows, the same name in another
// case), and whenever an identity cannot be told: then nothing is written.
bool ResultFileRefused(const ShortString& name) {
  const host::FileIdentity result = host::IdentityOfName(name.CString());
  // A name that reaches no file yet, a FIFO or /dev/null destroys nothing;
  // the readers are not asked.
  if (result.state != host::identityKnown) return result.state == host::identityUnknown;
  for (const FileReader* reader : {&inputReader, &outputReader, &answerReader}) {
    if (host::MayBeSameFile(result, reader->Identity())) return true;
  }
  return false;
}

}  // namespace

FileReader inputReader;
FileReader outputReader;
FileReader answerReader;
ShortString resultFileName;

void SelectReport(const Report& report) { selectedReport = &report; }

const Report& ReportInForce() {
  return selectedReport != nullptr ? *selectedReport : classicReport;
}

void ResetRunState() {
  inputReader = FileReader();
  outputReader = FileReader();
  answerReader = FileReader();
  resultFileName.Clear();
  selectedReport = nullptr;
  UseLanguage(languageRussian);
}

void Finish(Verdict verdict, ShortString comment) {
  Judgement judgement{verdict, comment, false};
  // An accepted answer must be all the output holds. A read failure while
  // looking ends the run inside AtEndAfterBlanks, through a second call of Finish;
  // nothing has been shown or written yet, so that call is, for all that
  // anyone sees, the run's only one.
  if (verdict == verdictOk && !outputReader.AtEndAfterBlanks()) {
    judgement = Judgement{verdictPresentationError, textExtraOutput, true};
  }

  // Asked here, when the verdict is known: a report that writes nothing for
  // it (the classic report after a failure) shows the failure's own cause.
  const ResultFile resultFile(resultFileName,
                              !resultFileName.Empty() && ResultFileRefused(resultFileName));
  const Delivery delivery = ReportInForce().deliver(judgement, resultFile);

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
