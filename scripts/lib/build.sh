# shellcheck shell=bash
# Building with a CMake preset. The entry points source this file and call it from the project's root.

# Configures the preset the first time, then builds it. Further arguments go to `cmake --build`.
build_preset() {
    local preset=$1
    shift
    [[ -f "build/$preset/build.ninja" ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" "$@"
}
