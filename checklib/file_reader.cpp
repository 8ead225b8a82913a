// checklib/file_reader.cpp: buffered reading with one byte of lookahead.
#include "checklib/file_reader.h"

namespace {

constexpr ShortString textMissingFile = Cp866("Отсутствует файл ");
constexpr ShortString textOpenError = Cp866("Ошибка открытия файла ");
constexpr ShortString textReadPastEnd = Cp866("Чтение после конца файла");
constexpr ShortString textReadError = Cp866("Ошибка чтения файла");
constexpr ShortString textTooLong = Cp866("Слишком длинная строка во входном файле");
constexpr ShortString textUnexpectedEnd = Cp866("Неожиданный конец файла, ожидалось целое число");
constexpr ShortString textInstead = Cp866("Вместо \"");
constexpr ShortString textIntegerExpected = Cp866("\" ожидалось целое число");
constexpr ShortString textTooBig = Cp866("Слишком большое число (ожидалось Integer)");

int DigitValue(unsigned char c, bool hexadecimal) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hexadecimal) return -1;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool allowReadPastEnd = false;

FileReader inputReader;
FileReader outputReader;
FileReader answerReader;

bool ParseInteger(const ShortString& token, std::int32_t& value) {
  std::size_t i = 0;
  const std::size_t n = token.Length();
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
    const int digit = DigitValue(token[i], hexadecimal);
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

std::int32_t FileSizeOf(const ShortString& fileName) {
  const std::int64_t length = host::SizeWithReadWriteOpen(fileName.CString());
  if (length < 0) Finish(verdictFail, textOpenError + fileName);
  return static_cast<std::int32_t>(length);
}

void FileReader::Open(const ShortString& fileName, ReaderRole fileRole) {
  name = fileName;
  role = fileRole;
  exhausted = false;
  position = 0;
  filled = 0;
  file = host::OpenForReading(name.CString());
  if (file == host::noFile) {
    opened = false;
    size = 0;
    if (role == roleOutput) ReportError(verdictPresentationError, textMissingFile + name);
    SetLookahead(true);
    return;
  }
  opened = true;
  size = FileSizeOf(name);
  SetLookahead(false);
  Advance();
}

void FileReader::Close() {
  if (!opened) return;
  host::CloseReading(file);
  file = host::noFile;
  opened = false;
}

void FileReader::ReportError(Verdict verdict, const ShortString& message) const {
  if (role == roleOutput) Finish(verdict, message);
  Finish(verdictFail, message + Cp866(" (") + name + ')');
}

bool FileReader::Refill() {
  const std::ptrdiff_t count = host::ReadSome(file, buffer, bufferSize);
  if (count < 0) ReportError(verdictFail, textReadError);
  position = 0;
  filled = static_cast<std::size_t>(count);
  return count > 0;
}

void FileReader::LoadNext() {
  if (!exhausted && (position < filled || Refill())) {
    const auto c = static_cast<unsigned char>(buffer[position]);
    if (c != endMarker) {
      ++position;
      lookahead = c;
      return;
    }
  }
  // The data ends at the end of the file or in front of a byte 26; nothing
  // after it is ever read.
  exhausted = true;
  SetLookahead(true);
}

unsigned char FileReader::Current() {
  if (AtEnd() && !allowReadPastEnd) ReportError(verdictFail, textReadPastEnd);
  return lookahead;
}

unsigned char FileReader::Advance() {
  const unsigned char c = Current();
  if (opened) LoadNext();
  return c;
}

void FileReader::Skip(const CharSet& set) {
  while (!AtEnd() && set.Contains(lookahead)) Advance();
}

bool FileReader::SeekEnd() {
  Skip(blanks);
  return AtEnd();
}

void FileReader::SkipLine() {
  while (!AtEnd() && !lineEnds.Contains(lookahead)) Advance();
  if (!AtEnd() && lookahead == '\r') Advance();
  if (!AtEnd() && lookahead == '\n') Advance();
}

ShortString FileReader::ReadToken(const CharSet& before, const CharSet& after) {
  Skip(before);
  ShortString token;
  while (!AtEnd() && !after.Contains(lookahead)) {
    if (token.Length() == ShortString::capacity) {
      ReportError(verdictPresentationError, textTooLong);
    }
    token.Append(static_cast<char>(Advance()));
  }
  return token;
}

ShortString FileReader::ReadLine() {
  ShortString line = ReadToken(noChars, lineEnds);
  SkipLine();
  return line;
}

std::int32_t FileReader::ReadLong() {
  Skip(blanks);
  if (AtEnd()) ReportError(verdictPresentationError, textUnexpectedEnd);
  const ShortString token = ReadToken(noChars, blanks);
  std::int32_t value = 0;
  if (!ParseInteger(token, value)) {
    ReportError(verdictPresentationError, textInstead + token + textIntegerExpected);
  }
  return value;
}

std::int16_t FileReader::ReadInt() {
  const std::int32_t value = ReadLong();
  if (value < -32768 || value > 32767) ReportError(verdictPresentationError, textTooBig);
  return static_cast<std::int16_t>(value);
}
