# Makes the release zip as `--target package` does, in a folder of its own,
# and checks that it holds exactly Vorlin.exe, vorlin-cli.exe, README.md and
# LICENSE, each with the same bytes as the file it was made from.
set(out "${BUILD_DIR}/package-test")
file(REMOVE_RECURSE "${out}")
file(MAKE_DIRECTORY "${out}/unpacked")

execute_process(COMMAND "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${out}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "CPack failed:\n${output}")
endif()
if(NOT EXISTS "${out}/${ZIP_NAME}")
  file(GLOB made "${out}/*.zip")
  message(FATAL_ERROR "no ${ZIP_NAME}; CPack made: ${made}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${out}/${ZIP_NAME}" OUTPUT_VARIABLE listing)
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "^$")
list(SORT entries)
set(expected LICENSE README.md Vorlin.exe vorlin-cli.exe)
if(NOT entries STREQUAL expected)
  message(FATAL_ERROR "the zip holds [${entries}] instead of [${expected}]")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${out}/${ZIP_NAME}" WORKING_DIRECTORY "${out}/unpacked")
foreach(pair "Vorlin.exe|${BUILD_DIR}/bin/Vorlin.exe" "vorlin-cli.exe|${BUILD_DIR}/bin/vorlin-cli.exe"
             "README.md|${SOURCE_DIR}/README.md"
             "LICENSE|${SOURCE_DIR}/LICENSE")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 source)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${out}/unpacked/${name}" "${source}"
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "${name} in the zip differs from ${source}")
  endif()
endforeach()
file(REMOVE_RECURSE "${out}")
