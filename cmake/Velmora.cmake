# Shared helpers for the project's CMake files.

# velmora_test(NAME <name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program per area; the shared main sets up a headless QApplication.
function(velmora_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE velmora_test_support ${T_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
  # The shared main sets the environment (offscreen platform, dummy audio, source and build folders),
  # so a test program behaves the same under CTest and when started by hand.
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
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    set_property(GLOBAL APPEND PROPERTY VELMORA_FUZZ_TARGETS "${F_NAME}\t${F_CORPUS}")
  else()
    target_sources(${F_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    if(F_CORPUS AND VELMORA_BUILD_TESTS)
      file(GLOB corpus CONFIGURE_DEPENDS ${F_CORPUS}/*)
      if(corpus)
        add_test(NAME fuzz_corpus_${F_NAME} COMMAND ${F_NAME} ${corpus})
        set_tests_properties(fuzz_corpus_${F_NAME} PROPERTIES TIMEOUT 120)
      endif()
    endif()
  endif()
endfunction()

# velmora_area_test(<name> LIBS <targets...>): one test program from every .cpp of the folder.
function(velmora_area_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  foreach(lib ${T_LIBS})
    if(NOT TARGET ${lib})
      message(STATUS "${name}: ${lib} not built yet, skipping")
      return()
    endif()
  endforeach()
  velmora_test(NAME ${name} SOURCES ${sources} LIBS ${T_LIBS})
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
