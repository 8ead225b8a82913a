// explain/written.cpp
#include "explain/written.h"

#include "checklib/report.h"
#include "explain/terminal.h"

namespace explain {

// The tool's files are written as the checkers write theirs: locked, every
// failure that can be found before the first byte found before it, and a
// new file removed after any failure. The file-size limit alone is asked
// first, so that the tool can say that it was the limit.
Written WriteToolFile(const std::string& name, std::string_view bytes) {
  if (!FileOfLengthAllowed(bytes.size())) return Written::tooLong;
  return WriteWholeFile(name.c_str(), bytes) ? Written::whole : Written::failed;
}

}  // namespace explain
