# shellcheck shell=bash
# Building with a CMake preset. The entry points source this file and call it from the project's root.

# Configures the preset the first time, then builds it. Further arguments go to `cmake --build`.
build_preset() {
    local preset=$1
    shift
    # Two entry points building one preset at once would trip over each other's files.
    mkdir -p build
    local lock
    exec {lock}>"build/.$preset.lock"
    flock "$lock"
    local status=0
    { [[ -f "build/$preset/build.ninja" ]] || cmake --preset "$preset"; } && cmake --build --preset "$preset" "$@" || status=$?
    exec {lock}>&-
    return "$status"
}
