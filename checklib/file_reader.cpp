// checklib/file_reader.cpp: buffered reading with one byte of lookahead.
//
// Every operation behaves as if it went byte by byte through Advance, and
// reads the file at the same moments; runs of bytes that are already in the
// buffer are passed over, or copied, in one go.
#include "checklib/file_reader.h"

#include <string_view>

#include "checklib/blank_run.h"
#include "checklib/message.h"
#include "checklib/run.h"

namespace {

CHECKER_MESSAGE(textMissingFile, "Отсутствует файл ", "Missing file ");
CHECKER_MESSAGE(textReadPastEnd, "Чтение после конца файла", "Read past the end of the file");
CHECKER_MESSAGE(textTooLong, "Слишком длинная строка во входном файле",
                "Line too long in the input file");
CHECKER_MESSAGE(textUnexpectedEnd, "Неожиданный конец файла, ожидалось целое число",
                "Unexpected end of file, an integer expected");
// The token goes between these two: Instead of "4x" an integer was expected.
CHECKER_MESSAGE(textInstead, "Вместо \"", "Instead of \"");
CHECKER_MESSAGE(textIntegerExpected, "\" ожидалось целое число", "\" an integer was expected");
CHECKER_MESSAGE(textTooBig, "Слишком большое число (ожидалось Integer)",
                "Number too big (Integer expected)");

bool IsEndMarker(char c) { return static_cast<unsigned char>(c) == endMarker; }
// A buffered byte that comes before the next byte of the set or the end of
// the data.
bool Before(const CharSet& stops, char c) {
  return !IsEndMarker(c) && !stops.Contains(static_cast<unsigned char>(c));
}

int DigitValue(unsigned char c, bool hexadecimal) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hexadecimal) return -1;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool ParseInteger(const ShortString& token, std::int32_t& value) {
  return ParseInteger(token.View(), value);
}

bool ParseInteger(std::string_view token, std::int32_t& value) {
  std::size_t i = 0;
  const std::size_t n = token.size();
  bool negative = false;
  if (i < n && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  const bool hexadecimal = i < n && token[i] == '$';
  if (hexadecimal) ++i;
  if (i == n) return false;
  // The magnitude is kept below 2^33, so it can never wrap while digits come.
  const std::uint64_t limit = hexadecimal ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
  const std::uint64_t base = hexadecimal ? 16 : 10;
  std::uint64_t magnitude = 0;
  for (; i < n; ++i) {
    const int digit = DigitValue(static_cast<unsigned char>(token[i]), hexadecimal);
    if (digit < 0) return false;
    magnitude = magnitude * base + static_cast<std::uint64_t>(digit);
    if (magnitude > limit) return false;
  }
  // Hexadecimal is a 32-bit pattern; "-" negates it modulo 2^32.
  std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
  if (negative) pattern = 0u - pattern;
  value = static_cast<std::int32_t>(pattern);
  return true;
}

std::int32_t FileSizeOf(host::FileHandle file, const ShortString& fileName) {
  const std::int64_t length = host::SizeOfOpenFile(file);
  if (length < 0) Finish(verdictFail, textOpenError + fileName);
  return static_cast<std::int32_t>(length);
}

void FileReader::Open(const ShortString& fileName, ReaderRole fileRole) {
  name = fileName;
  role = fileRole;
  cursor.Restart();
  const host::Opening opening = host::OpenForReading(name.CString());
  file = opening.file;
  if (file == host::noFile) {
    opened = false;
    // The system, not the file, failed: no verdict may be drawn from it.
    if (opening.resourceFault) Finish(verdictFail, textOpenError + name);
    if (role == roleOutput) ReportError(verdictPresentationError, textMissingFile + name);
    SetLookahead(true);
    return;
  }
  opened = true;
  // The size itself is not kept: a file whose size the system cannot tell
  // is one it cannot be trusted to read whole.
  FileSizeOf(file, name);
  BeginReading();
}

void FileReader::OpenStream(host::FileHandle stream, ReaderRole fileRole) {
  name.Clear();
  role = fileRole;
  cursor.Restart();
  file = stream;
  opened = true;
  BeginReading();
}

void FileReader::BeginReading() {
  // The contestant's output may have any size. Its buffer is claimed whole
  // here, so that a run takes the same memory whether the output fills the
  // buffer or not.
  if (role == roleOutput) cursor.ClaimWhole();
  SetLookahead(false);
  Advance();
}

void FileReader::Name(const ShortString& fileName, ReaderRole fileRole) {
  name = fileName;
  role = fileRole;
}

void FileReader::NameStream(host::FileHandle stream, ReaderRole fileRole) {
  name.Clear();
  role = fileRole;
  file = stream;
  streamNamed = true;
}

host::FileIdentity FileReader::Identity() const {
  if (opened || streamNamed) return host::IdentityOfOpenFile(file, name.CString());
  if (name.Empty()) return host::FileIdentity{host::identityNotComparable};
  return host::IdentityOfName(name.CString());
}

void FileReader::Close() {
  if (!opened) return;
  host::CloseReading(file);
  file = host::noFile;
  opened = false;
  streamNamed = false;
  cursor.Forget();
}

void FileReader::ReportError(Verdict verdict, const ShortString& message) const {
  if (role == roleOutput) Finish(verdict, message);
  Finish(verdictFail, message + Cp866(" (") + name + ')');
}

bool FileReader::Refill() {
  const std::ptrdiff_t count = host::ReadSome(file, cursor.RefillSpace(), bufferSize);
  if (count < 0) ReportError(verdictFail, textReadError);
  cursor.Refilled(static_cast<std::size_t>(count));
  return count > 0;
}

void FileReader::LoadNext() {
  cursor.LoadNext([this] { return Refill(); });
}

void FileReader::TakeBuffered(std::size_t count) {
  cursor.Pass(count);
  if (opened) LoadNext();
}

unsigned char FileReader::Current() {
  if (!AtEnd()) return cursor.Lookahead();
  ReportError(verdictFail, textReadPastEnd);
}

unsigned char FileReader::Advance() {
  const unsigned char c = Current();
  if (opened) LoadNext();
  return c;
}

// Each pass takes the lookahead and the buffered bytes after it that belong
// to the run, then loads the next byte as Advance would, refilling the buffer
// at the same places. A reader that is not open has nothing buffered.
void FileReader::SkipBlanks() {
  if (AtEnd() || !IsBlankByte(cursor.Lookahead())) return;
  // One blank between two tokens, the next byte buffered: the common case.
  if (const std::string_view rest = cursor.Buffered();
      !rest.empty() && !EndsToken(static_cast<unsigned char>(rest[0]))) {
    LoadNext();
    return;
  }
  while (!AtEnd() && IsBlankByte(cursor.Lookahead())) {
    const std::string_view rest = cursor.Buffered();
    std::size_t count = 0;
    // Blanks between numbers come one or two at a time; long runs are
    // worth the bulk scan.
    if (!rest.empty() && IsBlankByte(static_cast<unsigned char>(rest[0]))) {
      count = 1 + BlankRun(rest.data() + 1, rest.size() - 1);
    }
    TakeBuffered(count);
  }
}

bool FileReader::AtEndAfterBlanksInGeneral() {
  SkipBlanks();
  return AtEnd();
}

void FileReader::SkipLine() {
  while (!AtEnd() && !lineEnds.Contains(cursor.Lookahead())) {
    const std::string_view rest = cursor.Buffered();
    std::size_t count = 0;
    while (count < rest.size() && Before(lineEnds, rest[count])) ++count;
    TakeBuffered(count);
  }
  if (!AtEnd() && cursor.Lookahead() == '\r') Advance();
  if (!AtEnd() && cursor.Lookahead() == '\n') Advance();
}

ShortString FileReader::ReadToken(const CharSet& after) {
  ShortString token;
  while (!AtEnd() && !after.Contains(cursor.Lookahead())) {
    if (token.Length() == ShortString::capacity) {
      ReportError(verdictPresentationError, textTooLong);
    }
    token.Append(static_cast<char>(cursor.Lookahead()));
    // The buffered rest of the token, as far as 255 bytes allow; a further
    // byte of it ends the run at the test above.
    const std::size_t room = ShortString::capacity - token.Length();
    const std::string_view rest = cursor.Buffered();
    const std::size_t limit = rest.size() < room ? rest.size() : room;
    std::size_t count = 0;
    while (count < limit && Before(after, rest[count])) ++count;
    token.Append(rest.substr(0, count));
    TakeBuffered(count);
  }
  return token;
}

ShortString FileReader::ReadLine() {
  ShortString line = ReadToken(lineEnds);
  SkipLine();
  return line;
}

bool FileReader::TakeBufferedInteger(std::int32_t& value) {
  // The lookahead is the token's first byte.
  if (!cursor.Quick()) return false;
  const char* start = cursor.QuickPlace();
  const std::string_view rest = cursor.Buffered();
  const std::size_t limit =
      rest.size() >= ShortString::capacity ? ShortString::capacity : rest.size();
  std::size_t count = 0;
  while (count < limit && !EndsToken(static_cast<unsigned char>(rest[count]))) ++count;
  // Not ended inside the buffer, or too long: the byte-wise way decides.
  if (count == limit) return false;
  // The token stays in the buffer: its end is buffered, so nothing is read.
  const std::string_view token(start, count + 1);
  TakeBuffered(count);
  if (!ParseInteger(token, value)) {
    ReportError(verdictPresentationError, textInstead + ShortString(token) + textIntegerExpected);
  }
  return true;
}

std::int32_t FileReader::ReadInt32InGeneral() {
  std::int32_t value = 0;
  SkipBlanks();
  if (AtEnd()) ReportError(verdictPresentationError, textUnexpectedEnd);
  if (TakeBufferedInteger(value)) return value;
  const ShortString token = ReadToken(blanks);
  if (!ParseInteger(token, value)) {
    ReportError(verdictPresentationError, textInstead + token + textIntegerExpected);
  }
  return value;
}

void FileReader::ReportTooBig() const { ReportError(verdictPresentationError, textTooBig); }
