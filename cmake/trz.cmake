# Helpers that keep the folder CMakeLists short: a folder is one library made of
# its *.cpp files, with its tests in tests/*.cpp.

# trz_library(<name> [DEPS libs...] [TEST_DEPS libs...])
function(trz_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  trz_tests(${name} DEPS ${name} ${ARG_TEST_DEPS})
endfunction()

# trz_tests(<name> DEPS libs...): one test program from tests/*.cpp, each test case
# run by ctest in its own process so that module-level state starts fresh.
function(trz_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(NOT test_sources)
    return()
  endif()
  add_executable(${name}_tests ${test_sources})
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE
    TRZ_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TRZ_BINARY_DIR="${CMAKE_BINARY_DIR}"
    TRZ_INSTALL_DIR="${TRZ_INSTALL_DIR}"
    TRZ_TEST_TMP="${CMAKE_CURRENT_BINARY_DIR}/test-tmp")
  gtest_discover_tests(${name}_tests
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  trz_whole_run(${name}_tests)
endfunction()

# trz_whole_run(<test program>): one more ctest test that runs the whole program in
# one process, in shuffled order, as the game runs one game after another: a test
# that relies on globals left by an earlier one fails here.
function(trz_whole_run target)
  add_test(NAME ${target}.whole_shuffled
    COMMAND ${target} --gtest_shuffle --gtest_brief=1
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  set_tests_properties(${target}.whole_shuffled PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1"
    TIMEOUT 1800
    # The cases use the same folders when ctest runs them one by one, so the whole run
    # must not overlap them.
    RUN_SERIAL TRUE)
endfunction()

# trz_program(<target> [DEPS libs...]): a program from main.cpp, placed in the
# generated installation folder beside the data it reads.
function(trz_program name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TRZ_INSTALL_DIR}")
endfunction()
