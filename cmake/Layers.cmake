# How every target is compiled, and the one function that declares a layer.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Contraction stays off so that single-precision rules give the same numbers on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_options(-Wno-subobject-linkage) # Raised for source files that join_folders includes.
# GCC 12 reports these inside the standard library's own strings and optionals once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)

set(EONFRONT_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")
if(EONFRONT_SANITIZERS)
  add_compile_options(-fsanitize=${EONFRONT_SANITIZERS} -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${EONFRONT_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(EONFRONT_PRECOMPILED <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/geometric.hpp>)

# Replaces a list of source files by one generated file for each of their folders, which includes them. Most of a small
# file's compile time goes into its headers, so this builds several times faster; but names in the anonymous namespaces
# of one folder must differ. Configure with -DEONFRONT_JOIN_FOLDERS=OFF to compile file by file.
option(EONFRONT_JOIN_FOLDERS "Compile each feature's folder as one file" ON)
function(join_folders list root)
  if(NOT EONFRONT_JOIN_FOLDERS)
    return()
  endif()
  foreach(source ${${list}})
    file(RELATIVE_PATH path ${root} ${source})
    get_filename_component(folder ${path} DIRECTORY)
    string(MAKE_C_IDENTIFIER ${folder} group)
    list(APPEND groups ${group})
    string(APPEND text_${group} "#include \"${path}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES groups)
  foreach(group ${groups})
    file(CONFIGURE OUTPUT ${group}.cpp CONTENT "${text_${group}}")
    list(APPEND joined ${CMAKE_CURRENT_BINARY_DIR}/${group}.cpp)
  endforeach()
  set(${list} ${joined} PARENT_SCOPE)
endfunction()

# add_layer(NAME FOLDER [JOINED] [EXCLUDE regex] LINKS ...): a static library of every source file below FOLDER.
function(add_layer name folder)
  cmake_parse_arguments(LAYER "JOINED" "EXCLUDE" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
  endif()
  if(LAYER_JOINED)
    join_folders(sources ${PROJECT_SOURCE_DIR}/src)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${LAYER_LINKS})
  target_precompile_headers(${name} PRIVATE ${EONFRONT_PRECOMPILED})
endfunction()
