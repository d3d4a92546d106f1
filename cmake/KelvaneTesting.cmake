include(GoogleTest)

# What every test runs with (plus the sanitizer build's options, if any).
set(KELVANE_GTEST_ENVIRONMENT "LC_ALL=C.UTF-8" "QT_QPA_PLATFORM=offscreen" ${KELVANE_TEST_ENVIRONMENT})
set(KELVANE_QTEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8" ${KELVANE_TEST_ENVIRONMENT})

# One GoogleTest executable per test folder, built from every *_test.cpp in
# it; each test case is registered with ctest.
#   kelvane_gtest_folder(<name> LIBS <targets...> [EXTRA <sources...>])
function(kelvane_gtest_folder name)
    cmake_parse_arguments(ARG "" "" "LIBS;EXTRA" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources} ${ARG_EXTRA})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    kelvane_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${KELVANE_GTEST_ENVIRONMENT}")
endfunction()

# One Qt Test executable per *_qtest.cpp in the folder, run offscreen.
#   kelvane_qtest_folder(<prefix> LIBS <targets...> [EXTRA <sources...>])
function(kelvane_qtest_folder prefix)
    cmake_parse_arguments(ARG "" "" "LIBS;EXTRA" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_qtest.cpp)
    foreach(src ${sources})
        get_filename_component(stem ${src} NAME_WE)
        set(target ${prefix}_${stem})
        add_executable(${target} ${src} ${ARG_EXTRA})
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
        kelvane_warnings(${target})
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES
            ENVIRONMENT "${KELVANE_QTEST_ENVIRONMENT}"
            TIMEOUT 300)
    endforeach()
endfunction()

# The Qt test of `target` run once more with the screen scaled by `factor`
# (a device pixel ratio of 2 for a factor of 2), registered as
# <target>_at_<name>.
#   kelvane_qtest_at_scale(<target> <name> <factor>)
function(kelvane_qtest_at_scale target name factor)
    if(NOT TARGET ${target})
        return()
    endif()
    add_test(NAME ${target}_at_${name} COMMAND ${target})
    set_tests_properties(${target}_at_${name} PROPERTIES
        ENVIRONMENT "${KELVANE_QTEST_ENVIRONMENT};QT_SCALE_FACTOR=${factor}"
        TIMEOUT 300)
endfunction()
