# Single-file sources: one self-contained C++ file per program, made from the
# program's real sources by tools/single_source, for testing systems that
# compile a checker from one file with their own compiler line.
#
#   checker_single_source(TARGET <program> OUTPUT <file>)
# Writes <file> from the program's sources and those of every static library
# it links, directly or through others: their concatenation, each local
# header inlined once. A file that belongs to one platform guards its whole
# body with one #if (host/*_win32.cpp, checklib/blank_run_x86.cpp), so the
# file builds on each system what a CMake build there builds. The file
# carries every definition the Release build passes on the command line, but
# those a library lists in its property CHECKER_BUILD_ONLY_DEFINITIONS (names
# that serve this build alone), and starts with
# tools/single_source/no_dead_store.h. Built by the target single_sources.
include_guard(GLOBAL)

# The target and every target it links, directly or through other libraries.
function(checker_link_closure target result)
  set(closure "")
  set(pending "${target}")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST closure)
      continue()
    endif()
    list(APPEND closure "${current}")
    foreach(property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libraries "${current}" ${property})
      foreach(library IN LISTS libraries)
        if(TARGET "${library}")
          list(APPEND pending "${library}")
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${result} "${closure}" PARENT_SCOPE)
endfunction()

set(CHECKER_SINGLE_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../tools/single_source")
cmake_path(NORMAL_PATH CHECKER_SINGLE_SOURCE_DIR)
if(NOT TARGET single_sources)
  add_custom_target(single_sources ALL)
endif()

function(checker_single_source)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;OUTPUT" "")
  if(NOT arg_TARGET OR NOT arg_OUTPUT OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "usage: checker_single_source(TARGET <program> OUTPUT <file>)")
  endif()
  cmake_path(ABSOLUTE_PATH arg_OUTPUT BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
  # The sources are read when every target has all of them.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
       CALL _checker_single_source_now [[${arg_TARGET}]] [[${arg_OUTPUT}]])")
endfunction()

# "-DNAME" and "-DNAME=VALUE" of a flags string.
function(_checker_flag_definitions flags result)
  separate_arguments(words UNIX_COMMAND "${flags}")
  set(found "")
  foreach(word IN LISTS words)
    if(word MATCHES "^-D(.+)$")
      list(APPEND found "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

function(_checker_single_source_now target output)
  set(problems "")
  if(NOT TARGET "${target}")
    message(FATAL_ERROR "checker_single_source: ${target} is not a target")
  endif()
  checker_link_closure(${target} closure)
  _checker_flag_definitions("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}" definitions)
  set(common "")
  foreach(current IN LISTS closure)
    get_target_property(type "${current}" TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY)$")
      string(APPEND problems "\n  ${current} is a ${type}, which one file cannot hold")
      continue()
    endif()
    get_target_property(sourceDir "${current}" SOURCE_DIR)
    set(properties INTERFACE_COMPILE_DEFINITIONS)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND properties COMPILE_DEFINITIONS)
    endif()
    # Definitions that serve this build alone (the tests' message registry)
    # stay out of the file.
    get_target_property(buildOnly "${current}" CHECKER_BUILD_ONLY_DEFINITIONS)
    if(NOT buildOnly)
      set(buildOnly "")
    endif()
    foreach(property IN LISTS properties)
      get_target_property(values "${current}" ${property})
      if(NOT values)
        continue()
      endif()
      foreach(value IN LISTS values)
        string(REGEX REPLACE "=.*" "" valueName "${value}")
        if(valueName IN_LIST buildOnly)
          continue()
        endif()
        if(value MATCHES "\\$<")
          string(APPEND problems "\n  ${current} has a definition chosen by a generator "
                                 "expression: ${value}")
        else()
          list(APPEND definitions "${value}")
        endif()
      endforeach()
    endforeach()
    if(type MATCHES "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(sources "${current}" SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<")
        string(APPEND problems "\n  ${current} has a source chosen by a generator expression: "
                               "${source}")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${sourceDir}" NORMALIZE)
      foreach(property IN ITEMS COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS)
        get_source_file_property(flags "${source}" TARGET_DIRECTORY "${current}" ${property})
        if(flags)
          string(APPEND problems "\n  ${source} is compiled with its own ${property} ${flags}")
        endif()
      endforeach()
      if(source MATCHES "\\.(cpp|cc|cxx)$")
        list(APPEND common "${source}")
      endif()
    endforeach()
  endforeach()
  # One value per name: a name defined twice differently cannot be one file's.
  list(REMOVE_DUPLICATES definitions)
  set(names "")
  foreach(d IN LISTS definitions)
    string(REGEX REPLACE "=.*" "" name "${d}")
    if(name IN_LIST names)
      string(APPEND problems "\n  ${name} is defined with two values: ${definitions}")
    endif()
    list(APPEND names "${name}")
  endforeach()
  if(problems)
    message(FATAL_ERROR "No single-file source can be made of ${target}:${problems}")
  endif()

  set(manifest "root ${PROJECT_SOURCE_DIR}\nprologue ${CHECKER_SINGLE_SOURCE_DIR}/no_dead_store.h\n")
  foreach(d IN LISTS definitions)
    string(APPEND manifest "define ${d}\n")
  endforeach()
  foreach(s IN LISTS common)
    string(APPEND manifest "source ${s}\n")
  endforeach()
  cmake_path(GET output FILENAME name)
  cmake_path(GET output PARENT_PATH outputDir)
  file(MAKE_DIRECTORY "${outputDir}")
  set(manifestFile "${CMAKE_BINARY_DIR}/single-source-steps/${name}.manifest")
  file(CONFIGURE OUTPUT "${manifestFile}" CONTENT "${manifest}" @ONLY)
  add_custom_command(OUTPUT "${output}"
    COMMAND single_source "${manifestFile}" "${output}" "${manifestFile}.d"
    DEPENDS single_source "${manifestFile}"
    DEPFILE "${manifestFile}.d"
    COMMENT "Writing the single-file source ${output}"
    VERBATIM)
  add_custom_target(${target}_single_source DEPENDS "${output}")
  add_dependencies(single_sources ${target}_single_source)
  set_property(TARGET ${target} PROPERTY CHECKER_SINGLE_SOURCE "${output}")
endfunction()
