# Test executables run a second time under the undefined-behaviour sanitizer, float-to-integer casts out of
# range included, with every finding fatal. Only the sources a test reaches are compiled again for it (as
# object libraries of their own), so the rest of the project keeps its plain build and no second build
# folder is needed. A compiler without these flags skips the sanitizer tests with a message.
include(CheckCXXSourceCompiles)

set(QUOR_UBSAN_FLAGS -fsanitize=undefined,float-cast-overflow -fno-sanitize-recover=all)
# The sanitized sources are compiled without optimisation (after the tests' own flags): the checks compile a third
# faster so (the workspace document's source 24 s against 32 s at -O1) and their tests run in seconds either way.
set(QUOR_UBSAN_COMPILE_FLAGS ${QUOR_TEST_FLAGS} -O0 ${QUOR_UBSAN_FLAGS})
set(CMAKE_REQUIRED_FLAGS "${QUOR_UBSAN_FLAGS}")
string(REPLACE ";" " " CMAKE_REQUIRED_FLAGS "${CMAKE_REQUIRED_FLAGS}")
set(CMAKE_REQUIRED_LINK_OPTIONS ${QUOR_UBSAN_FLAGS})
check_cxx_source_compiles("int main(int argc, char**) { return static_cast<int>(argc * 0.5); }" QUOR_HAS_UBSAN)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(NOT QUOR_HAS_UBSAN)
  message(STATUS "The compiler takes no -fsanitize=undefined,float-cast-overflow: the sanitizer tests are skipped")
endif()

# quor_ubsan_objects(<target> [FOLDER folder] [SOURCES files...]): sources compiled with the sanitizer into an
# object library: every .cpp of a folder (recursively, in unity batches like its own library) or single files
# (relative to the source folder) taken from several folders, compiled one by one as their file-local names
# may clash in one batch.
function(quor_ubsan_objects target)
  cmake_parse_arguments(A "" "FOLDER" "SOURCES" ${ARGN})
  if(A_FOLDER AND A_SOURCES)
    message(FATAL_ERROR "quor_ubsan_objects(${target}): give FOLDER or SOURCES, not both")
  endif()
  if(NOT QUOR_HAS_UBSAN)
    return()
  endif()
  list(TRANSFORM A_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
  if(A_FOLDER)
    file(GLOB_RECURSE A_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${A_FOLDER}/*.cpp)
  endif()
  add_library(${target} OBJECT ${A_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE nlohmann_json::nlohmann_json)
  # Linked into test executables only: compiled with the tests' flags, like the tests themselves.
  target_compile_options(${target} PRIVATE ${QUOR_UBSAN_COMPILE_FLAGS})
  if(A_FOLDER)
    quor_use_unity(${target} ${QUOR_UNITY_LIBRARY_BATCH})
  endif()
endfunction()

# quor_ubsan_tests(<target> <test folder> OBJECTS object libraries...): one GoogleTest executable of the test
# folder's sources compiled with the sanitizer, linked with the sanitized object libraries only (a source the
# tests reach and the lists miss shows as an undefined reference), one CTest entry.
function(quor_ubsan_tests target folder)
  cmake_parse_arguments(A "" "" "OBJECTS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT _src OR NOT QUOR_HAS_UBSAN)
    return()
  endif()
  set(_objects)
  foreach(_lib IN LISTS A_OBJECTS)
    list(APPEND _objects $<TARGET_OBJECTS:${_lib}>)
  endforeach()
  add_executable(${target} ${_src} ${_objects})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${QUOR_UBSAN_COMPILE_FLAGS})
  target_include_directories(${target} PRIVATE ${QUOR_TEST_GENERATED_DIR})
  target_link_options(${target} PRIVATE ${QUOR_UBSAN_FLAGS})
  target_link_libraries(${target} PRIVATE nlohmann_json::nlohmann_json GTest::gtest GTest::gtest_main GTest::gmock)
  quor_use_unity(${target} ${QUOR_UNITY_TEST_BATCH})
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
