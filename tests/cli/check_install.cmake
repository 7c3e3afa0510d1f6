# Installs the native build into a prefix of its own and checks that
# bin/vorlin-cli is there and runs.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
execute_process(COMMAND "${PREFIX}/bin/vorlin-cli" --version OUTPUT_VARIABLE version RESULT_VARIABLE ran)
if(NOT ran EQUAL 0 OR NOT version MATCHES "^vorlin-cli [0-9.]+\n$")
  message(FATAL_ERROR "${PREFIX}/bin/vorlin-cli --version gave ${ran}: ${version}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
