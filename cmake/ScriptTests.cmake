# Tests that run a script through cscript, on the registered DLLs.

add_test(NAME register_servers COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} regsvr32 /s Lumora.dll LumoraSuite.dll
         WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set_tests_properties(register_servers PROPERTIES FIXTURES_SETUP servers)

# lumora_script_test(SCRIPT EXPECTED [ARGUMENT...])
# cscript succeeds even after an error, so the script must print exactly the text of the file EXPECTED. It runs in the
# project's root and is named from there, because cscript takes a leading slash for an option.
function(lumora_script_test script expected)
    cmake_path(ABSOLUTE_PATH expected)
    set(command ${CMAKE_CROSSCOMPILING_EMULATOR} cscript //nologo ${script} ${ARGN})
    add_test(NAME ${script} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
             COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${command}" -DEXPECTED=${expected}
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ExpectOutput.cmake)
    set_tests_properties(${script} PROPERTIES FIXTURES_REQUIRED servers)
endfunction()
