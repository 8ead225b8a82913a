# The fuzz build's own flags (CHECKER_FUZZ): clang with libFuzzer, coverage
# feedback compiled into every library; the sanitizers are added with
# CHECKER_SANITIZE's. Included before any library is defined.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "CHECKER_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
endif()
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
check_cxx_source_compiles(
  "#include <cstddef>
   #include <cstdint>
   extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
  CHECKER_HAVE_LIBFUZZER)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(NOT CHECKER_HAVE_LIBFUZZER)
  message(FATAL_ERROR "clang cannot link with -fsanitize=fuzzer (Debian: libclang-rt-14-dev)")
endif()
add_compile_options(-g -fsanitize=fuzzer-no-link)
