// bench/memory_host.h: a host whose files are held in memory, so that the
// reader's own work can be timed without the system's. A run that ends is a
// fault of the benchmark: it stops the program.
#pragma once

#include <string>

// Makes the named file hold the bytes.
void PutMemoryFile(const std::string& name, std::string bytes);
