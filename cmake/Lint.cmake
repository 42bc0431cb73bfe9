# The target `lint` runs clang-tidy on each hand-written source file. A file is checked again only when its object
# file has been rebuilt, which covers changes to the headers that it includes.

find_program(CLANG_TIDY_PROGRAM clang-tidy)
if(NOT CLANG_TIDY_PROGRAM)
    return()
endif()

# Only our own headers are checked with the sources that include them. The filter is anchored at the tree itself, so
# that it matches neither the folders that hold the tree nor the libraries fetched into the build.
string(REGEX REPLACE "([][.*+?^$(){}|\\\\])" "\\\\\\1" tree_pattern "${PROJECT_SOURCE_DIR}")
set(header_filter "^${tree_pattern}/(src|tests|tools|bench|fuzz)/")

get_property(targets GLOBAL PROPERTY DUNMARROW_TARGETS)
set(stamps)
foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_directory ${target} SOURCE_DIR)
    get_target_property(binary_directory ${target} BINARY_DIR)
    foreach(source IN LISTS sources)
        cmake_path(IS_PREFIX source_directory ${source} is_hand_written)
        if(NOT is_hand_written OR NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        file(RELATIVE_PATH name ${source_directory} ${source})
        set(object ${binary_directory}/CMakeFiles/${target}.dir/${name}${CMAKE_CXX_OUTPUT_EXTENSION})
        add_custom_command(
            OUTPUT ${object}.linted
            COMMAND ${CLANG_TIDY_PROGRAM} --quiet -p ${PROJECT_BINARY_DIR} --header-filter=${header_filter}
                    --extra-arg=-fno-caret-diagnostics ${source}
            COMMAND ${CMAKE_COMMAND} -E touch ${object}.linted
            DEPENDS ${object} ${PROJECT_SOURCE_DIR}/.clang-tidy
            COMMENT "Linting ${target}: ${name}"
            VERBATIM
        )
        list(APPEND stamps ${object}.linted)
    endforeach()
endforeach()
add_custom_target(lint DEPENDS ${stamps})
