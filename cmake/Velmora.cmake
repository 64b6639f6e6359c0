# Shared helpers for the project's CMake files.

# velmora_reuse_test_pch(<target>): compile <target> against the tests' precompiled headers. The file that
# gathers the target's moc output is left out: for a test it is empty, and loading the headers would cost
# more than compiling it.
function(velmora_reuse_test_pch target)
  if(TARGET velmora_test_pch)
    target_precompile_headers(${target} REUSE_FROM velmora_test_pch)
    target_compile_options(${target} PRIVATE -Winvalid-pch)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# velmora_test_shards(<program> SOURCES <files...> PER_SHARD <n> COST <c> [AREA <area>]): the program's tests run
# as CTest entries <program>.<i>, each one GoogleTest shard (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX) of about
# <n> tests: a process per test would start the sanitizer runtime and Qt a thousand times. The tests are
# counted from the TEST lines of the sources at configure time (only the number of shards depends on it:
# GoogleTest deals every test it runs to exactly one shard whatever the count). CTest starts entries of a
# higher COST first. With AREA the entries are <program>.<area>.<i> and run only the test suites the
# sources declare, so one program can hold several areas whose tests never share a process.
function(velmora_test_shards program)
  cmake_parse_arguments(S "" "PER_SHARD;COST;AREA" "SOURCES" ${ARGN})
  set(count 0)
  set(suites "")
  foreach(source ${S_SOURCES})
    get_filename_component(source ${source} ABSOLUTE)
    file(STRINGS ${source} tests REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\(")
    list(LENGTH tests n)
    math(EXPR count "${count} + ${n}")
    foreach(test ${tests})
      string(REGEX REPLACE "^[A-Z_]+\\( *([A-Za-z0-9_]+).*" "\\1" suite "${test}")
      list(APPEND suites ${suite})
    endforeach()
  endforeach()
  math(EXPR shards "(${count} + ${S_PER_SHARD} - 1) / ${S_PER_SHARD}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  set(name ${program})
  set(filter "")
  if(S_AREA)
    set(name ${program}.${S_AREA})
    list(REMOVE_DUPLICATES suites)
    # A suite's tests, its parameterized instances (<prefix>/<suite>.<test>/<n>) and its typed ones.
    set(patterns "")
    foreach(suite ${suites})
      list(APPEND patterns "${suite}.*" "${suite}/*" "*/${suite}.*" "*/${suite}/*")
    endforeach()
    list(JOIN patterns ":" patterns)
    set(filter "--gtest_filter=${patterns}")
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${name}.${i} COMMAND ${program} ${filter})
    set_tests_properties(${name}.${i} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}"
      COST ${S_COST}
      TIMEOUT 300)
  endforeach()
endfunction()

# velmora_test(NAME <name> SOURCES <files...> LIBS <targets...> [WAITS] [BY_AREA])
# One GoogleTest program per area; the shared main sets up a headless QApplication. CTest runs it in shards
# of about 40 tests. WAITS marks a program whose tests mostly wait on another process (the end-to-end runs
# of the client): a shard per two tests, so they run side by side, started before the rest (a process per
# test spent a third of a second of each on starting the program).
function(velmora_test)
  cmake_parse_arguments(T "WAITS;BY_AREA" "NAME" "SOURCES;LIBS" ${ARGN})
  set(per_shard 40)
  set(cost 1)
  if(T_WAITS)
    set(per_shard 2)
    set(cost 100)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  # Test code declares no Qt meta-objects: no moc run over it.
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests AUTOMOC OFF)
  target_link_libraries(${T_NAME} PRIVATE velmora_test_support ${T_LIBS} GTest::gtest GTest::gmock)
  velmora_reuse_test_pch(${T_NAME})
  if(NOT T_BY_AREA)  # BY_AREA: the caller adds an area's entries with velmora_test_shards(... AREA <area>)
    velmora_test_shards(${T_NAME} SOURCES ${T_SOURCES} PER_SHARD ${per_shard} COST ${cost})
  endif()
  # The shared main sets the environment (offscreen platform, dummy audio, source and build folders),
  # so a test program behaves the same under CTest and when started by hand.
endfunction()

# velmora_test_uses(<test> <targets...>): the test program runs or reads what <targets> build (programs,
# libraries, the generated art and sound). They are built before the program is linked rather than before
# it is compiled, so its compile does not wait for them. A custom target names its output in the property
# VELMORA_OUTPUT.
function(velmora_test_uses test)
  foreach(target ${ARGN})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      get_target_property(file ${target} VELMORA_OUTPUT)
      if(NOT file)
        message(FATAL_ERROR "velmora_test_uses: ${target} names no VELMORA_OUTPUT")
      endif()
    else()
      set(file $<TARGET_FILE:${target}>)
    endif()
    set_property(TARGET ${test} APPEND PROPERTY LINK_DEPENDS ${file})
  endforeach()
endfunction()

# velmora_bench(NAME <name> SOURCES <files...> LIBS <targets...>)
function(velmora_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()

# velmora_fuzz(NAME <name> SOURCES <files...> LIBS <targets...> [CORPUS <folder>])
# With clang the target is a libFuzzer program; with other compilers it is built with a small
# driver that replays the files named on its command line, so the target keeps compiling. With
# that driver and a CORPUS folder, CTest replays the corpus under the build's sanitizers.
# With clang each target adds a line "<name> TAB <corpus>" to <build>/fuzz/targets.txt, the list scripts/fuzz
# runs.
function(velmora_fuzz)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz AUTOMOC OFF)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The standard library's code the target instantiates is left without coverage, as in the libraries: the
    # linker keeps one copy of each such function, often the target's.
    set(ignorelist ${PROJECT_SOURCE_DIR}/fuzz/coverage_ignorelist.txt)
    file(MD5 ${ignorelist} digest)
    target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer -fsanitize-coverage-ignorelist=${ignorelist}
                                             -DVELMORA_FUZZ_COVERAGE_LIST=${digest})
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    if(TARGET velmora_fuzz_sanitizer_runtime)
      target_link_libraries(${F_NAME} PRIVATE velmora_fuzz_sanitizer_runtime)
    endif()
    set_property(GLOBAL APPEND PROPERTY VELMORA_FUZZ_TARGETS "${F_NAME}\t${F_CORPUS}")
  else()
    # The driver is compiled once for all targets.
    if(NOT TARGET velmora_fuzz_replay)
      add_library(velmora_fuzz_replay OBJECT ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
      set_target_properties(velmora_fuzz_replay PROPERTIES AUTOMOC OFF)
    endif()
    target_link_libraries(${F_NAME} PRIVATE velmora_fuzz_replay)
    if(F_CORPUS AND VELMORA_BUILD_TESTS)
      file(GLOB corpus CONFIGURE_DEPENDS ${F_CORPUS}/*)
      if(corpus)
        add_test(NAME fuzz_corpus_${F_NAME} COMMAND ${F_NAME} ${corpus})
        set_tests_properties(fuzz_corpus_${F_NAME} PROPERTIES TIMEOUT 120)
      endif()
    endif()
  endif()
endfunction()

# velmora_test_area(<program> [LIBS <targets...>] [USES <targets...>] [DEFINITIONS <definitions...>]):
# the calling area folder's sources join the test program <program>, which velmora_area_program makes once
# every area has been added. LIBS are linked, USES built before it links (the art, the sound),
# DEFINITIONS given to its compile.
function(velmora_test_area program)
  cmake_parse_arguments(A "" "" "LIBS;USES;DEFINITIONS" ${ARGN})
  get_property(areas GLOBAL PROPERTY VELMORA_AREAS_${program})
  if(NOT CMAKE_CURRENT_SOURCE_DIR IN_LIST areas)
    set_property(GLOBAL APPEND PROPERTY VELMORA_AREAS_${program} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set_property(GLOBAL APPEND PROPERTY VELMORA_AREA_LIBS_${program} ${A_LIBS})
  set_property(GLOBAL APPEND PROPERTY VELMORA_AREA_USES_${program} ${A_USES})
  set_property(GLOBAL APPEND PROPERTY VELMORA_AREA_DEFINITIONS_${program} ${A_DEFINITIONS})
endfunction()

# velmora_area_program(<program>): one test program from the sources of every area folder that named it.
# It compiles in a few large unity groups and links once instead of once per area. CTest runs each area
# apart, as the entries <program>.<area>.<i> (a GoogleTest filter of the suites the area's files declare,
# then shards of about 40 tests), so that the areas run side by side. Every test starts from the session
# reset, whatever ran before it in its process.
function(velmora_area_program program)
  get_property(areas GLOBAL PROPERTY VELMORA_AREAS_${program})
  get_property(libs GLOBAL PROPERTY VELMORA_AREA_LIBS_${program})
  get_property(uses GLOBAL PROPERTY VELMORA_AREA_USES_${program})
  get_property(definitions GLOBAL PROPERTY VELMORA_AREA_DEFINITIONS_${program})
  list(REMOVE_DUPLICATES libs)
  set(sources "")
  foreach(area ${areas})
    file(GLOB area_sources_${area} CONFIGURE_DEPENDS ${area}/*.cpp)
    list(APPEND sources ${area_sources_${area}})
  endforeach()
  velmora_test(NAME ${program} SOURCES ${sources} LIBS ${libs} BY_AREA)
  foreach(area ${areas})
    get_filename_component(area_name ${area} NAME)
    velmora_test_shards(${program} SOURCES ${area_sources_${area}} PER_SHARD 40 COST 1 AREA ${area_name})
  endforeach()
  if(uses)
    list(REMOVE_DUPLICATES uses)
    velmora_test_uses(${program} ${uses})
  endif()
  if(definitions)
    target_compile_definitions(${program} PRIVATE ${definitions})
  endif()
endfunction()

# velmora_add_subfolders([<folder>]): adds every immediate subfolder of <folder> (default: the current
# one) that holds a CMakeLists.txt, so a new area needs no edit of its parent.
function(velmora_add_subfolders)
  set(root ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 0)
    set(root ${CMAKE_CURRENT_SOURCE_DIR}/${ARGV0})
  endif()
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${root}/*)
  foreach(entry ${entries})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()

# velmora_compiled_art(<target> OPTION <artgen option> FOLDER <folder> PREFIX <resource prefix>
#                      PICTURES <names...>): the art generator paints the pictures <folder>/<name>.bmp with
# `velmora_artgen <option> <folder>` at build time, and they are compiled into <target> as Qt resources under
# <prefix>, so nothing is read from loose files.
function(velmora_compiled_art target)
  cmake_parse_arguments(A "" "OPTION;FOLDER;PREFIX" "PICTURES" ${ARGN})
  set(dir ${A_FOLDER})
  list(TRANSFORM A_PICTURES PREPEND ${dir}/ OUTPUT_VARIABLE pictures)
  list(TRANSFORM pictures APPEND .bmp)
  add_custom_command(
    OUTPUT ${pictures}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    # Leak reports of a sanitizer build would only slow the generator down.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:velmora_artgen> ${A_OPTION} ${dir}
    DEPENDS velmora_artgen
    COMMENT "Painting the pictures of ${target}"
    VERBATIM)
  set_source_files_properties(${pictures} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} ${target}_art PREFIX ${A_PREFIX} BASE ${dir} FILES ${pictures})
endfunction()

# Precompiled headers. Parsing the standard library's, Qt's and GoogleTest's headers is about two thirds of
# compiling a file of this project (more under the sanitizers), so every library compiles against one
# precompiled set and every test program against another. Only headers of those outside libraries go in
# (never the project's own), so editing a project header rebuilds what includes it and nothing more. Each
# set is compiled once, by its host target (velmora_platform for the libraries, velmora_test_pch for the
# tests), and reused by the rest, which must then share its compile flags: the same sanitizer and build type,
# and -fPIC for libraries, -fPIE for programs (GCC refuses a precompiled header made with the other one and
# falls back to parsing the headers, which -Winvalid-pch reports).
# The sets are kept to what most files include: a larger set costs every file more to load than it saves.
set(VELMORA_PCH_HEADERS
  <algorithm> <array> <cstdint> <cstdlib> <filesystem> <functional> <map> <memory> <optional> <string>
  <string_view> <vector> <QColor> <QImage> <QLabel> <QObject> <QPointer> <QString> <QTimer> <QWidget>)
set(VELMORA_TEST_PCH_HEADERS ${VELMORA_PCH_HEADERS} <gtest/gtest.h>)
option(VELMORA_PCH "Compile against precompiled standard, Qt and GoogleTest headers" OFF)

# velmora_library_pch(<target>): the library compiles against the libraries' precompiled headers.
function(velmora_library_pch target)
  if(NOT VELMORA_PCH)
    return()
  endif()
  if(target STREQUAL "velmora_platform")
    target_precompile_headers(${target} PRIVATE ${VELMORA_PCH_HEADERS})
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
  else()
    target_precompile_headers(${target} REUSE_FROM velmora_platform)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
  endif()
endfunction()

# velmora_test_pch_host(): the object library that compiles the tests' precompiled headers, built as a
# program's code is (-fPIE), with the libraries the test harness links. The harness (a static library linked
# only into test programs) is compiled the same way and reuses them.
function(velmora_test_pch_host)
  if(NOT VELMORA_PCH)
    return()
  endif()
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/velmora_test_pch.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Compiles the tests' precompiled headers; holds no code.\n")
  endif()
  add_library(velmora_test_pch OBJECT ${stub})
  set_target_properties(velmora_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF AUTOMOC OFF)
  target_compile_options(velmora_test_pch PRIVATE -fPIE -Winvalid-pch)
  # Not Qt6::Test: it defines QT_TESTCASE_BUILDDIR as the folder of each test, which would make the set fit
  # no other; its headers are not in the set, so the definition does not matter to it.
  target_link_libraries(velmora_test_pch PRIVATE velmora_codec velmora_platform GTest::gtest GTest::gmock)
  target_precompile_headers(velmora_test_pch PRIVATE ${VELMORA_TEST_PCH_HEADERS})
endfunction()

# Unity builds (`VELMORA_UNITY`, on in the sanitizer preset that CI builds). Most of the time spent
# compiling one of this project's files goes to parsing the standard library's and Qt's headers, so each
# target's files compile in groups of up to VELMORA_UNITY_SIZE that share one compiler run. Which files may
# share a group is worked out at configure time by cmake/unity_groups.py: two files that declare a
# file-local name in common, or where one defines a macro the other's code spells, never share one. Other
# presets compile file by file, so each file still has to include what it uses.
option(VELMORA_UNITY "Compile each target's files in groups that share one compiler run" OFF)
set(VELMORA_UNITY_SIZE 48 CACHE STRING "Most files in one unity group")

function(velmora_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    velmora_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# velmora_unity_groups(): call once, after every target is defined.
function(velmora_unity_groups)
  if(NOT VELMORA_UNITY)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  velmora_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(list "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(files "")
    foreach(source ${sources})
      if(source MATCHES "\\.cpp$" AND NOT source MATCHES "^\\$<")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
        # Generated files (resources, moc) stay out: they may not exist yet.
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} generated)
        # A file marked SKIP_UNITY_BUILD_INCLUSION compiles alone (the test harness's main).
        get_source_file_property(alone ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
        if(NOT generated AND NOT alone AND EXISTS ${path})
          list(APPEND files ${path})
        endif()
      endif()
    endforeach()
    list(LENGTH files count)
    if(count GREATER 1)
      foreach(path ${files})
        string(APPEND list "${target}\t${path}\n")
      endforeach()
    endif()
  endforeach()
  set(in ${CMAKE_BINARY_DIR}/unity-sources.txt)
  set(out ${CMAKE_BINARY_DIR}/unity-groups.txt)
  file(WRITE ${in} "${list}")
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/unity_groups.py ${VELMORA_UNITY_SIZE} ${in} ${out}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cmake/unity_groups.py failed")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/unity_groups.py)
  file(STRINGS ${out} rows)
  set(grouped "")
  foreach(row ${rows})
    string(REPLACE "\t" ";" fields "${row}")
    list(GET fields 0 target)
    list(GET fields 1 path)
    list(GET fields 2 group)
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
    list(APPEND grouped ${target})
  endforeach()
  list(REMOVE_DUPLICATES grouped)
  foreach(target ${grouped})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # A file included into a unity file counts as a header to GCC, which then warns about every test class
    # deriving from a fixture in an unnamed namespace.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endforeach()
endfunction()

# velmora_fast_moc(): call once, after every target is defined. Every target that runs moc runs it through
# cmake/moc-project-includes.sh, which hands moc the project's include folders only.
function(velmora_fast_moc)
  get_target_property(VELMORA_REAL_MOC Qt6::moc IMPORTED_LOCATION)
  set(wrapper ${CMAKE_BINARY_DIR}/moc-project-includes.sh)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-project-includes.sh.in ${wrapper}
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
  velmora_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(imported ${target} IMPORTED)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc AND NOT imported)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
    endif()
  endforeach()
endfunction()
