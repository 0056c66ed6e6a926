# cmake -DAR=<ar> -DOUTPUT=<archive> -DSCRIPT=<MRI script> -P CombineArchives.cmake
# Writes one static archive holding every member of the archives the MRI script names (ar -M).
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${AR} -M INPUT_FILE ${SCRIPT} RESULT_VARIABLE _result ERROR_VARIABLE _error)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "combining archives into ${OUTPUT} failed: ${_error}")
endif()
