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

add_test(NAME guide_transcripts
         COMMAND ${CHECKER_BASH} ${docsDir}/guide_transcripts_test.sh ${PROJECT_SOURCE_DIR}
                 ${docsPrograms})
add_test(NAME guide_messages COMMAND ${CHECKER_BASH} ${docsDir}/messages_test.sh ${PROJECT_SOURCE_DIR})
# The Windows fixture runs when wine and checker.exe are found, in a Wine
# prefix of its own (the Wine tests' server may be serving theirs).
add_test(NAME transcript_runner
         COMMAND ${CHECKER_BASH} ${docsDir}/runner_test.sh ${PROJECT_SOURCE_DIR}
                 ${CHECKER_WINDOWS_PROGRAM} ${CMAKE_BINARY_DIR}/wineprefix-docs ${docsPrograms})
