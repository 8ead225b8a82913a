# cmake -DNOTES=<directory> -P skip_notes.cmake: prints the reasons that the
# tests skipped in this CTest run left in the directory, one line per test.
# It always succeeds: CTest would report a failing post-test command as an
# error of its own.
file(GLOB notes "${NOTES}/*")
set(text "")
foreach(note IN LISTS notes)
  file(READ "${note}" part)
  string(APPEND text "${part}")
endforeach()
string(REGEX REPLACE "\n$" "" text "${text}")
if(NOT text STREQUAL "")
  message("${text}")
endif()
