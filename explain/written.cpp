// explain/written.cpp
#include "explain/written.h"

#include <filesystem>
#include <system_error>

#include "explain/terminal.h"
#include "host/files.h"

namespace explain {

Written WriteToolFile(const std::string& name, std::string_view bytes) {
  if (!FileOfLengthAllowed(bytes.size())) return Written::tooLong;
  const host::WriteOpening opened = host::OpenForWriting(name.c_str());
  if (opened.file == host::noFile) return Written::failed;
  // Another run writing the same page waits until this one has closed it.
  host::LockWritten(opened.file);
  const bool whole = host::WriteAll(opened.file, bytes.data(), bytes.size()) &&
                     host::CutAtLength(opened.file, bytes.size());
  if (!whole) {
    if (opened.created) host::DiscardCreated(opened.file, name.c_str());
    host::CloseWritten(opened.file);
    return Written::failed;
  }
  const host::FileIdentity held = host::IdentityOfOpenFile(opened.file, name.c_str());
  if (host::CloseWritten(opened.file)) return Written::whole;
  // A close that fails may have lost bytes written: a new file goes, while
  // its name still names it.
  if (opened.created && host::SameFile(host::IdentityOfName(name.c_str()), held)) {
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
  }
  return Written::failed;
}

}  // namespace explain
