#include "host/files.h"

#include <gtest/gtest.h>

namespace {

using host::FileIdentity;

const FileIdentity unknown{host::identityUnknown};
const FileIdentity notComparable{host::identityNotComparable};
const FileIdentity file{host::identityKnown, false, 1, 7};
const FileIdentity sameFile{host::identityKnown, false, 1, 7};
const FileIdentity otherFile{host::identityKnown, false, 1, 8};
// A device with the file's numbers is another thing.
const FileIdentity device{host::identityKnown, true, 1, 7};

// What every writer of a file relies on before it writes: an identity that
// cannot be told may be any file, so it is taken for the one read; a name
// that reaches no file yet, a FIFO or /dev/null destroys nothing.
TEST(MayBeSameFile, AnUnknownIdentityOnEitherSideMayBeTheFileRead) {
  struct Case {
    FileIdentity written;
    FileIdentity read;
    bool mayBeSame;
  };
  const Case cases[] = {
      {unknown, file, true},           {unknown, notComparable, true}, {unknown, unknown, true},
      {file, unknown, true},           {file, sameFile, true},         {file, otherFile, false},
      {file, device, false},           {file, notComparable, false},   {notComparable, file, false},
      {notComparable, unknown, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::MayBeSameFile(c.written, c.read), c.mayBeSame)
        << "written " << c.written.state << " " << c.written.index << ", read " << c.read.state
        << " " << c.read.index;
  }
}

}  // namespace
