# Header-only libraries from the build machine's Debian packages (CLI11,
# nlohmann-json) for one target. Natively their folder is searched as it is.
# Cross-built, that folder (/usr/include) also holds the build machine's C
# library headers, which must never stand in for mingw-w64's: the target then
# searches a folder of the build tree that holds only a link to the library's
# own header folder.

# vorlin_find_host_headers(VAR HEADER): the folder holding HEADER (such as
# CLI/CLI.hpp) on the build machine, in VAR; VAR-NOTFOUND when it is missing.
function(vorlin_find_host_headers var header)
  find_path(${var} ${header} NO_CMAKE_FIND_ROOT_PATH)
endfunction()

# vorlin_use_host_headers(TARGET FOLDER HEADER): TARGET includes HEADER's top
# folder (CLI of CLI/CLI.hpp) from FOLDER, as system headers.
function(vorlin_use_host_headers target folder header)
  if(NOT CMAKE_CROSSCOMPILING)
    target_include_directories(${target} SYSTEM PRIVATE ${folder})
    return()
  endif()
  string(REGEX REPLACE "/.*" "" top ${header})
  set(links ${CMAKE_BINARY_DIR}/host-headers/${top})
  file(MAKE_DIRECTORY ${links})
  if(NOT EXISTS ${links}/${top})
    file(CREATE_LINK ${folder}/${top} ${links}/${top} SYMBOLIC)
  endif()
  target_include_directories(${target} SYSTEM PRIVATE ${links})
endfunction()
