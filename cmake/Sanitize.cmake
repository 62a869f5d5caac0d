# Every object and program of the tree with AddressSanitizer and UndefinedBehaviorSanitizer. An
# error ends the program (no recovery), so a test that meets a use-after-free or undefined
# behaviour fails. The sanitizers' default options (cmake/sanitize_options.cpp) are linked into
# every program, so the tests, the program and the tools run alike without an environment.
set(SOLVANTA_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                            -fno-omit-frame-pointer)
add_compile_options(${SOLVANTA_SANITIZE_FLAGS})
add_link_options(${SOLVANTA_SANITIZE_FLAGS})
# Debug information of lines and functions only: a sanitizer's report still names every file,
# line and function, while objects and programs take half the disk and link faster (every test
# program holds the whole tree). Configure with -DCMAKE_CXX_FLAGS_DEBUG=-g2 to see variables in a
# debugger. The tree stays unoptimised: the tests spend their time in the database and in Qt,
# and -O1 made compiling far slower than it made the tests faster.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND CMAKE_CXX_FLAGS_DEBUG STREQUAL "-g")
    set(CMAKE_CXX_FLAGS_DEBUG "-g1")
endif()
