# vexil_library(NAME SOURCES files... [USES names...])
# The static library vexil_NAME. USES names the other Vexil libraries whose headers it includes.
function(vexil_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    list(TRANSFORM arg_USES PREPEND vexil_)
    add_library(vexil_${name} STATIC ${arg_SOURCES})
    target_include_directories(vexil_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(vexil_${name} PUBLIC ${arg_USES})
endfunction()

# vexil_test(NAME SOURCES files... [USES names...])
# The GoogleTest program NAME_test. CTest runs each of its cases in a process of its own.
function(vexil_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    list(TRANSFORM arg_USES PREPEND vexil_)
    add_executable(${name}_test ${arg_SOURCES})
    target_include_directories(${name}_test PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_test PRIVATE ${arg_USES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 300)
endfunction()
