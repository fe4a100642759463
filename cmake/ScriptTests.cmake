# Tests that run a program or a script on the registered DLLs and compare what it prints with a file.

add_test(NAME register_servers COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} regsvr32 /s Lumora.dll LumoraSuite.dll
         WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set_tests_properties(register_servers PROPERTIES FIXTURES_SETUP servers)

# lumora_output_test(NAME EXPECTED FOLDER COMMAND...)
function(lumora_output_test name expected folder)
    cmake_path(ABSOLUTE_PATH expected)
    add_test(NAME ${name} WORKING_DIRECTORY ${folder}
             COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${CMAKE_CROSSCOMPILING_EMULATOR};${ARGN}" -DEXPECTED=${expected}
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ExpectOutput.cmake)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED servers)
endfunction()

# cscript succeeds even after an error, so only the output tells. The script is named from the project's root, because
# cscript takes a leading slash for an option.
function(lumora_script_test script expected)
    lumora_output_test(${script} ${expected} ${PROJECT_SOURCE_DIR} cscript //nologo ${script})
endfunction()
