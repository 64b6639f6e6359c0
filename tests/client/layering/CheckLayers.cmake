# Fails when a source file includes a project header from a layer above its own.
# Each entry: folder, then the project folders its files may include from.
set(layers
  "platform|platform/"
  "client/codec|platform/,client/codec/"
  "client/records|platform/,client/codec/,client/records/"
  "client/net|platform/,client/codec/,client/records/,client/net/"
  "client/render|platform/,client/codec/,client/records/,client/net/,client/render/")
set(project_roots "platform/;client/;tutorial/;updater/;installer/;assets/;tests/;fuzz/;bench/")

set(violations "")
foreach(entry ${layers})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  string(REPLACE "," "|" allowed_regex "${allowed}")
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      # Only project headers count; a header of the same folder may be named without a path.
      set(is_project FALSE)
      foreach(root ${project_roots})
        string(FIND "${header}" "${root}" at)
        if(at EQUAL 0)
          set(is_project TRUE)
        endif()
      endforeach()
      if(is_project AND NOT header MATCHES "^(${allowed_regex})")
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
        string(APPEND violations "  ${rel} includes ${header}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that reach a higher layer:\n${violations}")
endif()
