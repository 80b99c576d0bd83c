# Shared settings of every target of the client.
add_library(wb_options INTERFACE)
target_compile_options(wb_options INTERFACE
  -Wall -Wextra
  # Sources are UTF-8; the texts the system shows are GBK byte strings at run time.
  -finput-charset=UTF-8 -fexec-charset=GBK)
target_include_directories(wb_options INTERFACE "${CMAKE_SOURCE_DIR}")
if(WB_SANITIZE)
  target_compile_options(wb_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(wb_options INTERFACE -fsanitize=address,undefined)
endif()

# wb_library(NAME SOURCES... DEPS ...): one static library per folder.
function(wb_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC wb_options ${ARG_DEPS})
endfunction()

# wb_tests(NAME [SERIAL] SOURCES... DEPS ...): one GoogleTest executable per folder. SERIAL runs
# its tests alone, for end-to-end runs of the real program whose pacing a loaded machine upsets.
function(wb_tests name)
  if(NOT WB_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()  # a folder without tests yet
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE wb_options wb_testsupport ${ARG_DEPS} GTest::gtest_main)
  if(ARG_SERIAL)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES RUN_SERIAL TRUE)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
