# Run by CTest before the tests (through the test folder's include file): lists the cases of a
# test program and writes one CTest entry per test suite, a database suite once per backend
# ("admin_tests/Db/MenuTable/SQLite", filter "Db/MenuTable.*/SQLite"). One process runs a whole
# suite: starting a sanitized program with Qt costs more than most cases, and a suite shares
# its fixtures' set-up code anyway. A failing entry's output names the failing case.
#
#   solvanta_write_suites(program entries_file working_dir timeout)

function(solvanta_write_suites program entries workdir timeout)
    get_filename_component(name "${program}" NAME)
    execute_process(COMMAND "${program}" --gtest_list_tests
                    WORKING_DIRECTORY "${workdir}"
                    TIMEOUT 120
                    OUTPUT_VARIABLE listing
                    ERROR_VARIABLE errors
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        string(REPLACE "\n" "\n    " listing "${listing}${errors}")
        message(FATAL_ERROR "Listing the cases of ${program} failed (${result}):\n    ${listing}")
    endif()

    # Each group: its filter, its number of cases (the entry's cost, so CTest starts long
    # suites first) and whether it is a backend's share of a suite.
    set(groups "")
    set(suite "")
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE " *#.*$" "" line "${line}")
        if(line MATCHES "^([^ ]+)\\.$")
            set(suite "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  +([^ ]+)$" AND NOT suite STREQUAL "")
            set(case "${CMAKE_MATCH_1}")
            if(suite MATCHES "(^|/)DISABLED_" OR case MATCHES "^DISABLED_")
                continue()
            endif()
            set(backend "")
            if(case MATCHES "/(SQLite|PostgreSQL)$")
                set(backend "${CMAKE_MATCH_1}")
            endif()
            set(key "${suite}|${backend}")
            string(MAKE_C_IDENTIFIER "${key}" id)
            if(NOT DEFINED count_${id})
                set(count_${id} 0)
                list(APPEND groups "${key}")
            endif()
            math(EXPR count_${id} "${count_${id}} + 1")
        endif()
    endforeach()

    set(script "")
    foreach(key IN LISTS groups)
        string(MAKE_C_IDENTIFIER "${key}" id)
        string(REGEX MATCH "^(.*)\\|(.*)$" parts "${key}")
        set(suite "${CMAKE_MATCH_1}")
        set(backend "${CMAKE_MATCH_2}")
        if(backend STREQUAL "")
            set(test "${name}/${suite}")
            set(filter "${suite}.*")
            # The suite's cases without a backend, when some of its cases have one.
            set(others "")
            foreach(b SQLite PostgreSQL)
                string(MAKE_C_IDENTIFIER "${suite}|${b}" other)
                if(DEFINED count_${other})
                    list(APPEND others "${suite}.*/${b}")
                endif()
            endforeach()
            if(others)
                list(JOIN others ":" others)
                string(APPEND filter "-${others}")
            endif()
        else()
            set(test "${name}/${suite}/${backend}")
            set(filter "${suite}.*/${backend}")
        endif()
        string(APPEND script
               "add_test([==[${test}]==] [==[${program}]==] [==[--gtest_filter=${filter}]==])\n"
               "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${workdir}]==] "
               "ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${timeout} COST ${count_${id}} LABELS ${name}")
        if(backend STREQUAL "PostgreSQL")
            # Without a server (SOLVANTA_TEST_PG unset) every case of the entry skips itself with
            # the test support's words; a case skipped for another reason leaves the entry run.
            string(APPEND script " SKIP_REGULAR_EXPRESSION [==[no PostgreSQL server given]==]")
        endif()
        string(APPEND script ")\n")
    endforeach()
    file(WRITE "${entries}" "${script}")
endfunction()
