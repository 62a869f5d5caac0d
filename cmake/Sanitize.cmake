# Every object and program of the tree with AddressSanitizer and UndefinedBehaviorSanitizer. An
# error ends the program (no recovery), so a test that meets a use-after-free or undefined
# behaviour fails. The sanitizers' default options (cmake/sanitize_options.cpp) are linked into
# every program, so the tests, the program and the tools run alike without an environment.
set(SOLVANTA_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                            -fno-omit-frame-pointer)
add_compile_options(${SOLVANTA_SANITIZE_FLAGS})
add_link_options(${SOLVANTA_SANITIZE_FLAGS})
