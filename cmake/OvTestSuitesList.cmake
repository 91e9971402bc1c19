# Run after a test program is built: lists its tests and writes one ctest test per suite.
#
# A process per test paid sanitizer and Qt start-up four thousand times over; a process per suite
# keeps every suite apart from the others, and a failure still names its test in the output.
# Parameterised cases must carry names: "Suite.Test/3" says nothing when it fails.
#
# In: PROGRAM (the test program), WORKDIR, OUTPUT (the ctest file to write), ENVIRONMENT (a list,
# may be empty), TIMEOUT (seconds the listing may take), LONG_RUNNING (true when the program's
# suites should start before those of other programs), OWN_SUITES (a regular expression of the
# suites left to entries of their own; may be empty).

execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  TIMEOUT ${TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}\n${listing_errors}")
endif()

# gtest prints "Suite." lines, then the suite's tests indented by two spaces; either may end in a
# "# GetParam() = ..." or "# TypeParam = ..." comment.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(unnamed)
set(suite)
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    set("count_${suite}" 0)
    if(NOT suite MATCHES "^DISABLED_|/DISABLED_" AND (NOT OWN_SUITES OR NOT suite MATCHES "${OWN_SUITES}"))
      list(APPEND suites "${suite}")
    endif()
    if(suite MATCHES "/[0-9]+$")
      list(APPEND unnamed "${suite}")
    endif()
  elseif(line MATCHES "^  (.+)$")
    set(test "${CMAKE_MATCH_1}")
    math(EXPR "count_${suite}" "${count_${suite}} + 1")
    if(test MATCHES "/[0-9]+$")
      list(APPEND unnamed "${suite}.${test}")
    endif()
  endif()
endforeach()

if(unnamed)
  file(REMOVE "${OUTPUT}")
  list(JOIN unnamed "\n  " unnamed_text)
  message(FATAL_ERROR "${PROGRAM}: parameterised cases without names (give the suite a name generator):\n  ${unnamed_text}")
endif()

get_filename_component(program_name "${PROGRAM}" NAME)
set(script "")
foreach(suite IN LISTS suites)
  set(test_name "${program_name}:${suite}")
  # A suite's time grows with its tests: a minute each on a busy machine, five at the least.
  math(EXPR timeout "${count_${suite}} * 60")
  if(timeout LESS 300)
    set(timeout 300)
  endif()
  string(APPEND script "add_test([==[${test_name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n")
  string(APPEND script "set_tests_properties([==[${test_name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] TIMEOUT ${timeout}")
  if(ENVIRONMENT)
    string(APPEND script " ENVIRONMENT [==[${ENVIRONMENT}]==]")
  endif()
  if(LONG_RUNNING)
    # ctest starts the costliest first; a suite of more tests is likely to take longer.
    string(APPEND script " COST ${count_${suite}}")
  endif()
  string(APPEND script ")\n")
endforeach()
file(WRITE "${OUTPUT}" "${script}")
