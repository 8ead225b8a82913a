# The one list of the project's programs. Each program is registered once,
# with checker_program(), by its own file in programs/ (checker_program_files
# below); everything else that needs the programs (the release bundle, the
# tests, the CI stages, bench/run) reads the record instead of spelling the
# names:
#   checker_program_names(<var> [WINDOWS] [BENCH] [SINGLE_SOURCE])
#       the names in the order registered, only those with every flag given;
#   checker_program_convention(<var> <name>)
#       the convention a program was registered with;
#   checker_program_libraries(<var>)
#       every library some program is linked with, once each;
#   checker_write_program_list()
#       called once, after every program is registered: writes
#       <build>/programs.txt and <build>/generated/checker_programs.h, and
#       makes the INTERFACE library checker_program_list that includes it.
#
# checker_program(NAME <name> SOURCES <source>... LIBRARIES <library>...
#                 [CONVENTION classic|testlib|ejudge|kattis|cms|pc2|sio2|none]
#                 [WINDOWS] [SINGLE_SOURCE] [BENCH])
#   NAME        the target and the program's file name (".exe" on Windows);
#   CONVENTION  how a testing system calls it and reads it (default: none);
#   WINDOWS     it has a Windows build; a Windows build makes only these;
#   SINGLE_SOURCE  it is also given as one source file;
#   BENCH       bench/run gives it a start-up row.
# The program is linked statically when CHECKER_STATIC is on and lands in
# <build>/bin.
#
# checker_program_files(<file>...)
#   registers each <name>.cpp as the program <name>. The file is its entry,
#   and its opening comment (the lines that start with "//" before any other)
#   holds its registration, the call of checker_program() without NAME and
#   without the file itself, which is the first of its SOURCES:
#     // checker_program(LIBRARIES graph_checker conventions checklib host
#     //                 CONVENTION kattis SINGLE_SOURCE BENCH)
#   The programs are registered in the order of their conventions in
#   checkerProgramConventions, by name within one convention: the record's
#   order does not hang on the order the files are found in. An edit of a
#   file configures the build again.

set(checkerProgramConventions classic testlib ejudge kattis cms pc2 sio2 none)

# A SINGLE_SOURCE program's one file is made by checker_single_source() of
# cmake/single_source.cmake, which the top-level CMakeLists.txt includes first.

function(checker_program)
  cmake_parse_arguments(PARSE_ARGV 0 arg "WINDOWS;SINGLE_SOURCE;BENCH" "NAME;CONVENTION"
                        "SOURCES;LIBRARIES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "checker_program: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_NAME OR NOT arg_SOURCES)
    message(FATAL_ERROR "checker_program: NAME and SOURCES are required")
  endif()
  if(NOT arg_CONVENTION)
    set(arg_CONVENTION none)
  endif()
  if(NOT arg_CONVENTION IN_LIST checkerProgramConventions)
    message(FATAL_ERROR "checker_program(${arg_NAME}): CONVENTION is one of "
                        "${checkerProgramConventions}, not ${arg_CONVENTION}")
  endif()
  get_property(names GLOBAL PROPERTY CHECKER_PROGRAMS)
  if(arg_NAME IN_LIST names)
    message(FATAL_ERROR "checker_program: ${arg_NAME} is registered twice")
  endif()
  # A Windows build makes only the programs that have one.
  if(WIN32 AND NOT arg_WINDOWS)
    return()
  endif()

  add_executable(${arg_NAME} ${arg_SOURCES})
  target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBRARIES})
  set_target_properties(${arg_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  if(CHECKER_STATIC)
    target_link_options(${arg_NAME} PRIVATE -static)
  endif()

  set_property(GLOBAL APPEND PROPERTY CHECKER_PROGRAMS ${arg_NAME})
  set_property(GLOBAL APPEND PROPERTY CHECKER_PROGRAM_LIBRARIES ${arg_LIBRARIES})
  set_property(GLOBAL PROPERTY CHECKER_PROGRAM_${arg_NAME}_CONVENTION ${arg_CONVENTION})
  foreach(flag IN ITEMS WINDOWS SINGLE_SOURCE BENCH)
    if(arg_${flag})
      set_property(GLOBAL PROPERTY CHECKER_PROGRAM_${arg_NAME}_${flag} ON)
    else()
      set_property(GLOBAL PROPERTY CHECKER_PROGRAM_${arg_NAME}_${flag} OFF)
    endif()
  endforeach()

  # A SINGLE_SOURCE program gets its one file, build/single/<name>.cpp, made
  # on the build machine by a tool built there: not when cross-compiling, and
  # not in the instrumented fuzz build.
  if(arg_SINGLE_SOURCE AND NOT CMAKE_CROSSCOMPILING AND NOT CHECKER_FUZZ)
    checker_single_source(TARGET ${arg_NAME}
                          OUTPUT ${CMAKE_BINARY_DIR}/single/${arg_NAME}.cpp)
  endif()
endfunction()

function(checker_program_files)
  foreach(convention IN LISTS checkerProgramConventions)
    set(named_${convention} "")
  endforeach()
  foreach(file IN LISTS ARGN)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    cmake_path(GET file STEM name)
    file(READ "${file}" text)
    string(REGEX MATCH "^(//[^\n]*\n)+" opening "${text}")
    string(REGEX REPLACE "(^|\n)//" "\\1" opening "${opening}")
    string(REGEX MATCHALL "checker_program\\([^()]*\\)" calls "${opening}")
    list(LENGTH calls count)
    if(NOT count EQUAL 1)
      message(FATAL_ERROR "${file}: its opening comment holds ${count} calls of "
                          "checker_program(), not one")
    endif()
    string(REGEX REPLACE "^checker_program\\(([^()]*)\\)$" "\\1" arguments "${calls}")
    cmake_language(EVAL CODE "set(arguments ${arguments})")
    if(NAME IN_LIST arguments)
      message(FATAL_ERROR "${file}: the program's name is the file's, ${name}; "
                          "its checker_program() names no NAME")
    endif()
    set(convention none)
    list(FIND arguments CONVENTION at)
    if(at GREATER_EQUAL 0)
      math(EXPR at "${at} + 1")
      list(GET arguments ${at} convention)
    endif()
    if(NOT convention IN_LIST checkerProgramConventions)
      message(FATAL_ERROR "${file}: CONVENTION is one of ${checkerProgramConventions}, "
                          "not ${convention}")
    endif()
    list(FIND arguments SOURCES at)
    if(at GREATER_EQUAL 0)
      math(EXPR at "${at} + 1")
      list(INSERT arguments ${at} "${file}")
    else()
      list(PREPEND arguments SOURCES "${file}")
    endif()
    set(arguments_${name} "${arguments}")
    list(APPEND named_${convention} ${name})
  endforeach()
  foreach(convention IN LISTS checkerProgramConventions)
    list(SORT named_${convention})
    foreach(name IN LISTS named_${convention})
      checker_program(NAME ${name} ${arguments_${name}})
    endforeach()
  endforeach()
endfunction()

function(checker_program_names result)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS;SINGLE_SOURCE;BENCH" "" "")
  get_property(names GLOBAL PROPERTY CHECKER_PROGRAMS)
  set(chosen "")
  foreach(name IN LISTS names)
    set(keep ON)
    foreach(flag IN ITEMS WINDOWS SINGLE_SOURCE BENCH)
      get_property(has GLOBAL PROPERTY CHECKER_PROGRAM_${name}_${flag})
      if(arg_${flag} AND NOT has)
        set(keep OFF)
      endif()
    endforeach()
    if(keep)
      list(APPEND chosen ${name})
    endif()
  endforeach()
  set(${result} "${chosen}" PARENT_SCOPE)
endfunction()

function(checker_program_convention result name)
  get_property(convention GLOBAL PROPERTY CHECKER_PROGRAM_${name}_CONVENTION)
  set(${result} "${convention}" PARENT_SCOPE)
endfunction()

function(checker_program_libraries result)
  get_property(libraries GLOBAL PROPERTY CHECKER_PROGRAM_LIBRARIES)
  list(REMOVE_DUPLICATES libraries)
  set(${result} "${libraries}" PARENT_SCOPE)
endfunction()

function(checker_write_program_list)
  get_property(names GLOBAL PROPERTY CHECKER_PROGRAMS)
  set(flags WINDOWS SINGLE_SOURCE BENCH)
  set(words windows single bench)
  set(lines "")
  set(checkerProgramRows "")
  foreach(name IN LISTS names)
    get_property(convention GLOBAL PROPERTY CHECKER_PROGRAM_${name}_CONVENTION)
    set(columns "")
    set(fields "")
    foreach(flag word IN ZIP_LISTS flags words)
      get_property(has GLOBAL PROPERTY CHECKER_PROGRAM_${name}_${flag})
      if(has)
        string(APPEND columns "\t${word}")
        string(APPEND fields ", true")
      else()
        string(APPEND columns "\t-")
        string(APPEND fields ", false")
      endif()
    endforeach()
    string(APPEND lines "${name}\t${convention}${columns}\n")
    string(APPEND checkerProgramRows "    {\"${name}\", \"${convention}\"${fields}},\n")
  endforeach()

  # For scripts (bench/run, the CI stages): one program a line, its fields
  # separated by TABs: name, convention, windows|-, single|-, bench|-.
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/programs.txt" CONTENT "${lines}" @ONLY)

  # For C++ tests: the same table, and the folder the programs land in.
  set(checkerProgramDir "${CMAKE_BINARY_DIR}/bin")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/checker_programs.h.in
                 ${CMAKE_BINARY_DIR}/generated/checker_programs.h @ONLY)

  # #include "generated/checker_programs.h"
  add_library(checker_program_list INTERFACE)
  target_include_directories(checker_program_list INTERFACE ${CMAKE_BINARY_DIR})
endfunction()
