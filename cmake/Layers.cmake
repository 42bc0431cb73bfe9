# A test that the link lines tell the truth: a folder of src/ includes only folders whose libraries it links.
# This writes down, for each target, its folders and what it links; tests/check_layers.py reads the includes.

get_property(targets GLOBAL PROPERTY DUNMARROW_TARGETS)
set(lines)
foreach(target IN LISTS targets)
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    get_target_property(links ${target} LINK_LIBRARIES)
    string(APPEND lines "${target}\t${folder}\t${sources}\t${links}\n")
endforeach()
file(CONFIGURE OUTPUT layers.txt CONTENT "${lines}" @ONLY)

add_test(
    NAME Layers.AFolderIncludesOnlyWhatItLinks
    COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/check_layers.py ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/layers.txt
)
