# Window tests: GoogleTest executables that open real windows run on a virtual X display of their own
# (scripts/run-on-own-display.sh: the server picks a free display itself), so they never need to run alone and
# run side by side with the rest of CTest's entries.
find_program(QUOR_XVFB Xvfb)

# quor_window_tests(<name> SCREEN <width>x<height>x<depth> [SHARDS <n>] [COST <seconds>] [ENVIRONMENT vars...]
#                   [UNSET vars...] [PROPERTIES props...] COMMAND <program> [arguments...])
# One CTest entry <name>, or with SHARDS n > 1 the entries <name>_1 .. <name>_n over the same executable:
# GoogleTest deals its tests out in turn (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), so a new test joins a shard on
# its own. COST, the seconds the whole run takes (split evenly over the shards), makes `ctest -j` start the
# entries before shorter ones when it has no timings of its own yet. UNSET names variables taken out of the
# environment. Without Xvfb nothing is registered; the caller's `QUOR_XVFB` check says so.
function(quor_window_tests name)
  cmake_parse_arguments(A "" "SCREEN;SHARDS;COST" "ENVIRONMENT;UNSET;PROPERTIES;COMMAND" ${ARGN})
  if(NOT QUOR_XVFB)
    return()
  endif()
  if(NOT A_SCREEN OR NOT A_COMMAND)
    message(FATAL_ERROR "quor_window_tests(${name}): give SCREEN and COMMAND")
  endif()
  if(NOT A_SHARDS)
    set(A_SHARDS 1)
  endif()
  set(_unset "")
  foreach(_var IN LISTS A_UNSET)
    list(APPEND _unset "${_var}=unset:")
  endforeach()
  set(_entries "")
  foreach(_index RANGE 1 ${A_SHARDS})
    if(A_SHARDS EQUAL 1)
      set(_entry ${name})
      set(_env ${A_ENVIRONMENT})
    else()
      set(_entry ${name}_${_index})
      math(EXPR _shard "${_index} - 1")
      set(_env ${A_ENVIRONMENT} GTEST_TOTAL_SHARDS=${A_SHARDS} GTEST_SHARD_INDEX=${_shard})
    endif()
    add_test(NAME ${_entry} COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/run-on-own-display.sh ${A_SCREEN} ${A_COMMAND})
    set_tests_properties(${_entry} PROPERTIES ENVIRONMENT "${_env}")
    if(_unset)
      set_tests_properties(${_entry} PROPERTIES ENVIRONMENT_MODIFICATION "${_unset}")
    endif()
    if(A_COST)
      math(EXPR _cost "${A_COST} / ${A_SHARDS}")
      set_tests_properties(${_entry} PROPERTIES COST ${_cost})
    endif()
    if(A_PROPERTIES)
      set_tests_properties(${_entry} PROPERTIES ${A_PROPERTIES})
    endif()
  endforeach()
endfunction()
