# One static library per folder: every .cpp beside the CMakeLists.txt, tests excluded.
function(ov_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()

# A precompiled header of the test programs, made once by a target of its own: GoogleTest's, and
# the further headers given, compiled with the libraries given.
function(ov_test_pch name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  if(TARGET ${name})
    return()
  endif()
  set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE GTest::gtest ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -fPIC)
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> ${ARG_HEADERS})
endfunction()

# A target's test sources compiled as those of a test program with the main given. Every test
# source includes GoogleTest, whose header costs seconds a file to compile; one precompiled copy
# serves all test programs. It is valid only where the code model matches: Qt asks for -fPIC, so
# every test program compiles with it. The widget test programs' copy also declares how a QString
# prints (the main's library defines it): every source of the program must see it, or the linker
# keeps either of two printings.
function(ov_test_sources_compile name main)
  if(main STREQUAL "ov_ui_testmain")
    set(pch ov_ui_test_pch)
    ov_test_pch(${pch} HEADERS ${PROJECT_SOURCE_DIR}/platform/ui/testing/TextPrinter.h LIBS Qt6::Core)
  else()
    set(pch ov_test_pch)
    ov_test_pch(${pch})
  endif()
  target_precompile_headers(${name} REUSE_FROM ${pch})
  target_compile_options(${name} PRIVATE -fPIC)
  if(OV_UNITY)
    # In a unity batch every test source counts as a header, and GCC would warn about each
    # fixture in an anonymous namespace; the libraries keep the warning for real headers.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# The tests/ folder beside a library becomes one GoogleTest program run by ctest; SOURCES names
# the program's sources in its place. MAIN names a library holding the program's main() in place
# of GoogleTest's own. LONG_RUNNING marks a program whose tests mostly wait on simulated
# instruments and screens: ctest -j starts its suites first, so that none of them is left to run
# on alone at the end of a fresh build's run, which has no timings of an earlier one. OWN_SUITES
# is a regular expression of the suites that get no entry here: those the folder runs with other
# arguments through entries of its own (ov_test_entry).
function(ov_tests name)
  if(NOT OV_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "LONG_RUNNING" "MAIN;OWN_SUITES" "LIBS;SOURCES" ${ARGN})
  if(NOT ARG_MAIN)
    set(ARG_MAIN GTest::gtest_main)
  endif()
  set(sources ${ARG_SOURCES})
  if(NOT sources)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest ${ARG_MAIN})
  ov_test_sources_compile(${name} ${ARG_MAIN})
  if(OV_SANITIZE)
    # A position-independent test program carries about two million relocations (mostly the
    # sanitizers' records of their checks), applied at every start; the suite starts it once a suite.
    target_link_options(${name} PRIVATE -no-pie)
  endif()
  set(run_environment)
  if(OV_TSAN)
    set(run_environment "${OV_TSAN_OPTIONS}")
  endif()
  ov_test_suites_register(${name} "${run_environment}" ${ARG_LONG_RUNNING} "${ARG_OWN_SUITES}")
endfunction()

# Test cases that several widget test programs run alike, compiled once into an object library
# that each program links (LIBS of ov_tests): every .cpp of the folder.
function(ov_test_cases name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  ov_test_sources_compile(${name} ov_ui_testmain)
endfunction()

# A ctest entry of its own for a program of ov_tests, run with the arguments given (a filter of
# the suites it runs, the offscreen platform of several screens) in the environment its suites
# get.
function(ov_test_entry name program)
  if(NOT OV_TESTS)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${program} ${ARGN} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  if(OV_TSAN)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${OV_TSAN_OPTIONS}")
  endif()
endfunction()

# The program's suites of the main window under a window manager, one entry per window manager
# and screen: a large one, a laptop's at 150 %, and the one given, smaller than the family's screen.
# The roads beside a plain window run on the large screen and the laptop's, but not there under
# fluxbox, which after a pager's move makes a plain window taller than the screen and the main
# window, whose hints differ, less tall. The suite of two monitors runs on a wide one with a
# shorter, narrower one to its right, their tops aligned; its cases of a dock also with their
# bottoms aligned, where a work area cut for the dock cuts the wide monitor far down, with the
# shorter one to the wide one's left, and below it.
function(ov_window_manager_entries name program small_screen)
  foreach(manager openbox xfwm4 icewm metacity fluxbox)
    ov_test_entry(${name}:TwoMonitors/${manager} bash
      ${PROJECT_SOURCE_DIR}/scripts/tests/window-manager-test.sh ${manager} 1920x1080+1280x800
      $<TARGET_FILE:${program}> --gtest_filter=TwoMonitors.*)
    foreach(layout BottomAligned:bottom Left:left Below:below)
      string(REPLACE ":" ";" layout ${layout})
      list(GET layout 0 entry)
      list(GET layout 1 argument)
      ov_test_entry(${name}:TwoMonitors${entry}/${manager} bash
        ${PROJECT_SOURCE_DIR}/scripts/tests/window-manager-test.sh ${manager} 1920x1080+1280x800,${argument}
        $<TARGET_FILE:${program}> --gtest_filter=TwoMonitors.*Dock*)
    endforeach()
    foreach(screen 1920x1080 1366x768@1.5 ${small_screen})
      set(filter *WindowManager*)
      if(screen STREQUAL "${small_screen}" OR (manager STREQUAL fluxbox AND NOT screen STREQUAL 1920x1080))
        set(filter *WindowManager*:-*WindowManagerRoads*)
      endif()
      ov_test_entry(${name}:WindowManagerFit/${manager}/${screen} bash
        ${PROJECT_SOURCE_DIR}/scripts/tests/window-manager-test.sh ${manager} ${screen}
        $<TARGET_FILE:${program}> --gtest_filter=${filter})
    endforeach()
  endforeach()
endfunction()

# One ctest test per GoogleTest suite of the program, listed each time the program is built.
function(ov_test_suites_register name environment long_running own_suites)
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS ${suites_file}
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D WORKDIR=${CMAKE_CURRENT_BINARY_DIR}
            -D OUTPUT=${suites_file} "-D ENVIRONMENT=${environment}" -D TIMEOUT=60
            -D LONG_RUNNING=${long_running} "-D OWN_SUITES=${own_suites}"
            -P ${PROJECT_SOURCE_DIR}/cmake/OvTestSuitesList.cmake
    VERBATIM)
  file(WRITE ${include_file}
    "if(EXISTS [==[${suites_file}]==])\n  include([==[${suites_file}]==])\nelse()\n  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# A folder's fuzz/ sources become one libFuzzer program each; built only with OV_FUZZ (clang).
function(ov_fuzz_targets)
  if(NOT OV_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  endforeach()
endfunction()
