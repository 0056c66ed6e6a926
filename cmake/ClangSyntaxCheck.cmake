# Compiles one source file with clang++ -fsyntax-only (no code, no objects): the fuzz targets build only with
# clang, and this catches code that g++ accepts and clang refuses without a second full build. Run as
#   cmake -DSOURCE=<file> -DINCLUDE_DIRS=<dir;dir> [-DDEFINES=<NAME=value;...>] -P ClangSyntaxCheck.cmake
# Prints "clang++ not found" and succeeds when clang++ is missing (the test is then reported skipped).
find_program(_clangxx NAMES clang++ clang++-19 clang++-18 clang++-17 clang++-16 clang++-15 clang++-14)
if(NOT _clangxx)
  message("clang++ not found: the clang syntax check of ${SOURCE} is skipped")
  return()
endif()
set(_args -std=c++20 -fsyntax-only -Wno-unknown-warning-option)
foreach(_dir IN LISTS INCLUDE_DIRS)
  list(APPEND _args -I${_dir})
endforeach()
foreach(_def IN LISTS DEFINES)
  list(APPEND _args -D${_def})
endforeach()
execute_process(COMMAND ${_clangxx} ${_args} ${SOURCE} RESULT_VARIABLE _rc ERROR_VARIABLE _err OUTPUT_VARIABLE _out)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "clang++ refuses ${SOURCE}:\n${_out}${_err}")
endif()
