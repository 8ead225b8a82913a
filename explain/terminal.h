// explain/terminal.h: the little checker-explain asks of its host beyond
// the checker's: whether standard error is a terminal, for the progress
// line; a process that a closed pipe or a file-size limit does not end;
// whether a file of some length may be written at all; and which folder a
// name is, for telling folders apart by what they are, not by their paths.
#pragma once

#include <cstdint>

#include "host/files.h"

namespace explain {

void PrepareProcess();
bool StandardErrorIsTerminal();

// False when the process may not write a file of that many bytes (POSIX
// RLIMIT_FSIZE), found before a byte is written; true when it may, or
// when the system sets no such limit.
bool FileOfLengthAllowed(std::uint64_t bytes);

// The identity of the folder a name stands for now, links followed, in the
// host's terms (host::FileIdentity): known, by the device and the folder's
// number on it (POSIX), the volume's serial number and the file ID
// (Windows), so that two names of one folder (a link, a bind mount, a
// second mount of a volume) have the same identity; not comparable for a
// name that reaches no folder (none there, a file); unknown when the
// system could not tell.
host::FileIdentity FolderIdentity(const char* name);

}  // namespace explain
