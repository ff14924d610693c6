# Helpers shared by every folder of the suite: warnings, programs, module tests, golden cases.

# The folder of the helpers that module tests include ("Test_Support.h": standard output capture,
# typed input, scratch files).
set(TESTBED_TEST_SUPPORT_DIR ${PROJECT_SOURCE_DIR}/test_support)

# Puts the suite's warning flags on one target: -Wall -Wextra -Wpedantic where the compiler takes
# them (GCC, Clang and the compilers that mimic them), /W4 for MSVC.
function(testbed_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
    if(TESTBED_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(TESTBED_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()

# add_testbed_library(<name> SOURCES ... [LIBRARIES ...])
# A static library of a folder's modules, so the program and its tests compile them once.
function(add_testbed_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC io_utility observe ${ARG_LIBRARIES})
  testbed_warnings(${name})
endfunction()

# add_testbed_program(<Name> SOURCES ... [LIBRARIES ...] [HOOK_BASE <path>])
# One of the suite's executables: lands in build/bin, belongs to the target `programs`, is
# installed, and runs every golden case found in the folder's tests/golden/. Its state reports and
# its Explore driver are found by name: <HOOK_BASE>_States.cpp, which its observed build compiles,
# and <HOOK_BASE>_Explore.cpp, which explore/ builds; HOOK_BASE is <folder>/<Name> unless given
# (the two list programs share list_layer/ListBed), and the target's property TESTBED_HOOK_BASE
# keeps it.
function(add_testbed_program name)
  cmake_parse_arguments(ARG "" "HOOK_BASE" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_HOOK_BASE)
    set(ARG_HOOK_BASE ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE io_utility observe ${ARG_LIBRARIES})
  set_target_properties(${name} PROPERTIES TESTBED_HOOK_BASE ${ARG_HOOK_BASE})
  # The observed build reports the program's whole structure at its printed steps.
  if(TESTBED_OBSERVE AND EXISTS ${ARG_HOOK_BASE}_States.cpp)
    target_sources(${name} PRIVATE ${ARG_HOOK_BASE}_States.cpp)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  testbed_warnings(${name})
  add_dependencies(programs ${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  add_golden_cases(${name} ${CMAKE_CURRENT_SOURCE_DIR}/tests/golden)
endfunction()

# add_module_tests(<name> SOURCES ... [LIBRARIES ...])
# One GoogleTest executable per folder; CTest lists each test by name (a stable one: give a
# parameterised suite a name generator, or its cases are numbered). Tests may include the
# helpers in TESTBED_TEST_SUPPORT_DIR.
function(add_module_tests name)
  if(NOT TESTBED_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
                                             ${TESTBED_TEST_SUPPORT_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  testbed_warnings(${name})
  # NO_PRETTY_VALUES: a parameterised case keeps GoogleTest's own name (Files/UploadTest.LoadsTheRecordsAfterTheHeader/empty),
  # without the printed parameter, which may hold addresses or raw bytes that change from run to
  # run and build to build.
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} NO_PRETTY_VALUES
                       DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# add_golden_cases(<program target> <cases folder>)
# Every sub-folder of the cases folder is one case, run by tools/run_golden_case.sh. A case folder
# holding a file named large gets the label large as well, and make memcheck leaves it out.
function(add_golden_cases program cases_dir)
  if(NOT TESTBED_TESTS OR NOT IS_DIRECTORY ${cases_dir})
    return()
  endif()
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${cases_dir}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry})
      get_filename_component(case_name ${entry} NAME)
      add_test(NAME golden.${program}.${case_name}
               COMMAND bash ${PROJECT_SOURCE_DIR}/tools/run_golden_case.sh
                       $<TARGET_FILE:${program}> ${entry})
      set(labels golden)
      if(EXISTS ${entry}/large)  # a case too slow for valgrind says why in this file
        list(APPEND labels large)
      endif()
      set_tests_properties(golden.${program}.${case_name} PROPERTIES LABELS "${labels}" TIMEOUT 1000)
    endif()
  endforeach()
endfunction()
