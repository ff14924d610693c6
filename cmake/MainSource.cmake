# How tests and fuzz targets reuse a program's main source: one mechanism for every program.
#
# add_main_library(<target> <Program> [LIBRARIES ...])
# Compiles the folder's <Program>_Main.cpp once more, as the static library <target>, with its
# main renamed <Program>_main. A test or fuzz target links <target> and includes <Program>_Main.h,
# which declares <Program>_main and the other functions of the main source that code outside it
# may call (its loader, its named steps); every other function of a main source is static. The
# program itself is built from the same source untouched, main and all. LIBRARIES are what the
# program links besides the I/O utility library.
function(add_main_library target program)
  cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
  add_library(${target} STATIC EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/${program}_Main.cpp)
  # Only this library's own compilation sees the rename; its users link the renamed symbol.
  target_compile_definitions(${target} PRIVATE main=${program}_main)
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC io_utility observe ${ARG_LIBRARIES})
  testbed_warnings(${target})
endfunction()
