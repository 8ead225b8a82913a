// host/streams.h: the process's standard streams, for the reports of testing
// systems that read a verdict from them, and standard input as a file to
// read.
//
// Each call reports failure by its result; nothing here prints or ends the
// run.
#pragma once

#include <cstddef>

#include "host/files.h"

namespace host {

// Writes all bytes to standard output, retrying interrupted and partial
// writes. False when any byte could not be written: the stream is closed, a
// pipe whose reader has gone (which never ends the process), a full disk.
bool WriteStandardOutput(const char* bytes, std::size_t count);

// The same for standard error.
bool WriteStandardError(const char* bytes, std::size_t count);

// Standard input as a file open for reading, whatever it is: a regular file,
// a pipe, a device. Read it with ReadSome and close it with CloseReading; it
// has no length to ask for. When the process was started without one the
// handle reads as a read failure, never as another file: take it before
// opening any file, which could otherwise take its place.
FileHandle StandardInput();

}  // namespace host
