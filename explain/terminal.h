// explain/terminal.h: the little checker-explain asks of its host beyond
// the checker's: whether standard error is a terminal, for the progress
// line, and a process that a closed pipe does not end.
#pragma once

namespace explain {

void PrepareProcess();
bool StandardErrorIsTerminal();

}  // namespace explain
