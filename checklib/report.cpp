// checklib/report.cpp: what every report may use to write a file of its own.
#include "checklib/report.h"

#include "host/files.h"

namespace {

// How many times a run opens the name again when, having the lock, it finds
// that the name names another file or none: each time another run removed
// the file in between. Far beyond what any number of runs sharing a file
// brings about; a run that meets more fails instead of trying for ever.
constexpr int mostOpenings = 64;

// The file open for writing and locked where a lock can be had, named by the
// name still; noFile when it could not be opened, or when the name's file
// could not be told.
host::WriteOpening OpenLocked(const char* name) {
  for (int opening = 0; opening < mostOpenings; ++opening) {
    const host::WriteOpening written = host::OpenForWriting(name);
    if (written.file == host::noFile) return written;
    const host::LockState lock = host::LockWritten(written.file);
    if (lock == host::lockNone) return written;
    if (lock == host::lockFailed) {
      // Not removed, even when this run created it: another run may hold
      // the lock and be writing its own text into it.
      host::CloseWritten(written.file);
      break;
    }
    const host::FileIdentity named = host::IdentityOfName(name);
    const host::FileIdentity held = host::IdentityOfOpenFile(written.file, name);
    if (host::SameFile(named, held)) return written;
    if (written.created) host::DiscardCreated(written.file, name);
    host::CloseWritten(written.file);
    // What cannot be told is not tried again.
    if (named.state == host::identityUnknown || held.state == host::identityUnknown) break;
  }
  return host::WriteOpening{};
}

}  // namespace

bool WriteWholeFile(const ShortString& name, std::string_view bytes) {
  return WriteWholeFile(name.CString(), bytes);
}

bool WriteWholeFile(const char* name, std::string_view bytes) {
  const host::WriteOpening written = OpenLocked(name);
  if (written.file == host::noFile) return false;
  // Every failure that can be found before the first byte is found before
  // it, so that an existing file keeps its old text whole then. A new file
  // is kept open by a second handle as well, so that it can still be
  // removed, under the lock, should the close fail.
  const host::WritePlan plan = host::PlanWriting(written.file, bytes.size());
  const host::FileHandle keeper =
      plan.ready && written.created ? host::KeepOpen(written.file) : host::noFile;
  const bool ready = plan.ready && (!written.created || keeper != host::noFile);
  const bool whole = ready && host::WriteAll(written.file, bytes.data(), bytes.size()) &&
                     (!plan.cut || host::CutAtLength(written.file, bytes.size()));
  // Still under the lock: no other run can have written the file since.
  if (!whole && written.created) host::DiscardCreated(written.file, name);
  const bool closed = host::CloseWritten(written.file);
  if (keeper != host::noFile) {
    if (whole && !closed) host::DiscardCreated(keeper, name);
    // The text's own close has been checked; this one only lets the lock go.
    host::CloseWritten(keeper);
  }
  return whole && closed;
}
