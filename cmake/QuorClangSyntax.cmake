# The fuzz build compiles with clang; the test build with g++. So that code clang refuses fails in CI where it is
# written, CTest reads every fuzz target (fuzz/CMakeLists.txt's list) and every project library it links, directly
# or through others, with clang++ -fsyntax-only: one test per target, quor_clang_syntax_<target>, each taking the
# target's compile commands from compile_commands.json (scripts/clang-syntax-check.py; skipped without clang++).
# Fuzz targets built from the same sources (the reader table's, the studio readers') are read once.

# Appends to the variable `out` the project targets `target` links, directly or through others.
function(_quor_linked_targets target out)
  set(_seen ${${out}})
  set(_queue ${target})
  while(_queue)
    list(POP_FRONT _queue _t)
    if(NOT TARGET ${_t} OR _t IN_LIST _seen)
      continue()
    endif()
    get_target_property(_imported ${_t} IMPORTED)
    if(_imported)
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_type ${_t} TYPE)
    set(_links "")
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_direct ${_t} LINK_LIBRARIES)
      if(_direct)
        list(APPEND _links ${_direct})
      endif()
    endif()
    get_target_property(_interface ${_t} INTERFACE_LINK_LIBRARIES)
    if(_interface)
      list(APPEND _links ${_interface})
    endif()
    foreach(_link IN LISTS _links)
      # A static library's private dependencies come as $<LINK_ONLY:...>; entries of another folder's calls
      # are marked with ::@(...).
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _link "${_link}")
      if(NOT _link MATCHES "^::@" AND TARGET ${_link})
        list(APPEND _queue ${_link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

function(quor_clang_syntax_tests)
  get_property(_fuzz GLOBAL PROPERTY QUOR_FUZZ_TARGETS)
  set(_targets "")
  set(_read_sources "")
  foreach(_t IN LISTS _fuzz)
    get_target_property(_sources ${_t} SOURCES)
    list(JOIN _sources "|" _key)
    if(_key IN_LIST _read_sources)
      continue()  # the same sources and libraries as a target already read, another definition naming its row
    endif()
    list(APPEND _read_sources "${_key}")
    _quor_linked_targets(${_t} _targets)
  endforeach()
  foreach(_t IN LISTS _targets)
    get_target_property(_type ${_t} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    add_test(NAME quor_clang_syntax_${_t}
             COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/clang-syntax-check.py ${CMAKE_BINARY_DIR}/compile_commands.json
                     ${_t} ${CMAKE_SOURCE_DIR})
    set_tests_properties(quor_clang_syntax_${_t} PROPERTIES SKIP_RETURN_CODE 77 LABELS clang_syntax)
  endforeach()
endfunction()
