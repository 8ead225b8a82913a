# The programs' registrations (checker_program_files of cmake/programs.cmake)
# on a small project of their own, configured and built here:
# - four files whose names and conventions are in different orders, one
#   registration over two lines, one with a further source named from the top
#   of the tree, given in the reverse order of their names: the record lists
#   them in the order of their conventions, by name within one, with each
#   one's flags, and each is built from its own
#   file (and its further source);
# - a file with no call in its opening comment (only one after its includes),
#   one with two, one that names a NAME, one with a convention that does not
#   exist: the configuration stops and names the file.
# In: ROOT (the project), WORK (a folder of its own), GENERATOR, COMPILER.
file(REMOVE_RECURSE "${WORK}")

# Writes the project into ${WORK}/<name>, the four good programs and the
# files given as pairs of name and text.
function(write_project name)
  set(dir "${WORK}/${name}")
  file(WRITE "${dir}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(registrations LANGUAGES CXX)
include([[${ROOT}/cmake/programs.cmake]])
file(GLOB programFiles \${CMAKE_CURRENT_SOURCE_DIR}/programs/*.cpp)
list(REVERSE programFiles)
checker_program_files(\${programFiles})
checker_write_program_list()
")
  file(WRITE "${dir}/extra/extra.cpp" "int Extra() { return 0; }\n")
  file(WRITE "${dir}/programs/zeta.cpp" "// programs/zeta.cpp: the first.
//
// Registered:
//   checker_program(CONVENTION classic WINDOWS)
int main() {}
")
  file(WRITE "${dir}/programs/beta.cpp" "// programs/beta.cpp
//   checker_program(CONVENTION kattis
//                   BENCH)
int main() {}
")
  file(WRITE "${dir}/programs/alpha.cpp" "// programs/alpha.cpp
// checker_program(CONVENTION kattis)
int main() {}
")
  file(WRITE "${dir}/programs/aaa.cpp" "// programs/aaa.cpp: no convention, a further source.
// checker_program(SOURCES \${PROJECT_SOURCE_DIR}/extra/extra.cpp)
int Extra();
int main() { return Extra(); }
")
  set(files ${ARGN})
  while(files)
    list(POP_FRONT files file text)
    file(WRITE "${dir}/programs/${file}" "${text}")
  endwhile()
endfunction()

function(configure name result output)
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${WORK}/${name}" -B "${WORK}/${name}/build"
                          -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${COMPILER}"
                  RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  set(${result} "${failed}" PARENT_SCOPE)
  set(${output} "${said}" PARENT_SCOPE)
endfunction()

write_project(good)
configure(good failed said)
if(failed)
  message(FATAL_ERROR "the good project does not configure: ${said}")
endif()
file(READ "${WORK}/good/build/programs.txt" record)
set(expected "zeta\tclassic\twindows\t-\t-
alpha\tkattis\t-\t-\t-
beta\tkattis\t-\t-\tbench
aaa\tnone\t-\t-\t-
")
if(NOT record STREQUAL expected)
  message(FATAL_ERROR "the record is\n${record}not\n${expected}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/good/build"
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "the good project does not build: ${said}")
endif()
foreach(program IN ITEMS zeta beta alpha aaa)
  if(NOT EXISTS "${WORK}/good/build/bin/${program}")
    message(FATAL_ERROR "no program ${program} was built")
  endif()
endforeach()

# Each bad file with the words its refusal says.
set(bad
  "late.cpp" "// programs/late.cpp\n#include <cstdio>\n// checker_program(CONVENTION cms)\nint main() {}\n"
      "its opening comment holds 0 calls"
  "twice.cpp" "// checker_program(CONVENTION cms)\n// checker_program(CONVENTION pc2)\nint main() {}\n"
      "its opening comment holds 2 calls"
  "named.cpp" "// checker_program(NAME other CONVENTION cms)\nint main() {}\n"
      "the program's name is the file's, named"
  "unknown.cpp" "// checker_program(CONVENTION judge)\nint main() {}\n"
      "CONVENTION is one of")
while(bad)
  list(POP_FRONT bad file text words)
  cmake_path(GET file STEM name)
  write_project(${name} "${file}" "${text}")
  configure(${name} failed said)
  string(REGEX REPLACE "[ \n]+" " " said "${said}")
  if(NOT failed)
    message(FATAL_ERROR "a project with programs/${file} configures")
  endif()
  string(FIND "${said}" "programs/${file}: ${words}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "programs/${file} is refused without \"${words}\": ${said}")
  endif()
endwhile()
