# Run after a QtTest executable is built (see QtTestDiscovery.cmake): lists its test functions
# and writes a CTest file with one test per function.
string(REPLACE "|" ";" environment "${TEST_ENVIRONMENT}")
string(REPLACE "|" ";" discovery_environment "${TEST_DISCOVERY_ENVIRONMENT}")
# An emulator (wine) that runs the executable when it is built for another system.
string(REPLACE "|" ";" emulator "${TEST_EMULATOR}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${environment} ${discovery_environment} ASAN_OPTIONS=detect_leaks=0
            ${emulator} "${TEST_EXECUTABLE}" -functions
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    # A program that waits (a message box under wine, a hang) fails the build, not stops it.
    TIMEOUT ${TEST_DISCOVERY_TIMEOUT})
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} -functions failed (${status}):\n${output}${errors}")
endif()
# Windows programs end their lines with CR LF.
string(REPLACE "\r" "" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(command "")
foreach(word IN LISTS emulator)
    string(APPEND command "[==[${word}]==] ")
endforeach()
string(APPEND command "[==[${TEST_EXECUTABLE}]==]")
set(script "")
foreach(line IN LISTS lines)
    # Each function is listed as "name()".
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
        set(function ${CMAKE_MATCH_1})
        set(name "${TEST_PREFIX}.${function}")
        string(APPEND script "add_test([==[${name}]==] ${command} [==[${function}]==])\n")
        string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TEST_TIMEOUT}")
        if(environment)
            list(JOIN environment ";" joined)
            string(APPEND script " ENVIRONMENT [==[${joined}]==]")
        endif()
        string(APPEND script ")\n")
    endif()
endforeach()
if(script STREQUAL "")
    message(FATAL_ERROR "${TEST_EXECUTABLE} -functions listed no test function:\n${output}")
endif()
file(WRITE "${TESTS_FILE}" "${script}")
