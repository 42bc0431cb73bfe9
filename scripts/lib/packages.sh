# shellcheck shell=bash
# The Debian packages that the project needs, and the function that installs them. The entry points source this file.

# shellcheck disable=SC2034
BUILD_PACKAGES=(
    ca-certificates cmake g++ ninja-build pkgconf
    fonts-liberation2 fonts-noto-cjk libgl1-mesa-dri xdg-utils
    libcurl4-openssl-dev libpango1.0-dev libpugixml-dev libsdl2-dev libsdl2-mixer-dev
    libspng-dev libturbojpeg0-dev libyaml-cpp-dev libzip-dev nlohmann-json3-dev
)

# shellcheck disable=SC2034
TEST_PACKAGES=(
    appstream black clang-format clang-tidy desktop-file-utils flake8 git python3 shellcheck
    libbenchmark-dev libcpp-httplib-dev libgmock-dev libgtest-dev
    python3-numpy vorbis-tools xauth xdotool xvfb
)

# shellcheck disable=SC2034
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# shellcheck disable=SC2034
PACKAGE_PACKAGES=(dpkg-dev)

# shellcheck disable=SC2034
VIDEO_PACKAGES=(ffmpeg)

# shellcheck disable=SC2034
AUDIO_PACKAGES=(csound python3-numpy python3-pil python3-scipy vorbis-tools)

is_installed() {
    [[ "$(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null)" == installed* ]]
}

# Installs those of the named packages that are missing, saying which first.
require_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Please see to it that it has the equivalents of these Debian packages: $*" >&2
        return 0
    fi

    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing packages: ${missing[*]}" >&2
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs sudo, which is not here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}
