# Runs COMMAND, and fails unless it succeeds and prints exactly the text of the file EXPECTED.

execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
file(READ ${EXPECTED} expected_output)
if(NOT output STREQUAL expected_output)
    message(NOTICE "${output}")
    message(FATAL_ERROR "The output above differs from ${EXPECTED}")
endif()
