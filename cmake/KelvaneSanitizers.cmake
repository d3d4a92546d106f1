# Two build options for finding faults, both off by default:
#   KELVANE_SANITIZE  every target built with AddressSanitizer and
#                     UndefinedBehaviorSanitizer; the tests run with the
#                     leak suppressions of tests/lsan.supp (libdbus's own).
#   KELVANE_FUZZ      with clang: the fuzz harnesses of tests/fuzz also built
#                     as libFuzzer programs (<harness>_libfuzzer), the code
#                     instrumented for them; implies the sanitizers.
# A thread-sanitizer build needs no option: configure with -fsanitize=thread
# in the compiler and linker flags (CONTRIBUTING.md). The code tells the
# sanitizer itself; here the tests get its suppressions of Qt's own threads.
option(KELVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KELVANE_FUZZ "Build the fuzz harnesses with clang's libFuzzer" OFF)

set(KELVANE_TEST_ENVIRONMENT "")
if(KELVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "KELVANE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
    endif()
    set(KELVANE_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(KELVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # The leak checker's options; a test may add to them (see tests/platform).
    set(KELVANE_LSAN_OPTIONS "suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
    set(KELVANE_TEST_ENVIRONMENT
        "LSAN_OPTIONS=${KELVANE_LSAN_OPTIONS}"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "ASAN_OPTIONS=detect_stack_use_after_return=0")
endif()

if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
    list(APPEND KELVANE_TEST_ENVIRONMENT
        "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1:die_after_fork=0")
endif()
