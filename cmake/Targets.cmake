# One library for each folder, made of every source file below it.

include_directories(${CMAKE_SOURCE_DIR})

function(tib_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The standard headers are compiled once and shared by all libraries.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
set(TIB_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/empty.cpp)
set(TIB_STANDARD_HEADERS <algorithm> <array> <atomic> <cmath> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h>)
add_compile_options(-pthread)
add_library(tib_headers OBJECT ${TIB_EMPTY_SOURCE})
target_link_libraries(tib_headers PUBLIC fmt::fmt)
target_precompile_headers(tib_headers PRIVATE ${TIB_STANDARD_HEADERS})

# tib_library(<target> <folder> <link arguments>...)
function(tib_library target folder)
  tib_sources(sources ${folder})
  add_library(${target} STATIC ${sources} ${TIB_EMPTY_SOURCE})
  target_link_libraries(${target} PUBLIC fmt::fmt ${ARGN})
  target_precompile_headers(${target} REUSE_FROM tib_headers)
endfunction()

# tib_program(<target> <libraries>...): build/<target>, from this folder's main.cpp.
function(tib_program target)
  add_executable(${target} main.cpp)
  target_link_libraries(${target} PRIVATE ${ARGN} CLI11::CLI11)
  # The argument parser takes longer to optimise than all the rest.
  target_compile_options(${target} PRIVATE -O0)
endfunction()
