# Run at build time by wb_tests: lists the GoogleTest suites of a test program and writes one
# CTest test per suite, or per BATCH suites of a program whose suites are short. A suite runs in
# one process, as GoogleTest runs it; a process per test would spend most of the run starting
# sanitized programs.
#   -D PROGRAM=<test program> -D NAME=<target name> -D OUT=<ctest file> -D LONG=<ON|OFF>
#   -D BATCH=<suites per test, 0: one> -D WORKDIR=<working folder>
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}" TIMEOUT 60
  OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with a dot, before an optional comment.
  if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT suite MATCHES "^DISABLED_")
      list(APPEND suites "${suite}")
    endif()
  endif()
endforeach()

if(LONG OR NOT BATCH GREATER 0)
  set(BATCH 1)
endif()
set(script "")
list(LENGTH suites count)
set(first 0)
while(first LESS count)
  list(SUBLIST suites ${first} ${BATCH} batch)
  list(GET batch 0 name)
  list(LENGTH batch size)
  if(size GREATER 1)
    list(GET batch -1 last)
    set(name "${name}..${last}")
  endif()
  list(TRANSFORM batch APPEND ".*")
  list(JOIN batch ":" filter)
  # No skip pattern: a suite whose only test fails also prints "[  PASSED  ] 0 tests", and a
  # pattern that matches it would hide the failure. A suite of skipped tests counts as passed.
  string(APPEND script
    "add_test([==[${NAME}:${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${NAME}:${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]")
  # A fresh build folder has no timings of earlier runs: CTest would start the long suites
  # last, where they hold up the end of a parallel run.
  if(LONG)
    string(APPEND script " COST 1000")
  endif()
  string(APPEND script ")\n")
  math(EXPR first "${first} + ${BATCH}")
endwhile()
file(WRITE "${OUT}" "${script}")
