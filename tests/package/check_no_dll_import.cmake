# Checks that none of PROGRAMS (exe paths joined by "|") imports DLL, from the
# "DLL Name:" lines OBJDUMP -p lists of each exe's import table.
string(REPLACE "|" ";" programs "${PROGRAMS}")
string(TOLOWER "${DLL}" dll)
foreach(program IN LISTS programs)
  execute_process(COMMAND "${OBJDUMP}" -p "${program}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${program} failed:\n${errors}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]*" imports "${listing}")
  # Every exe imports the system's DLLs: none listed means the listing was not read.
  if(NOT imports)
    message(FATAL_ERROR "${OBJDUMP} lists no imported DLL of ${program}")
  endif()
  string(TOLOWER "${imports}" lowered)
  string(FIND "${lowered}" "dll name: ${dll}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "${program} imports ${DLL}:\n${imports}")
  endif()
endforeach()
