# The policy every target of the project shares: language level, warnings, sanitizers.
add_library(numbora_common INTERFACE)
target_compile_features(numbora_common INTERFACE cxx_std_20)
target_compile_options(numbora_common INTERFACE
    -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor)
# GCC 12's optimiser warns falsely about overlapping copies inside plain std::string
# concatenation (GCC bug 105651), in optimised builds only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(numbora_common INTERFACE -Wno-restrict)
endif()
if(NUMBORA_WERROR)
    target_compile_options(numbora_common INTERFACE -Werror)
endif()
target_include_directories(numbora_common INTERFACE ${PROJECT_SOURCE_DIR})
if(NUMBORA_SANITIZE)
    target_compile_options(numbora_common INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(numbora_common INTERFACE -fsanitize=address,undefined)
endif()

# numbora_add_gtest(<name> SOURCES ... LIBS ...): one GoogleTest executable, its cases
# registered with CTest. Widget tests run on the offscreen platform in a fixed locale.
function(numbora_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE numbora_common ${ARG_LIBS} GTest::gtest GTest::gmock)
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=1"
        DISCOVERY_TIMEOUT 60)
endfunction()

# numbora_add_gtest_per_file(<prefix> LIBS ...): one GoogleTest program per test_*.cpp of the
# calling folder, named <prefix>_<file>, so widget and window tests stay apart. The names of the
# programs are left in <prefix>_TEST_TARGETS.
function(numbora_add_gtest_per_file prefix)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
    set(targets)
    foreach(source ${sources})
        get_filename_component(name ${source} NAME_WE)
        numbora_add_gtest(${prefix}_${name} SOURCES ${source} LIBS ${ARG_LIBS})
        list(APPEND targets ${prefix}_${name})
    endforeach()
    set(${prefix}_TEST_TARGETS ${targets} PARENT_SCOPE)
endfunction()

# numbora_link_later(<target> <lib>...): links <target> publicly with each <lib> that exists
# once the whole tree is configured, so a folder may name libraries of folders that are
# configured after it (or are not built in this configuration).
function(numbora_link_later target)
    cmake_language(EVAL CODE "
        cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL _numbora_link_existing ${target} ${ARGN})")
endfunction()
function(_numbora_link_existing target)
    foreach(lib ${ARGN})
        if(TARGET ${lib})
            target_link_libraries(${target} PUBLIC ${lib})
        endif()
    endforeach()
endfunction()
