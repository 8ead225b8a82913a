# The single-file generator (tools/single_source) on a small fixture:
# - two units sharing a header, and two units whose guards exclude each
#   other and which declare the same internal name and include a header of
#   their own inside their guards: the shared header is written once, the
#   file compiles without a warning, each case is chosen by its condition
#   with its header, and a definition given on the compiler line wins over
#   the one written in;
# - a unit whose anonymous namespace declares a name of another unit's
#   anonymous namespace and one that a header of others declares: the
#   generator names each unit where they appear and writes no file; the
#   names of parameters and locals are no clash;
# - a unit under a guard that excludes neither case: its name meets both;
# - a digit separator before the clashing name: it is found all the same;
# - a using-directive in an anonymous namespace: refused beside any other
#   unit, whatever names that one holds.
# In: TOOL, COMPILER, ROOT (the project), WORK (a folder of its own).
set(fixture "${ROOT}/tests/single_source/fixture")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

file(WRITE "${WORK}/good.manifest" "root ${ROOT}
prologue ${ROOT}/tools/single_source/no_dead_store.h
define FIXTURE_BASE=10
source ${fixture}/main.cpp
source ${fixture}/case_a.cpp
source ${fixture}/case_b.cpp
source ${fixture}/common.cpp
")
execute_process(COMMAND "${TOOL}" "${WORK}/good.manifest" "${WORK}/good.cpp"
                RESULT_VARIABLE failed ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "the generator failed on the fixture: ${said}")
endif()
file(READ "${WORK}/good.cpp" text)
# The units without a guard come first, then the guarded ones in order.
string(FIND "${text}" "// ---- tests/single_source/fixture/common.cpp" commonAt)
string(FIND "${text}" "// ---- tests/single_source/fixture/case_a.cpp" caseAt)
if(commonAt EQUAL -1 OR caseAt LESS commonAt)
  message(FATAL_ERROR "the guarded units do not come after the others")
endif()
string(REGEX MATCHALL "struct Shared" shared "${text}")
list(LENGTH shared count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "shared.h is written ${count} times, not once")
endif()
string(FIND "${text}" "#include \"" at)
if(at GREATER -1)
  message(FATAL_ERROR "a local include is left in the file")
endif()

foreach(run IN ITEMS "A;-DFIXTURE_CASE_A;42 11" "B;-DFIXTURE_OTHER;42 12" "A, base from the line;-DFIXTURE_CASE_A -DFIXTURE_BASE=20;42 21")
  list(GET run 0 name)
  list(GET run 1 flags)
  list(GET run 2 expected)
  separate_arguments(flags)
  execute_process(COMMAND "${COMPILER}" -std=c++20 -Wall -Wextra -Werror ${flags} good.cpp -o good
                  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE failed OUTPUT_VARIABLE said
                  ERROR_VARIABLE said)
  if(failed OR NOT said STREQUAL "")
    message(FATAL_ERROR "case ${name}: the file does not compile cleanly: ${said}")
  endif()
  execute_process(COMMAND "${WORK}/good" OUTPUT_VARIABLE printed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT printed STREQUAL expected)
    message(FATAL_ERROR "case ${name}: printed '${printed}', not '${expected}'")
  endif()
endforeach()

# The generator on the fixture's units, which it must refuse, writing no
# file: what it said is left in `said`.
function(Refused name)
  set(manifest "root ${ROOT}\n")
  foreach(unit IN LISTS ARGN)
    string(APPEND manifest "source ${fixture}/${unit}\n")
  endforeach()
  file(WRITE "${WORK}/${name}.manifest" "${manifest}")
  execute_process(COMMAND "${TOOL}" "${WORK}/${name}.manifest" "${WORK}/${name}.cpp"
                  RESULT_VARIABLE failed ERROR_VARIABLE output)
  if(NOT failed)
    message(FATAL_ERROR "the generator accepted the clashing names of ${name}")
  endif()
  if(EXISTS "${WORK}/${name}.cpp")
    message(FATAL_ERROR "a file was written despite the clashes of ${name}")
  endif()
  set(said "${output}" PARENT_SCOPE)
endfunction()

Refused(clash main.cpp common.cpp clash.cpp case_a.cpp case_b.cpp clash_guarded.cpp)
foreach(clash IN ITEMS
    "\"offset\" of tests/single_source/fixture/common.cpp appears in tests/single_source/fixture/clash.cpp"
    "\"offset\" of tests/single_source/fixture/clash.cpp appears in tests/single_source/fixture/common.cpp"
    "\"Common\" of tests/single_source/fixture/clash.cpp appears in tests/single_source/fixture/common.cpp"
    "\"Common\" of tests/single_source/fixture/clash.cpp appears in tests/single_source/fixture/main.cpp"
    "\"Pick\" of tests/single_source/fixture/clash_guarded.cpp appears in tests/single_source/fixture/case_a.cpp"
    "\"Pick\" of tests/single_source/fixture/clash_guarded.cpp appears in tests/single_source/fixture/case_b.cpp")
  string(FIND "${said}" "${clash}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the generator does not name ${clash}; it said: ${said}")
  endif()
endforeach()
# The two cases exclude each other: their Pick never meets.
string(FIND "${said}" "\"Pick\" of tests/single_source/fixture/case_a.cpp appears in tests/single_source/fixture/case_b.cpp" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "units of platforms that exclude each other were held to meet: ${said}")
endif()

# A digit separator hides nothing after it: Kind of both units is refused,
# and only it.
Refused(separator separator.cpp kind.cpp)
string(REGEX MATCHALL "\n  [^\n]*" lines "${said}")
set(expected
  "\n  \"Kind\" of tests/single_source/fixture/kind.cpp appears in tests/single_source/fixture/separator.cpp or a header it includes"
  "\n  \"Kind\" of tests/single_source/fixture/separator.cpp appears in tests/single_source/fixture/kind.cpp or a header it includes")
if(NOT lines STREQUAL expected)
  message(FATAL_ERROR "the generator said, on the digit separator: ${said}")
endif()

# A using-directive of an anonymous namespace is refused beside another unit,
# though that unit has none of its names.
Refused(using_directive using_directive.cpp kind.cpp)
string(REGEX MATCHALL "\n  [^\n]*" lines "${said}")
set(expected
  "\n  \"using namespace fixture_names\" of tests/single_source/fixture/using_directive.cpp appears in tests/single_source/fixture/kind.cpp or a header it includes")
if(NOT lines STREQUAL expected)
  message(FATAL_ERROR "the generator said, on the using-directive: ${said}")
endif()
