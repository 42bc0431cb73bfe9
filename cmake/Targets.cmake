# One library to a folder, and one test program to a folder of tests.
#
# A folder's CMakeLists.txt is found by itself and is usually a single call:
#
#   dunmarrow_library(save USES runtime util PRIVATELY_USES nlohmann_json::nlohmann_json)
#   dunmarrow_tests(save_tests USES save)
#   dunmarrow_fuzzer(fuzz_save_store USES save)
#
# The sources are the .cpp files of the folder and of those subfolders that have no CMakeLists.txt of their own.
# SOURCES adds files from elsewhere. Headers are included by their path from src/ or from tests/.

include(GoogleTest)

# Adds every folder that has a CMakeLists.txt at or below the given ones.
function(dunmarrow_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

function(_dunmarrow_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE lists CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(source IN LISTS sources)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH subfolder)
            cmake_path(IS_PREFIX subfolder ${source} belongs_to_subfolder)
            if(belongs_to_subfolder)
                list(REMOVE_ITEM sources ${source})
            endif()
        endforeach()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(_dunmarrow_fill_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATELY_USES;SOURCES")
    _dunmarrow_folder_sources(sources)
    target_sources(${name} PRIVATE ${sources} ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY_USES})

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX MATCH "^[^/]+" root ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${root})
    set_property(GLOBAL APPEND PROPERTY DUNMARROW_TARGETS ${name})
endfunction()

function(dunmarrow_library name)
    add_library(${name} STATIC)
    _dunmarrow_fill_target(${name} ${ARGN})
endfunction()

# Programs land at the top of the build directory, beside Data.
function(dunmarrow_program name)
    add_executable(${name})
    _dunmarrow_fill_target(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

function(dunmarrow_tests name)
    dunmarrow_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE test_support GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# A libFuzzer program, built by the target `fuzzers`. Its corpus lies in fuzz/corpus/, under the name without "fuzz_".
function(dunmarrow_fuzzer name)
    dunmarrow_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE fuzz_support)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
endfunction()
