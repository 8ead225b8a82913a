# The documents against the programs of this build: the transcripts of
# README.md and docs/user-guide.md run in places laid out like a clone and
# like the release bundle, every message text looked for in the user guide,
# and the transcript runner on fixtures of its own.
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
add_test(NAME guide_messages COMMAND ${CHECKER_BASH} ${docsDir}/messages_test.sh ${PROJECT_SOURCE_DIR})
# The Windows fixture runs when wine and checker.exe are found, in a Wine
# prefix of its own (the Wine tests' server may be serving theirs).
add_test(NAME transcript_runner
         COMMAND ${CHECKER_BASH} ${docsDir}/runner_test.sh ${docsRunner} ${PROJECT_SOURCE_DIR}
                 ${CHECKER_WINDOWS_PROGRAM} ${CMAKE_BINARY_DIR}/wineprefix-docs ${docsPrograms})

# The guide's picture of checker-explain is what this build draws today.
add_test(NAME guide_picture
         COMMAND ${CHECKER_BASH} ${docsDir}/picture_test.sh ${PROJECT_SOURCE_DIR}
                 $<TARGET_FILE:checker-explain>)
