# shellcheck shell=bash
# Sourced by the other scripts: installs the Debian packages the build, the tests and the
# window need, only those that are missing.

ATHLETEDESK_PACKAGES=(
    cmake g++ make ninja-build pkg-config
    libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
    locales fonts-dejavu-core
    xvfb xauth xdotool x11-utils libxcb1-dev
    dpkg-dev file desktop-file-utils appstream lintian
    dbus at-spi2-core python3-pyatspi openbox
)

ensure_packages() {
    local missing=()
    local package
    for package in "${ATHLETEDESK_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
            sudo=(sudo)
        else
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}), or run this script with sudo rights." >&2
            exit 1
        fi
    fi
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "apt-get is not available; install these packages by hand: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs a command as root: directly when root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Needs root to run: $*" >&2
        exit 1
    fi
}

# The configuration to build: what a single-configuration build was set up with, or the
# one a multi-configuration generator (Ninja Multi-Config, Visual Studio) builds.
ATHLETEDESK_CONFIG=${ATHLETEDESK_CONFIG:-Release}

# Configures $1 with the remaining arguments passed to CMake; the step is quiet.
cmake_configure() {
    local build_dir=$1
    shift
    cmake -S "$ATHLETEDESK_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE="$ATHLETEDESK_CONFIG" "$@" >/dev/null
}

# Builds what was configured in $1: every target, or those the remaining arguments name
# (--target athletedesk). The build shows its progress.
cmake_build() {
    local build_dir=$1
    shift
    cmake --build "$build_dir" --config "$ATHLETEDESK_CONFIG" -j"$(nproc)" "$@"
}

# The configure preset (CMakePresets.json) that scripts/run and scripts/test give a build
# folder: release (warnings as errors, the benchmarks) unless ATHLETEDESK_PRESET names another
# (sanitize). The same preset in both, so that neither rebuilds what the other built.
ATHLETEDESK_PRESET=${ATHLETEDESK_PRESET:-release}

# The folder the preset builds into: BUILD_DIR when set, else the preset's own (build/ for
# release, build-NAME/ for the others).
desk_build_dir() {
    if [ -n "${BUILD_DIR:-}" ]; then
        echo "$BUILD_DIR"
    elif [ "$ATHLETEDESK_PRESET" = release ]; then
        echo "$ATHLETEDESK_ROOT/build"
    else
        echo "$ATHLETEDESK_ROOT/build-$ATHLETEDESK_PRESET"
    fi
}

# Configures $1 with the preset; the remaining arguments go to CMake after it (-G, -D...).
configure_desk_build() {
    local build_dir=$1
    shift
    cmake_configure "$build_dir" --preset "$ATHLETEDESK_PRESET" "$@"
}

# Configures and builds into $1 with the remaining arguments passed to CMake.
configure_and_build() {
    cmake_configure "$@"
    cmake_build "$1"
}

ATHLETEDESK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Qt's tools and the desk want a UTF-8 character type, and Qt warns at each start without
# one: where the environment names no locale (no LC_ALL, LC_CTYPE or LANG, as in a minimal
# system), the character type is C.UTF-8; a locale the user set is left as it is.
if [ -z "${LC_ALL:-}" ] && [ -z "${LC_CTYPE:-}" ] && [ -z "${LANG:-}" ] &&
    locale -a 2>/dev/null | grep -qix 'c\.utf-\?8'; then
    export LC_CTYPE=C.UTF-8
fi
