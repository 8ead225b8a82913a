// explain/written.h: how checker-explain writes its own files, the picture
// and the page: whole, or not at all where that can be known before the
// first byte.
#pragma once

#include <string>
#include <string_view>

namespace explain {

enum class Written {
  whole,
  // The process may not write a file so long (a file-size limit): found
  // before the file is opened, so that nothing is created and an existing
  // file keeps its old bytes whole.
  tooLong,
  // It could not be opened, written whole, cut to its length or closed. A
  // file this write created is removed again; an existing one that failed
  // after its first byte is left as far as the write got.
  failed,
};

Written WriteToolFile(const std::string& name, std::string_view bytes);

}  // namespace explain
