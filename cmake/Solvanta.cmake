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
    # One precompiled header for every library, made with the first: a header of its own per
    # library costs more to build (and 150 MB on disk in a sanitizer tree) than it saves.
    get_property(pch GLOBAL PROPERTY SOLVANTA_LIBRARY_PCH)
    if(pch)
        target_precompile_headers(${name} REUSE_FROM ${pch})
    else()
        target_precompile_headers(${name} PRIVATE
            <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QList> <QHash>
            <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QSqlQuery> <QSqlDatabase>
            <functional> <memory> <vector>)
        set_property(GLOBAL PROPERTY SOLVANTA_LIBRARY_PCH ${name})
    endif()
    solvanta_target_defaults(${name})
    set_property(GLOBAL APPEND PROPERTY SOLVANTA_LIBRARIES ${name})
endfunction()

# solvanta_test(NAME sources...): one test binary per test folder. CTest runs it one suite per
# entry, a database suite once per backend (cmake/TestSuites.cmake lists them when the binary
# is newer than its list).
function(solvanta_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE testsupport)
    solvanta_target_defaults(${name})
    set(entries "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
    set(include "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
    set(lister "${PROJECT_SOURCE_DIR}/cmake/TestSuites.cmake")
    file(GENERATE OUTPUT "${include}" CONTENT
"set(program [==[$<TARGET_FILE:${name}>]==])
set(entries [==[${entries}]==])
if(EXISTS \"\${program}\")
    if(NOT EXISTS \"\${entries}\" OR \"\${program}\" IS_NEWER_THAN \"\${entries}\"
       OR [==[${lister}]==] IS_NEWER_THAN \"\${entries}\")
        include([==[${lister}]==])
        solvanta_write_suites(\"\${program}\" \"\${entries}\" [==[${CMAKE_CURRENT_BINARY_DIR}]==] 900)
    endif()
    include(\"\${entries}\")
else()
    add_test([==[${name}_NOT_BUILT]==] [==[${name}_NOT_BUILT]==])
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()
