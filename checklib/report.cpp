// checklib/report.cpp: what every report may use to write a file of its own.
#include "checklib/report.h"

#include "host/files.h"

bool WriteWholeFile(const ShortString& name, std::string_view bytes) {
  return WriteWholeFile(name.CString(), bytes);
}

bool WriteWholeFile(const char* name, std::string_view bytes) {
  // An existing file is written over from its start and only then cut to
  // the new length, so a write that fails at once (a file-size limit, a
  // full disk) leaves its old text whole.
  const host::FileHandle file = host::OpenForWriting(name);
  if (file == host::noFile) return false;
  const bool written =
      host::WriteAll(file, bytes.data(), bytes.size()) && host::CutAtLength(file, bytes.size());
  const bool closed = host::CloseWritten(file);
  return written && closed;
}
