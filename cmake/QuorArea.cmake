# Unity builds: the sources of a target are compiled a batch at a time as one translation unit, so the
# precompiled header is loaded and each gtest and JSON template instance is compiled once per batch instead
# of once per file. The files of one target therefore share one namespace scope: give file-local helpers,
# constants, tables and aliases names no other file of that folder uses (or share them through the folder's
# helper header). QUOR_UNITY_BUILD=OFF compiles file by file, as a check that every file includes what it
# uses. An edit recompiles its whole batch: set QUOR_UNITY_LIBRARY_BATCH lower (or unity off) to trade cold
# build time for shorter rebuilds of one library file.
option(QUOR_UNITY_BUILD "Compile libraries and test executables in unity batches" ON)
# Test batches of two: most test files cost 3 to 6 s alone, of which their batch shares the gtest and JSON code, so
# a batch of eight took 11 to 17 s to rebuild after an edit to one of them and a batch of four 10 to 13 s; two
# cost about 7 % more cold CPU than four.
set(QUOR_UNITY_TEST_BATCH 2 CACHE STRING "Test sources per unity batch")
set(QUOR_UNITY_LIBRARY_BATCH 4 CACHE STRING "Library sources per unity batch")
# Folders whose files all read the same heavy headers (the studio's state, the labs, the page kit) take small
# batches: each of their files costs seconds of its own beside the header, so an edit to one of them rebuilds a
# batch of two files (5 to 9 s), not of sixteen (over 20 s). Their tests cost most per file; a batch of one
# of them would save little on an edit and cost a third more cold CPU (each file alone pays the shared code).
set(QUOR_UNITY_HEAVY_LIBRARY_BATCH 2 CACHE STRING "Library sources per unity batch where the files read the same heavy headers")
set(QUOR_UNITY_HEAVY_TEST_BATCH 2 CACHE STRING "Test sources per unity batch where the files read the same heavy headers")
# Libraries compiled file by file: the physics sources bring their vector helpers in with a using-directive,
# which clashes with the cloth solver's own helpers in one translation unit; each built-in component type's file
# costs about 6 s alone (its field rows), so four in a batch took 14 to 17 s to rebuild after an edit to one.
set(QUOR_NON_UNITY_LIBRARIES quor_physics quor_components)

# quor_use_unity(<target> <batch size>): compiles the target's sources in unity batches of that size.
function(quor_use_unity target batch)
  if(QUOR_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()

# quor_area(<target> <folder> [DEPS libs...] [PCH headers...]): a static library of every .cpp in <folder>
# (recursively). An area whose folder has no sources yet becomes an interface library so dependants still link.
# PCH gives the library a precompiled header of its own: the shared one's headers and the given ones (for a
# library built file by file whose files all read the same heavy headers).
function(quor_area target folder)
  cmake_parse_arguments(A "" "" "DEPS;PCH" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(_src)
    add_library(${target} STATIC ${_src})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${A_DEPS})
    if(A_PCH)
      quor_position_independent(${target})
      target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h ${A_PCH})
    else()
      quor_use_library_pch(${target})
    endif()
    if(NOT target IN_LIST QUOR_NON_UNITY_LIBRARIES)
      quor_use_unity(${target} ${QUOR_UNITY_LIBRARY_BATCH})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${A_DEPS})
  endif()
endfunction()

# Test code is built with light optimisation and no debug info: it is compiled far more often than it
# runs, and code generation of its template-heavy assertions dominates the build. Set
# QUOR_TEST_DEBUG_INFO=ON to debug a test.
option(QUOR_TEST_DEBUG_INFO "Build test executables with -O0 -g" OFF)
if(QUOR_TEST_DEBUG_INFO)
  set(QUOR_TEST_FLAGS -O0 -g)
else()
  set(QUOR_TEST_FLAGS -O1 -g0)
endif()

# quor_position_independent(<target>): libraries are compiled as position-independent code so the
# host library can link them into a shared object. Semantic interposition is off: nothing replaces our
# functions at load time, and the compiler keeps inlining them as in an executable.
function(quor_position_independent target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
endfunction()

# The source folder reaches the tests through a generated header, not a definition on the command line, so that
# checkouts in other folders share the compiler cache for everything else.
set(QUOR_TEST_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated/tests)
configure_file(${CMAKE_SOURCE_DIR}/cmake/quor_source_dir.h.in ${QUOR_TEST_GENERATED_DIR}/quor_source_dir.h @ONLY)

# One precompiled header for all libraries and one for all tests, instead of one per target.
add_library(quor_pch_libraries OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(quor_pch_libraries PRIVATE nlohmann_json::nlohmann_json)
target_precompile_headers(quor_pch_libraries PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
quor_position_independent(quor_pch_libraries)

add_library(quor_pch_tests OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(quor_pch_tests PRIVATE nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
target_include_directories(quor_pch_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(quor_pch_tests PRIVATE ${QUOR_TEST_FLAGS})
target_include_directories(quor_pch_tests PRIVATE ${QUOR_TEST_GENERATED_DIR})
target_precompile_headers(quor_pch_tests PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_tests.h)

# quor_use_library_pch(<target>): a library target reuses the shared library header.
function(quor_use_library_pch target)
  quor_position_independent(${target})
  target_precompile_headers(${target} REUSE_FROM quor_pch_libraries)
endfunction()

# quor_use_test_pch(<target>): a test target (any executable of tests) takes the test flags and header and
# is built in unity batches.
# quor_use_test_pch(<target> [headers...]): with headers, the target gets a precompiled header of its own: the
# shared test header's and the given ones (a folder whose batches all read the same heavy fixture).
function(quor_use_test_pch target)
  target_compile_options(${target} PRIVATE ${QUOR_TEST_FLAGS})
  target_include_directories(${target} PRIVATE ${QUOR_TEST_GENERATED_DIR})
  if(ARGN)
    target_link_libraries(${target} PRIVATE nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_tests.h ${ARGN})
  else()
    target_precompile_headers(${target} REUSE_FROM quor_pch_tests)
  endif()
  quor_use_unity(${target} ${QUOR_UNITY_TEST_BATCH})
endfunction()

# quor_tests(<target> <folder> [DEPS libs...] [PCH headers...] [APART <name> <filter>...]): one GoogleTest executable for a test folder,
# one CTest entry; each APART pair runs the tests its GoogleTest filter names as a CTest entry of its own, <target>_<name>
# (left out of the first), so that `ctest -j` runs a long walk beside the rest.
function(quor_tests target folder)
  cmake_parse_arguments(A "" "" "DEPS;PCH;APART" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${target} ${_src})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  quor_use_test_pch(${target} ${A_PCH})
  set(_apart_filters "")
  set(_pairs ${A_APART})
  while(_pairs)
    list(POP_FRONT _pairs _name _filter)
    add_test(NAME ${target}_${_name} COMMAND ${target} --gtest_brief=1 --gtest_filter=${_filter})
    list(APPEND _apart_filters ${_filter})
  endwhile()
  if(_apart_filters)
    list(JOIN _apart_filters ":" _apart)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1 --gtest_filter=-${_apart})
  else()
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  endif()
endfunction()
