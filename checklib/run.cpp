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

// Whether the result file would be one of the files the run has open for
// reading: by the same name, a link or a hard link (or, on Windows, the same
// name in another case). Writing it would destroy a file being judged.
bool ResultFileIsRead(const ShortString& name) {
  const host::FileIdentity result = host::IdentityOfName(name.CString());
  if (!result.known) return false;
  for (const FileReader* reader : {&inputReader, &outputReader, &answerReader}) {
    if (host::SameFile(result, reader->Identity())) return true;
  }
  return false;
}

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

  // A result file that is a file being read is never written: the run is a
  // failure naming it, delivered as one whose result file could not be
  // created. Asked here, when the file is about to be written, of the
  // readers open now; a file that never opened (a missing one) is not read.
  if (!resultFileName.Empty() && ResultFileIsRead(resultFileName)) {
    judgement = Judgement{verdictFail, textNoResultFile + resultFileName, false};
    resultFileName.Clear();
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
