# -DQRV_BUILD_FUZZERS=ON: a build tree for the libFuzzer programs (tests/fuzz). Every target of
# the tree is compiled with coverage and the address and undefined-behaviour checkers, so the
# fuzzers see inside our libraries, including the ones loaded at run time.
if(NOT QRV_BUILD_FUZZERS)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "QRV_BUILD_FUZZERS needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
# A fault report needs the file and line of each frame, not the debugger's full view of
# variables and types, which would take a good part of the compile time.
add_compile_options(-gline-tables-only)
