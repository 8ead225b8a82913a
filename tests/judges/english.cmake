# cmake -DFILE=<single-file source> -P english.cmake: sets the source's
# language line to English, as the user guide tells a jury to; fails when
# the file does not hold the line exactly once.
set(russian "\nconstexpr bool englishMessages = false;\n")
file(READ "${FILE}" text)
string(REPLACE "${russian}" "" without "${text}")
string(LENGTH "${text}" length)
string(LENGTH "${without}" lengthWithout)
string(LENGTH "${russian}" lengthLine)
math(EXPR count "(${length} - ${lengthWithout}) / ${lengthLine}")
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${FILE} holds the language line ${count} times, not once")
endif()
string(REPLACE "${russian}" "\nconstexpr bool englishMessages = true;\n" text "${text}")
file(WRITE "${FILE}" "${text}")
