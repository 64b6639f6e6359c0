# Fails when a source file includes a project header from a layer above its own.
# Each entry: folder, then the project folders its files may include from. A file belongs to the longest
# folder of the list that holds it.
cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)

set(lower "platform/,client/codec/,client/records/,client/net/,client/render/")
set(layers
  "platform|platform/"
  "client/codec|platform/,client/codec/"
  "client/records|platform/,client/codec/,client/records/"
  "client/net|platform/,client/codec/,client/records/,client/net/"
  "client/render|platform/,client/codec/,client/records/,client/net/,client/render/"
  # The game library, from the bottom up: the game rules, the game's windows, the editors, the staff's
  # windows, the server-message handlers. A call the other way goes through client/core/LayerHooks.
  "client/core|${lower},client/core/,assets/"
  "client/ui|${lower},client/core/,client/ui/,tutorial/host/"
  "client/editors|${lower},client/core/,client/ui/,client/editors/"
  "client/admin|${lower},client/core/,client/ui/,client/editors/,client/admin/"
  "client/incoming|${lower},client/core/,client/ui/,client/editors/,client/admin/,client/incoming/"
  # The program: start-up's entry and the end-to-end remote control, above the whole game.
  "client/app|${lower},client/core/,client/ui/,client/editors/,client/admin/,client/incoming/,client/app/,tutorial/")
set(project_roots "platform/;client/;tutorial/;updater/;installer/;assets/;tests/;fuzz/;bench/")

# The includes that run upward although the rule forbids them, each "file|header" with its reason. Keep
# this list short: a new entry needs a reason a hook cannot serve.
set(permitted_upward
)

set(folders "")
foreach(entry ${layers})
  string(REGEX REPLACE "\\|.*" "" folder "${entry}")
  list(APPEND folders ${folder})
endforeach()

set(violations "")
foreach(entry ${layers})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  string(REPLACE "," "|" allowed_regex "${allowed}")
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
    # A file in a deeper folder of the list follows that folder's entry.
    set(owned_deeper FALSE)
    foreach(other ${folders})
      string(LENGTH "${other}" other_length)
      string(LENGTH "${folder}" folder_length)
      string(FIND "${rel}" "${other}/" at)
      if(at EQUAL 0 AND other_length GREATER folder_length)
        set(owned_deeper TRUE)
      endif()
    endforeach()
    if(owned_deeper)
      continue()
    endif()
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
      if(is_project AND NOT header MATCHES "^(${allowed_regex})" AND NOT "${rel}|${header}" IN_LIST permitted_upward)
        string(APPEND violations "  ${rel} includes ${header}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that reach a higher layer:\n${violations}")
endif()
