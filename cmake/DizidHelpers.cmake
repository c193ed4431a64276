# Build helpers shared by every folder.

function(dizid_setup_toolchain)
    if(DIZID_USE_CCACHE)
        find_program(CCACHE_PROGRAM ccache)
        if(CCACHE_PROGRAM)
            set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}" PARENT_SCOPE)
            set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}" PARENT_SCOPE)
        endif()
    endif()

    find_program(LLD_PROGRAM ld.lld)
    if(LLD_PROGRAM)
        add_link_options(-fuse-ld=lld)
    endif()

    add_compile_options(-Wall -Wextra)
    if(DIZID_UNITY)
        # Batches of sources compiled as one: far fewer compiles of the same headers
        # (the UI's precompiled header alone is some 300 MB to load per compile).
        set(CMAKE_UNITY_BUILD ON PARENT_SCOPE)
        set(CMAKE_UNITY_BUILD_BATCH_SIZE 16 PARENT_SCOPE)
        # A file-local type in a class of the next file of the batch is harmless there.
        add_compile_options(-Wno-subobject-linkage)
    endif()
    if(DIZID_WITH_SANITIZE AND DIZID_WITH_TSAN)
        message(FATAL_ERROR "DIZID_WITH_TSAN and DIZID_WITH_SANITIZE exclude each other (one sanitizer runtime)")
    endif()
    if(DIZID_WITH_TSAN)
        # Qt's headers see the sanitizer too and annotate QMutex for it.
        add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1 -g1)
        add_link_options(-fsanitize=thread)
    elseif(DIZID_WITH_SANITIZE)
        add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                            -fno-sanitize-recover=undefined -O1 -g1)
        add_link_options(-fsanitize=address,undefined)
    elseif(CMAKE_BUILD_TYPE STREQUAL "Debug")
        add_compile_options(-g1)
    endif()
    if(DIZID_WITH_FUZZ)
        if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            message(FATAL_ERROR "DIZID_WITH_FUZZ needs clang (CXX=clang++); this is ${CMAKE_CXX_COMPILER_ID}")
        endif()
        # Coverage feedback for libFuzzer in every library the fuzz targets link.
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
endfunction()

# One precompiled header of standard and Boost headers, compiled once and reused
# by every core target and core test.  No project header goes into it.
function(dizid_add_core_pch)
    add_library(dizid_pch_core STATIC "${CMAKE_SOURCE_DIR}/cmake/pch/core_pch.cpp")
    if(DIZID_USE_PCH)
        target_precompile_headers(dizid_pch_core PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch/core_pch.h")
    endif()
endfunction()

# The same for the user-interface targets: standard headers plus QtCore, QtGui and
# QtWidgets.  Compiled with the Qt modules most UI targets link, so that its macros match.
function(dizid_add_ui_pch)
    add_library(dizid_pch_ui STATIC "${CMAKE_SOURCE_DIR}/cmake/pch/qt_pch.cpp")
    target_link_libraries(dizid_pch_ui PRIVATE Qt6::Widgets)
    if(DIZID_USE_PCH)
        target_precompile_headers(dizid_pch_ui PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch/qt_pch.h")
    endif()
endfunction()

function(_dizid_use_ui_pch target)
    if(DIZID_USE_PCH)
        # The header needs the QtWidgets include paths even where its compiled form is refused.
        target_link_libraries(${target} PRIVATE Qt6::Widgets)
        target_precompile_headers(${target} REUSE_FROM dizid_pch_ui)
    endif()
endfunction()

function(_dizid_use_core_pch target)
    if(DIZID_USE_PCH)
        target_precompile_headers(${target} REUSE_FROM dizid_pch_core)
    endif()
endfunction()

# In a unity build, the sources listed in cmake/UnitySkip.cmake compile on their own
# (file-local names they share with another file of their batch).  Called once, at the
# end of the top-level list, so that sources added with target_sources count too.
function(dizid_apply_unity_skips)
    if(NOT DIZID_UNITY)
        return()
    endif()
    set(directories "${CMAKE_SOURCE_DIR}")
    while(directories)
        list(POP_FRONT directories directory)
        get_property(children DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${children})
        get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(sources ${target} SOURCES)
            get_target_property(sourceDir ${target} SOURCE_DIR)
            if(NOT sources)
                continue()
            endif()
            foreach(source IN LISTS sources)
                get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${sourceDir}")
                file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${path}")
                if(relative IN_LIST DIZID_UNITY_SKIP)
                    set_source_files_properties("${path}" TARGET_DIRECTORY ${target}
                                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
                endif()
            endforeach()
        endforeach()
    endwhile()
endfunction()

# dizid_add_library(name CORE|PLATFORM|UI SOURCES ... [DEPENDS ...])
# CORE and PLATFORM targets must not link Qt: the core builds and tests without it.
function(dizid_add_library name)
    cmake_parse_arguments(ARG "CORE;PLATFORM;UI" "" "SOURCES;DEPENDS" ${ARGN})
    if(ARG_CORE OR ARG_PLATFORM)
        foreach(dep IN LISTS ARG_DEPENDS)
            if(dep MATCHES "^Qt6::")
                message(FATAL_ERROR "${name}: core and platform targets may not link ${dep}")
            endif()
        endforeach()
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    if(ARG_CORE OR ARG_PLATFORM)
        _dizid_use_core_pch(${name})
    endif()
    if(ARG_UI)
        # Qt targets: moc, Designer forms and resource files handled by CMake.
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
        _dizid_use_ui_pch(${name})
    endif()
endfunction()

# dizid_add_test(name [GUI] [QTEST [XVFB]] [LABELS ...] [INTEGRATION_FILTER filter] SOURCES ... [DEPENDS ...])
# Default: one GoogleTest program; each of its tests becomes one CTest test carrying the labels.
# With INTEGRATION_FILTER (a GoogleTest filter, e.g. "Integration*"), the tests it selects are
# labelled integration instead: unit and integration tests in one program.
# GUI: a GoogleTest program that uses Qt (no core PCH); it runs on Qt's offscreen platform.
# QTEST: a Qt Test program (linked with Qt6::Test, moc'ed), one CTest test, on the offscreen
# platform; with XVFB it runs under a virtual X server instead (xvfb-run -a, xcb platform),
# which widgets that need OpenGL require; a GoogleTest program with its own main (a QApplication)
# that must run whole under the server takes the same path (GTest::gtest in DEPENDS).
# Virtual-server tests never run at the same time (xvfb-run -a can race for a display number).
# GUI and QTEST programs fail a test that waits on a device on the UI thread (tests/support/UiThreadWatch.h).
function(dizid_add_test name)
    cmake_parse_arguments(ARG "GUI;QTEST;XVFB" "INTEGRATION_FILTER" "LABELS;SOURCES;DEPENDS" ${ARGN})
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    if(ARG_QTEST OR ARG_GUI)
        # Programs with an application: a device call on its UI thread fails the test.
        target_link_libraries(${name} PRIVATE dizid_test_uithread)
        if(name IN_LIST DIZID_UI_THREAD_WATCH_PENDING)
            target_sources(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests/support/UiThreadWatchPending.cpp")
        endif()
    endif()
    if(ARG_QTEST)
        _dizid_add_qt_test(${name})
        return()
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main
                                          Threads::Threads)
    set(environment "")
    if(ARG_GUI)
        set(environment "QT_QPA_PLATFORM=offscreen")
    else()
        _dizid_use_core_pch(${name})
    endif()
    if(ARG_INTEGRATION_FILTER)
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            TEST_FILTER "${ARG_INTEGRATION_FILTER}"
            PROPERTIES LABELS integration ENVIRONMENT "${environment}"
            DISCOVERY_TIMEOUT 60)
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            TEST_FILTER "-${ARG_INTEGRATION_FILTER}"
            PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "${environment}"
            DISCOVERY_TIMEOUT 60)
    else()
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "${environment}"
            DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# Called from dizid_add_test with its parsed arguments in scope.
macro(_dizid_add_qt_test name)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    _dizid_use_ui_pch(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} Qt6::Test Threads::Threads)
    if(ARG_XVFB)
        find_program(XVFB_RUN_PROGRAM xvfb-run REQUIRED)
        add_test(NAME ${name}
                 COMMAND ${XVFB_RUN_PROGRAM} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES
            LABELS "${ARG_LABELS}"
            ENVIRONMENT "QT_QPA_PLATFORM=xcb;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan-x11.supp"
            # The X keyboard library hands strndup buffers without a terminator (as
            # strndup allows); the strict check would flag that inside the library.
            ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::strict_string_checks=0"
            RESOURCE_LOCK xvfb
            # These run one at a time (one virtual X server lock): start them first, so that
            # they do not trail alone after everything else has finished.
            COST 1000)
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            LABELS "${ARG_LABELS}"
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endmacro()

# dizid_add_fuzz(name TARGET file SEEDS file LINK library DICTIONARY file [FULL_STACKS])
# A libFuzzer target <name> and its seed writer <name>_seeds (a program writing the seed
# corpus into the folder it is given), run by the ctest test <name> (label "fuzz") for
# DIZID_FUZZ_SECONDS.  Only with DIZID_WITH_FUZZ (clang); scripts/fuzz builds and runs them.
# FULL_STACKS records whole allocation stacks through libraries built without frame pointers
# (slower), so that a leak suppression can name the library call it happened in.
function(dizid_add_fuzz name)
    cmake_parse_arguments(ARG "FULL_STACKS" "TARGET;SEEDS;LINK;DICTIONARY" "" ${ARGN})
    add_executable(${name} ${ARG_TARGET})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)

    add_executable(${name}_seeds ${ARG_SEEDS})
    target_link_libraries(${name}_seeds PRIVATE ${ARG_LINK})

    set(DIZID_FUZZ_SECONDS 60 CACHE STRING "How long each fuzz test runs")
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND}
            -DFUZZER=$<TARGET_FILE:${name}>
            -DSEEDS=$<TARGET_FILE:${name}_seeds>
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/fuzz/${name}
            -DDICTIONARY=${ARG_DICTIONARY}
            -DSECONDS=${DIZID_FUZZ_SECONDS}
            -P ${CMAKE_SOURCE_DIR}/cmake/RunFuzz.cmake)
    set(environment "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan-fuzz.supp")
    if(ARG_FULL_STACKS)
        list(APPEND environment "ASAN_OPTIONS=fast_unwind_on_malloc=0")
    endif()
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 900 ENVIRONMENT "${environment}")
endfunction()
