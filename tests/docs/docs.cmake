# The documents against the programs of this build: the transcripts of
# README.md and the documents of docs/ run in places laid out like a clone and
# like the release bundle, every message of the programs looked for in the
# user guide's table, and the transcript runner on fixtures of its own.
find_program(CHECKER_BASH bash REQUIRED)
# Every registered program (cmake/programs.cmake).
checker_program_names(docsTargets)
set(docsPrograms "")
foreach(target IN LISTS docsTargets)
  list(APPEND docsPrograms $<TARGET_FILE:${target}>)
endforeach()
set(docsDir ${CMAKE_CURRENT_SOURCE_DIR}/docs)

# The transcript runner, on the end-to-end tests' process runner and Wine
# set-up (wine and wineserver as found for the Wine tests).
add_executable(run_transcripts docs/run_transcripts.cpp e2e/process_runner.cpp
                               e2e/wine_session.cpp)
target_link_libraries(run_transcripts PRIVATE project_root util)
target_compile_definitions(run_transcripts PRIVATE CHECKER_WINE="${CHECKER_WINE}"
                                                   CHECKER_WINESERVER="${CHECKER_WINESERVER}")
set(docsRunner $<TARGET_FILE:run_transcripts>)

add_test(NAME guide_transcripts
         COMMAND ${CHECKER_BASH} ${docsDir}/guide_transcripts_test.sh ${docsRunner} ${PROJECT_SOURCE_DIR}
                 ${docsPrograms})
# The registry of messages (checklib/message.h), from the libraries of every
# registered program linked whole, so that each of their Messages is there
# whether or not anything here calls its file; ELF builds only, where the
# registry exists. message_list prints it; guide_messages checks it against
# the guide's tables and the reference of checker-explain's texts.
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  checker_program_libraries(messageLibraries)
  add_library(message_registry STATIC ${docsDir}/message_registry.cpp)
  target_link_libraries(message_registry PUBLIC ${messageLibraries} test_support)
  # Whole: --whole-archive on the archives themselves (an INTERFACE library
  # such as host has none; its own libraries are linked through it), ahead of the link
  # line's own (CMake's WHOLE_ARCHIVE feature refuses a library that another
  # one also links plainly, as conventions does checklib).
  set(wholeArchives "")
  foreach(library IN LISTS messageLibraries)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      string(APPEND wholeArchives ",$<TARGET_FILE:${library}>")
    endif()
  endforeach()
  target_link_options(message_registry INTERFACE
                      "LINKER:--whole-archive${wholeArchives},--no-whole-archive")
  add_executable(message_list ${docsDir}/message_list.cpp)
  target_link_libraries(message_list PRIVATE message_registry)
  add_executable(guide_messages_test ${docsDir}/guide_messages_test.cpp)
  target_link_libraries(guide_messages_test PRIVATE message_registry gtest_misuse gtest_skip_note
                                                    GTest::gtest_main)
  target_compile_definitions(guide_messages_test PRIVATE
    CHECKER_USER_GUIDE="${PROJECT_SOURCE_DIR}/docs/user-guide.md"
    CHECKER_EXPLAIN_TEXTS="${PROJECT_SOURCE_DIR}/docs/explain-texts.md"
    CHECKER_MESSAGES_FIXTURE="${docsDir}/messages_fixture.md")
  add_test(NAME guide_messages COMMAND guide_messages_test)
endif()
# The Windows fixture runs when wine and checker.exe are found, in a Wine
# prefix of its own (the Wine tests' server may be serving theirs).
add_test(NAME transcript_runner
         COMMAND ${CHECKER_BASH} ${docsDir}/runner_test.sh ${docsRunner} ${PROJECT_SOURCE_DIR}
                 ${CHECKER_WINDOWS_PROGRAM} ${CMAKE_BINARY_DIR}/wineprefix-docs ${docsPrograms})

# The guide's contents name its headings, in order.
add_test(NAME guide_contents
         COMMAND ${CHECKER_BASH} ${docsDir}/contents_test.sh ${PROJECT_SOURCE_DIR}/docs/user-guide.md)

# The guide's picture of checker-explain is what this build draws today.
add_test(NAME guide_picture
         COMMAND ${CHECKER_BASH} ${docsDir}/picture_test.sh ${PROJECT_SOURCE_DIR}
                 $<TARGET_FILE:checker-explain>)
