# Common settings of every library, program and test binary of the tree.

function(solvanta_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
    target_compile_definitions(${target} PRIVATE
                                                 QT_DISABLE_DEPRECATED_UP_TO=0x050F00)
    if(SOLVANTA_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
    get_target_property(type ${target} TYPE)
    if(SOLVANTA_SANITIZE AND type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitize_options.cpp)
        set_source_files_properties(${PROJECT_SOURCE_DIR}/cmake/sanitize_options.cpp
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# solvanta_library(NAME sources... [LINKS libs...])
# One static library per top-level source folder.
function(solvanta_library name)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE
        <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QList> <QHash>
        <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QSqlQuery> <QSqlDatabase>
        <functional> <memory> <vector>)
    solvanta_target_defaults(${name})
    set_property(GLOBAL APPEND PROPERTY SOLVANTA_LIBRARIES ${name})
endfunction()

# solvanta_test(NAME sources...): one test binary per test folder, discovered by CTest.
function(solvanta_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE testsupport)
    solvanta_target_defaults(${name})
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <QString> <QVariant> <QWidget>)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
