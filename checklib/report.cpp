// checklib/report.cpp: what every report may use to write a file of its own.
#include "checklib/report.h"

#include "host/files.h"

bool WriteWholeFile(const ShortString& name, std::string_view bytes) {
  const host::FileHandle file = host::CreateForWriting(name.CString());
  if (file == host::noFile) return false;
  const bool written = host::WriteAll(file, bytes.data(), bytes.size());
  const bool closed = host::CloseWritten(file);
  return written && closed;
}
