# Fails when a C++ file of the tree differs from what clang-format 14 makes of
# it under the tree's .clang-format: the layout is the formatter's, so that a
# change shows only what it changes. Tables laid out by hand sit between
# "// clang-format off" and "// clang-format on".
# Run as: cmake -DSOURCE_DIR=<tree> -DCLANG_FORMAT=<clang-format-14> -P formatting.cmake
cmake_minimum_required(VERSION 3.20)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
  message(FATAL_ERROR "No clang-format 14: install Debian's clang-format-14 (the test command does)")
endif()
# Another version lays out some constructs otherwise.
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
  message(FATAL_ERROR "${CLANG_FORMAT} is not clang-format 14: ${version}")
endif()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
list(FILTER sources EXCLUDE REGEX "^(build|\\.git)[^/]*/")
set(faults "")
foreach(source IN LISTS sources)
  execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror "${source}"
    WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    list(APPEND faults "${source}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "Not as clang-format lays them out (run clang-format -i on them):\n  ${listed}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files as clang-format lays them out")
