# The release bundle as this build would pack it (cmake/release_bundle.cmake):
# its start page and the guide's table name every file it holds, its
# documents point to nothing outside it, and a bundle that cannot be made
# says why before anything is built.
add_test(NAME bundle_start_page
         COMMAND ${CHECKER_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/bundle/start_page_test.sh
                 ${CMAKE_BINARY_DIR}/release/bundle-files.txt
                 ${PROJECT_SOURCE_DIR}/docs/bundle-readme.md
                 ${PROJECT_SOURCE_DIR}/docs/user-guide.md)
# No document of the bundle points to a file outside it.
add_test(NAME bundle_links
         COMMAND ${CHECKER_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/bundle/links_test.sh
                 ${CMAKE_BINARY_DIR}/release/bundle-files.txt ${PROJECT_SOURCE_DIR})
add_test(NAME bundle_refusals
         COMMAND ${CHECKER_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/bundle/refusals_test.sh
                 ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/bundle_refusals)
