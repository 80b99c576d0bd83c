# Shared settings of every target of the client.
add_library(wb_options INTERFACE)
target_compile_options(wb_options INTERFACE
  -Wall -Wextra
  # Sources are UTF-8; the texts the system shows are GBK byte strings at run time.
  -finput-charset=UTF-8 -fexec-charset=GBK)
target_include_directories(wb_options INTERFACE "${CMAKE_SOURCE_DIR}")
if(WB_SANITIZE)
  # GCC's undefined group leaves out a double converted to an integer out of its range.
  set(wb_sanitizers -fsanitize=address,undefined,float-cast-overflow)
  target_compile_options(wb_options INTERFACE
    ${wb_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(wb_options INTERFACE ${wb_sanitizers})
  # The sanitized build is the test build, never shipped: its programs load at a fixed address.
  # A position-independent test program applies millions of relocations at every start (about
  # half its start-up CPU), and CTest starts one for each suite.
  target_link_options(wb_options INTERFACE -no-pie)
endif()

# LLVM's linker links the large sanitized test programs in half the time of the default one.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld WB_HAVE_LLD)
if(WB_HAVE_LLD)
  target_link_options(wb_options INTERFACE -fuse-ld=lld)
endif()

# Unity builds (the test script's build): each target compiles its sources in batches of
# WB_UNITY_BATCH files in file-name order, one translation unit per batch. A file's own names
# (anonymous namespace, static) must therefore be unique within its folder; see
# docs/architecture.md. The batch files include the sources by their path from the source root,
# so that the compiled text (file names in assertions included) is the same in every clone and
# the compiler cache serves a fresh clone. Sources with options of their own compile alone.
option(WB_UNITY "Compile each target's sources in batches" OFF)
set(WB_UNITY_BATCH 16 CACHE STRING "Sources per unity batch")

function(wb_target_settings name)
  if(WB_UNITY)
    # Deferred to the end of the folder's CMakeLists, after its per-file options are set.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL wb_unity_batches ${name})")
  endif()
endfunction()

function(wb_unity_batches name)
  get_target_property(sources ${name} SOURCES)
  set(batched "")
  set(kept "")
  foreach(source IN LISTS sources)
    get_source_file_property(options "${source}" COMPILE_OPTIONS)
    get_source_file_property(definitions "${source}" COMPILE_DEFINITIONS)
    get_filename_component(path "${source}" ABSOLUTE)
    if(options OR definitions OR NOT path MATCHES "\\.cpp$")
      list(APPEND kept "${source}")
    else()
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
      list(APPEND batched "${relative}")
    endif()
  endforeach()
  list(SORT batched)
  list(LENGTH batched count)
  set(size ${WB_UNITY_BATCH})
  if(size LESS_EQUAL 0)
    set(size ${count})  # 0: the whole folder in one unit, which shows every name collision at once
  endif()
  set(unity_sources "")
  set(first 0)
  while(first LESS count)
    list(SUBLIST batched ${first} ${size} batch)
    set(text "// Generated: a unity batch of ${name}.\n")
    foreach(file IN LISTS batch)
      string(APPEND text "#include \"${file}\"\n")
    endforeach()
    math(EXPR index "${first} / ${size}")
    set(unity "${CMAKE_CURRENT_BINARY_DIR}/${name}_unity/batch_${index}.cpp")
    set(old "")
    if(EXISTS "${unity}")
      file(READ "${unity}" old)
    endif()
    if(NOT old STREQUAL text)
      file(WRITE "${unity}" "${text}")  # rewritten only when it changes, to keep builds incremental
    endif()
    list(APPEND unity_sources "${unity}")
    math(EXPR first "${first} + ${size}")
  endwhile()
  set_property(TARGET ${name} PROPERTY SOURCES ${kept} ${unity_sources})
endfunction()

# wb_test_path(TARGET NAME PATH): NAME becomes, in TARGET's sources, an expression giving PATH
# at run time, found from the test program's own folder. The compiled text is the same in every
# clone, so the compiler cache serves a fresh clone; an absolute path would differ.
function(wb_test_path target name path)
  get_target_property(folder ${target} BINARY_DIR)
  file(RELATIVE_PATH relative "${folder}" "${path}")
  target_compile_definitions(${target} PRIVATE
    "${name}=(std::filesystem::read_symlink(\"/proc/self/exe\").parent_path()/\"${relative}\").string()")
endfunction()

# wb_library(NAME SOURCES... DEPS ...): one static library per folder.
function(wb_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC wb_options ${ARG_DEPS})
  wb_target_settings(${name})
endfunction()

# Suites a CTest test runs in one process (0: one test per suite). A sanitized test program
# spends about a second starting and checking for leaks at its end, more than most suites take:
# the test script runs the short suites in batches; a developer's build keeps a test per suite,
# which `ctest -R <suite>` finds.
set(WB_SUITE_BATCH 0 CACHE STRING "GoogleTest suites per CTest test of the short test programs")

# wb_tests(NAME [LONG] SOURCES... DEPS ...): one GoogleTest executable per folder, one CTest
# test per GoogleTest suite, or per WB_SUITE_BATCH suites (listed after each build). LONG: its
# suites run long (end-to-end runs of the real program), so CTest starts them first, one test
# per suite.
function(wb_tests name)
  if(NOT WB_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "LONG" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()  # a folder without tests yet
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE wb_options wb_testsupport ${ARG_DEPS} GTest::gtest_main)
  wb_target_settings(${name})

  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "PROGRAM=$<TARGET_FILE:${name}>" -D "NAME=${name}"
            -D "OUT=${suites}" -D "LONG=${ARG_LONG}" -D "BATCH=${WB_SUITE_BATCH}"
            -D "WORKDIR=${CMAKE_CURRENT_BINARY_DIR}"
            -P "${PROJECT_SOURCE_DIR}/cmake/WbSuiteTests.cmake"
    BYPRODUCTS "${suites}" VERBATIM)
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(WRITE "${include}"
    "if(EXISTS [==[${suites}]==])\n  include([==[${suites}]==])\n"
    "else()\n  add_test([==[${name}_NOT_BUILT]==] [==[${name}_NOT_BUILT]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()

# wb_tier(NAME DEPS ... [FIXTURES ...] [LONG]): a tier is a top folder. Each of its folders that
# holds sources is a library of its own (an object library named for its path, world/men/followers
# becomes world_men_followers); the tier's static library NAME gathers them, so folders of one
# tier may call each other while the tiers stay ordered. The tests of every folder
# (<folder>/tests/*_test.cpp) build into one program NAME_tests; the helpers at the tier's own
# tests/ become the library NAME_fixtures, which the tests of higher tiers may link (FIXTURES).
# PRIVATE_DEPS: libraries the tier's sources compile and link against but do not pass on.
function(wb_tier name)
  cmake_parse_arguments(ARG "LONG" "" "DEPS;PRIVATE_DEPS;FIXTURES;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp)
  set(folders "")
  set(tests "")
  foreach(source IN LISTS all_sources)
    if(source MATCHES "(^|/)tests/")
      if(source MATCHES "_test\\.cpp$")
        list(APPEND tests "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
      endif()
      continue()
    endif()
    if(source IN_LIST ARG_EXCLUDE)
      continue()
    endif()
    get_filename_component(folder "${source}" DIRECTORY)
    if(folder STREQUAL "")
      set(folder ".")
    endif()
    list(APPEND folders "${folder}")
    string(MAKE_C_IDENTIFIER "sources_${folder}" var)
    list(APPEND ${var} "${source}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  add_library(${name} STATIC)
  target_link_libraries(${name} PUBLIC wb_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  foreach(folder IN LISTS folders)
    string(MAKE_C_IDENTIFIER "sources_${folder}" var)
    if(folder STREQUAL ".")
      set(part ${name}_folder)
    else()
      string(MAKE_C_IDENTIFIER "${name}_${folder}" part)
    endif()
    add_library(${part} OBJECT ${${var}})
    target_link_libraries(${part} PUBLIC wb_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${part}>)
    wb_target_settings(${part})
  endforeach()

  if(NOT WB_TESTS)
    return()
  endif()
  file(GLOB fixture_sources CONFIGURE_DEPENDS tests/*.cpp)
  list(FILTER fixture_sources EXCLUDE REGEX "_test\\.cpp$")
  set(fixtures ${ARG_FIXTURES})
  if(fixture_sources)
    add_library(${name}_fixtures STATIC ${fixture_sources})
    target_link_libraries(${name}_fixtures PUBLIC wb_options wb_testsupport ${name} GTest::gtest)
    wb_target_settings(${name}_fixtures)
    list(APPEND fixtures ${name}_fixtures)
  endif()
  if(ARG_LONG)
    wb_tests(${name}_tests LONG SOURCES ${tests} DEPS ${name} ${fixtures})
  else()
    wb_tests(${name}_tests SOURCES ${tests} DEPS ${name} ${fixtures})
  endif()
endfunction()
