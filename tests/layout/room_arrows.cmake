# Fails when a file of a room includes a header of a room it may not use:
# the libraries alone cannot stop that, as every header is reachable through
# the root folder. Run as: cmake -DSOURCE_DIR=<tree> -P room_arrows.cmake
#
# The rooms and the rooms each may include, besides itself (arrows point
# down only; CONTRIBUTING.md draws them):
cmake_minimum_required(VERSION 3.20)
set(allowed_io "")
set(allowed_rom "io")
set(allowed_patch "io")
set(allowed_sprite "io")
set(allowed_game_gfx "sprite")
set(allowed_edit "io;rom;sprite;game_gfx;patch")
set(allowed_texts "io;rom;sprite;game_gfx;patch;edit")
set(allowed_ui "io;rom;sprite;game_gfx;patch;edit;texts;res")
set(allowed_cli "io;rom;sprite;game_gfx;patch;edit;texts")
set(allowed_res "")
set(rooms io rom sprite game_gfx patch edit texts ui cli res)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(faults "")
foreach(room IN LISTS rooms)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${room}/*.h" "${SOURCE_DIR}/${room}/*.cpp" "${SOURCE_DIR}/${room}/*.rc")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
      # Only a path into a room is an arrow; "resource.h" beside the script is not.
      if(NOT header MATCHES "^([a-z_]+)/")
        continue()
      endif()
      set(target "${CMAKE_MATCH_1}")
      if(NOT target IN_LIST rooms OR target STREQUAL room)
        continue()
      endif()
      if(NOT target IN_LIST allowed_${room})
        file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
        list(APPEND faults "${where} includes ${header}: ${room}/ may include only ${allowed_${room}}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the rooms' arrows:\n  ${text}")
endif()
message(STATUS "Every include points down")
