# Instrumented builds, each in a build folder of its own:
#   VORN_SANITIZE  every program and test with AddressSanitizer and UndefinedBehaviorSanitizer;
#                  the first fault ends the program (make test-sanitize).
#   VORN_FUZZ      the same with libFuzzer's coverage hooks, plus the harnesses of fuzz/
#                  (make fuzz; needs clang).
option(VORN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VORN_FUZZ "Build the libFuzzer harnesses (clang)" OFF)

if(VORN_SANITIZE OR VORN_FUZZ)
  set(vorn_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${vorn_sanitizers})
  add_link_options(${vorn_sanitizers})
  # GCC's flow analysis sees the sanitizers' checks as paths that leave values unset and
  # warns inside the standard library (std::regex); the plain build keeps this warning.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()
if(VORN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VORN_FUZZ needs clang: configure with CXX=clang++-14")
  endif()
  # clang warns about what GCC's -Wall lets pass; the fuzz build keeps to GCC's warnings.
  add_compile_options(-fsanitize=fuzzer-no-link -Wno-overloaded-virtual)
endif()
