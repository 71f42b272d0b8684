# Helpers that keep the folder CMakeLists short: a folder is one library made of
# its *.cpp files, with its tests in tests/*.cpp.

# trz_library(<name> [DEPS libs...] [TEST_DEPS libs...] [TEST_SHARDS <n>])
function(trz_library name)
  cmake_parse_arguments(ARG "" "TEST_SHARDS" "DEPS;TEST_DEPS" ${ARGN})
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
  trz_tests(${name} SHARDS "${ARG_TEST_SHARDS}" DEPS ${name} ${ARG_TEST_DEPS})
endfunction()

# trz_tests(<name> DEPS libs... [FOLDER <folder>] [SHARDS <n> | SHARD_PLAN <file>]): one test program from
# <folder>/*.cpp (tests/ when no folder is given), registered with trz_register_tests. A program of
# another folder works and writes in a binary folder of its own, so that it runs beside
# the folder's other test program without sharing a file.
function(trz_tests name)
  cmake_parse_arguments(ARG "" "FOLDER;SHARDS;SHARD_PLAN" "DEPS" ${ARGN})
  if(ARG_FOLDER)
    set(work "${CMAKE_CURRENT_BINARY_DIR}/${ARG_FOLDER}")
  else()
    set(ARG_FOLDER tests)
    set(work "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  file(GLOB test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp")
  if(NOT test_sources)
    return()
  endif()
  file(MAKE_DIRECTORY "${work}")
  add_executable(${name}_tests ${test_sources})
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE
    TRZ_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TRZ_BINARY_DIR="${CMAKE_BINARY_DIR}"
    TRZ_INSTALL_DIR="${TRZ_INSTALL_DIR}"
    TRZ_TEST_TMP="${work}/test-tmp")
  trz_register_tests(${name}_tests WORKING_DIRECTORY "${work}" SHARDS "${ARG_SHARDS}"
    SHARD_PLAN "${ARG_SHARD_PLAN}")
endfunction()

# trz_shard_filters(<plan file> <result variable>): one gtest filter per shard of a
# plan (see trz_register_tests). The last shard's filter excludes every case the other
# shards run.
function(trz_shard_filters plan result)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${plan}")
  file(STRINGS "${plan}" lines)
  set(last 0)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^([0-9]+)[ \t]+([^ \t]+)")
      message(FATAL_ERROR "${plan}: a line is not \"<shard> <Suite.Case> [seconds]\": ${line}")
    endif()
    set(shard ${CMAKE_MATCH_1})
    list(APPEND cases_${shard} "${CMAKE_MATCH_2}")
    if(shard GREATER last)
      set(last ${shard})
    endif()
  endforeach()
  if(last LESS 2)
    message(FATAL_ERROR "${plan}: a plan needs at least two shards")
  endif()
  set(filters "")
  set(others "")
  math(EXPR before_last "${last} - 1")
  foreach(shard RANGE 1 ${before_last})
    if(NOT cases_${shard})
      message(FATAL_ERROR "${plan}: shard ${shard} has no case")
    endif()
    list(JOIN cases_${shard} ":" filter)
    list(APPEND filters "${filter}")
    list(APPEND others ${cases_${shard}})
  endforeach()
  list(JOIN others ":" excluded)
  list(APPEND filters "*-${excluded}")
  set(${result} "${filters}" PARENT_SCOPE)
endfunction()

# trz_register_tests(<test program> [WORKING_DIRECTORY <folder>] [SHARDS <n>]): ctest runs the whole
# program in one process (in the folder given, else the current binary folder), in
# shuffled order, as the game runs one game after another: a case that relies on
# globals left by an earlier one, or leaves some behind that break a later one, fails
# here. One process per program keeps the sanitizers' start-up and the fixtures'
# installations to one per program, which is most of the time a run per case costs.
# With TRZ_TEST_EACH_CASE on, each case also runs in a process of its own (ctest -R
# picks single cases then).
option(TRZ_TEST_EACH_CASE "Also run every test case in a process of its own" OFF)
#
# SHARDS <n> splits a long program's cases into n processes that ctest runs side by side
# (each shard whole and shuffled, each case in exactly one shard); scripts/test-seeds
# still runs the program whole.
# SHARD_PLAN <file> splits them by measured time instead: each line of the file names a
# shard and a case ("<shard> <Suite.Case> <seconds>", # starts a comment). Shards 1 to
# n - 1 run the cases the plan gives them; the last shard runs its own and every case the
# plan does not name, so a new case always runs. scripts/balance-shards writes the plan
# from a timed run.
function(trz_register_tests target)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY;SHARDS;SHARD_PLAN" "" ${ARGN})
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  set(environment "QT_QPA_PLATFORM=offscreen;UBSAN_OPTIONS=print_stacktrace=1")
  if(ARG_SHARD_PLAN)
    trz_shard_filters("${ARG_SHARD_PLAN}" filters)
    list(LENGTH filters count)
    set(whole_runs "")
    set(index 0)
    foreach(filter IN LISTS filters)
      math(EXPR index "${index} + 1")
      set(name ${target}.shard_${index}_of_${count}_shuffled)
      add_test(NAME ${name}
        COMMAND ${target} --gtest_shuffle --gtest_brief=1 "--gtest_filter=${filter}"
        WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}")
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${environment}"
        TIMEOUT 1800)
      list(APPEND whole_runs ${name})
    endforeach()
  elseif(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${target}.whole_shuffled
      COMMAND ${target} --gtest_shuffle --gtest_brief=1
      WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}")
    set_tests_properties(${target}.whole_shuffled PROPERTIES
      ENVIRONMENT "${environment}"
      TIMEOUT 1800)
    set(whole_runs ${target}.whole_shuffled)
  else()
    set(whole_runs "")
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(index RANGE ${last})
      math(EXPR number "${index} + 1")
      set(name ${target}.shard_${number}_of_${ARG_SHARDS}_shuffled)
      add_test(NAME ${name}
        COMMAND ${target} --gtest_shuffle --gtest_brief=1
        WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}")
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}"
        TIMEOUT 1800)
      list(APPEND whole_runs ${name})
    endforeach()
  endif()
  if(TRZ_TEST_EACH_CASE)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}"
      PROPERTIES ENVIRONMENT "${environment}")
    # Every process has scratch folders of its own: the whole runs and the single cases
    # go side by side.
  endif()
endfunction()

# trz_program(<target> [DEPS libs...]): a program from main.cpp, placed in the
# generated installation folder beside the data it reads.
function(trz_program name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TRZ_INSTALL_DIR}")
endfunction()
