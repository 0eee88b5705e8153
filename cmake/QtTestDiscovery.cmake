# Registers each test function of a QtTest executable as a CTest test of its own, named
# <prefix>.<function>, like gtest_discover_tests does for GoogleTest: after each build the
# executable lists its functions (-functions) and a CTest include file is written from them.
# When cross-compiling, both the listing and the tests run through CMAKE_CROSSCOMPILING_EMULATOR
# (wine for Windows).
#
#   athletedesk_discover_qt_tests(<target> [PREFIX <name>] [TIMEOUT <seconds>]
#                                 [DISCOVERY_TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>...]
#                                 [DISCOVERY_ENVIRONMENT <VAR=value>...])
# DISCOVERY_ENVIRONMENT is added to ENVIRONMENT for the listing only.
set(_ATHLETEDESK_QT_TEST_DISCOVERY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QtTestDiscoveryScript.cmake)

function(athletedesk_discover_qt_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;TIMEOUT;DISCOVERY_TIMEOUT"
                          "ENVIRONMENT;DISCOVERY_ENVIRONMENT")
    if(NOT arg_PREFIX)
        set(arg_PREFIX ${target})
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 60)
    endif()
    if(NOT arg_DISCOVERY_TIMEOUT)
        set(arg_DISCOVERY_TIMEOUT 60)
    endif()
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${arg_PREFIX}")
    if(multi_config)
        set(tests_file "${base}_$<CONFIG>_tests.cmake")
        set(include_code "include(\"${base}_\${CTEST_CONFIGURATION_TYPE}_tests.cmake\" OPTIONAL)")
    else()
        set(tests_file "${base}_tests.cmake")
        set(include_code "include(\"${base}_tests.cmake\" OPTIONAL)")
    endif()
    list(JOIN arg_ENVIRONMENT "|" environment)
    list(JOIN arg_DISCOVERY_ENVIRONMENT "|" discovery_environment)
    set(emulator "")
    if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
        list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "|" emulator)
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND}
                "-DTEST_EXECUTABLE=$<TARGET_FILE:${target}>"
                "-DTEST_PREFIX=${arg_PREFIX}"
                "-DTEST_TIMEOUT=${arg_TIMEOUT}"
                "-DTEST_DISCOVERY_TIMEOUT=${arg_DISCOVERY_TIMEOUT}"
                "-DTEST_ENVIRONMENT=${environment}"
                "-DTEST_DISCOVERY_ENVIRONMENT=${discovery_environment}"
                "-DTEST_EMULATOR=${emulator}"
                "-DTESTS_FILE=${tests_file}"
                -P ${_ATHLETEDESK_QT_TEST_DISCOVERY_SCRIPT}
        VERBATIM)
    set(include_file "${base}_include.cmake")
    file(WRITE "${include_file}" "${include_code}\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
