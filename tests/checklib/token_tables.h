// tests/checklib/token_tables.h: the judge's tables of integer tokens, read
// by the judge's reader (file_reader_test.cpp) and by the explanation's
// (tests/explain/reader_agreement_test.cpp), which must take them alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace token_tables {

// Where a number stands decides the way the reader takes. Alone near the end
// of the data it goes the general way; with sixteen bytes buffered from the
// lookahead on and at most two blanks before it, a number of up to seven
// digits is parsed in place (with whole-buffer reads). Every row of the
// integer tables is read in each of these places.
struct Place {
  const char* name;
  std::string before;
  std::string after;
  // The number that follows the token, read next.
  std::optional<std::int32_t> next;
};
inline const std::vector<Place> places = {
    {"alone, at the end", "", "", std::nullopt},
    {"alone, between blanks", "  ", "\r\n", std::nullopt},
    {"before many blanks", "", "\r\n" + std::string(16, ' '), std::nullopt},
    {"after a blank, before more numbers", " ", " 12345 6 7 8 9 10 11\n", 12345},
    {"after CR LF, before more numbers", "\r\n", "\t12345 6 7 8 9 10 11\n", 12345},
};

// A token and the value ReadInt32 takes it for, or none: not an integer.
struct IntegerToken {
  std::string token;
  std::optional<std::int32_t> value;
};
inline const std::vector<IntegerToken> integerSyntax = {
    {"0", 0},
    {"42", 42},
    {"1234567", 1234567},
    {"12345678", 12345678},
    {"+5", 5},
    {"-0", 0},
    {"007", 7},
    {"$1F", 31},
    {"$1f", 31},
    {"-$1F", -31},
    {"+$10", 16},
    {"$FFFFFFFF", -1},
    {"$80000000", INT32_MIN},
    {"2147483647", INT32_MAX},
    {"-2147483648", INT32_MIN},
    {"-$80000000", INT32_MIN},
    {"-$1", -1},
    {"$000000000000FF", 255},
    {"0000000000000000000002147483647", INT32_MAX},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"$100000000", std::nullopt},
    {"99999999999", std::nullopt},
    {"1e3", std::nullopt},
    {"0x1F", std::nullopt},
    {"1.0", std::nullopt},
    {"+-5", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"12abc", std::nullopt},
    {"7x", std::nullopt},
    {"1234567x", std::nullopt},
    {"$-1", std::nullopt},
    {"$G", std::nullopt},
    {"12,", std::nullopt},
    // The bytes just below '0' and just above '9'.
    {":", std::nullopt},
    {"/", std::nullopt},
    {"1:", std::nullopt},
    {"9/", std::nullopt},
    {"12:", std::nullopt},
    {"1\f", std::nullopt},
    {"\xB0", std::nullopt},
};

// A token, the value ReadInt16 takes it for, or the message it ends with:
// too big, or not an integer.
struct ShortToken {
  std::string token;
  std::optional<std::int16_t> value;
  std::string message;
};
inline const std::string tooBig = "Слишком большое число (ожидалось Integer)";
inline const std::vector<ShortToken> sixteenBits = {
    {"32767", 32767, ""},
    {"-32768", -32768, ""},
    {"$FFFFFFFF", -1, ""},
    {"32768", std::nullopt, tooBig},
    {"-32769", std::nullopt, tooBig},
    {"$FFFF", std::nullopt, tooBig},
    {"-2147483648", std::nullopt, tooBig},
    {"40000", std::nullopt, tooBig},
    {"1234567", std::nullopt, tooBig},
    {"99999999999", std::nullopt, "Вместо \"99999999999\" ожидалось целое число"},
};

}  // namespace token_tables
