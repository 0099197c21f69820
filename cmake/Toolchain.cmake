# Language level, warnings, sanitizers and the tools that make builds fast.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")

# The same seed and touches must give the same run, bit for bit, so nothing may be contracted.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports overlapping copies inside std::string's operator+ that cannot happen.
  add_compile_options(-Wno-restrict)
endif()

option(TIB_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TIB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # The sanitizers' runtime is a shared library, and sees only the hooks that a program exports.
  add_link_options(LINKER:--export-dynamic-symbol=__lsan_default_suppressions
                   LINKER:--export-dynamic-symbol=__lsan_default_options
                   LINKER:--export-dynamic-symbol=__asan_default_options)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Each segment starts on a page of its own: packed tightly, this linker can leave the read-only-after-
  # relocation part sharing a page that the loader then fails to protect, at some code sizes only.
  add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()

# Symbols are bound once at the start, not again in every forked copy that the playtest driver makes.
add_link_options(LINKER:-z,now)
