# Runs the exporter as part of the build.
#
# In both functions, the art of the scene file <stem>.yaml lies in <ART>/<stem>. The exporter lists the art that it
# read in a dependency file and leaves unchanged outputs untouched, so new art rebuilds only what shows it.

# A library of the classes of scene and sound files. Their headers are "generated/<FOLDER>/<stem>.h".
#
#   dunmarrow_export(<target> FOLDER <name> [ART <directory>] [SCENES <file>...] [SOUNDS <file>...])
function(dunmarrow_export target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;ART" "SCENES;SOUNDS")
    set(folder ${PROJECT_BINARY_DIR}/generated/${arg_FOLDER})
    cmake_path(ABSOLUTE_PATH arg_ART)
    add_library(${target} STATIC)
    foreach(file IN LISTS arg_SCENES arg_SOUNDS)
        cmake_path(GET file STEM stem)
        if(file IN_LIST arg_SCENES)
            set(mode --documents)
            set(operands ${arg_ART}/${stem} ${folder} DEPFILE ${folder}/${stem}.cpp.d)
        else()
            set(mode --sounds)
            set(operands ${folder})
        endif()
        cmake_path(ABSOLUTE_PATH file)
        add_custom_command(
            OUTPUT ${folder}/${stem}.cpp ${folder}/${stem}.h
            COMMAND exporter ${mode} ${file} ${operands}
            DEPENDS exporter ${file}
            COMMENT "Exporting ${stem}"
            VERBATIM
        )
        target_sources(${target} PRIVATE ${folder}/${stem}.cpp ${folder}/${stem}.h)
    endforeach()
    target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR})
    target_link_libraries(${target} PUBLIC export)
    # A built-in picture is one long string. The constructors run once, so optimising them would only slow the build.
    target_compile_options(${target} PRIVATE -Wno-overlength-strings -O0)
endfunction()

# A target that writes <DIRECTORY>/<NAME>.zip from the pictures that the scene files give to the package <NAME>.
#
#   dunmarrow_package(<target> NAME <name> DIRECTORY <directory> [ART <directory>] SCENES <file>...)
function(dunmarrow_package target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;DIRECTORY;ART" "SCENES")
    set(zip ${arg_DIRECTORY}/${arg_NAME}.zip)
    set(dependencies ${CMAKE_CURRENT_BINARY_DIR}/${target}.d)
    cmake_path(ABSOLUTE_PATH arg_ART)
    foreach(file IN LISTS arg_SCENES)
        cmake_path(GET file STEM stem)
        cmake_path(ABSOLUTE_PATH file)
        list(APPEND scene_files ${file})
        list(APPEND scenes_and_art ${file} ${arg_ART}/${stem})
    endforeach()
    add_custom_command(
        OUTPUT ${zip}
        COMMAND exporter --package ${arg_NAME} ${zip} ${dependencies} ${scenes_and_art}
        DEPENDS exporter ${scene_files}
        DEPFILE ${dependencies}
        COMMENT "Packing ${arg_NAME}"
        VERBATIM
    )
    add_custom_target(${target} DEPENDS ${zip})
endfunction()
