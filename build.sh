#!/usr/bin/env bash
# Set-up, build and run or test Orvane on Debian 12.
#   ./build.sh run [orvane arguments]   install what is missing, build, start Orvane
#   ./build.sh test                     install what is missing, build, run the whole suite headless
#   ./build.sh build                    install what is missing and build only
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
mode="${1:-run}"
[ $# -gt 0 ] && shift

# What building Orvane needs.
build_packages=(
    cmake ninja-build g++ pkgconf ccache python3
    qt6-base-dev qt6-base-dev-tools qt6-websockets-dev qt6-multimedia-dev
    qt6-connectivity-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libsqlite3-dev libssl-dev libqcustomplot-dev libfftw3-dev libgl-dev
    libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
)
# What running it needs beyond that: Qt's own translations, a font, the media
# back end's plug-ins, and the face helper's Python modules and ffmpeg.
run_packages=(
    qt6-translations-l10n fonts-dejavu-core
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio gstreamer1.0-libav
    python3-numpy python3-opencv opencv-data python3-websockets ffmpeg
)
# Only the suite and the benchmarks use these: a headless display and a sound
# server, the tools that check the files Orvane writes, and the peers.
test_packages=(
    xvfb xauth xdotool pulseaudio pulseaudio-utils sox poppler-utils sqlite3
    socat strace locales python3-scipy python3-skimage curl wrk chromium
)

install_missing() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_dir="${ORVANE_BUILD_DIR:-$here/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

configure_and_build() {
    export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=true
    cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORVANE_SANITIZE="${ORVANE_SANITIZE:-OFF}" >/dev/null
    cmake --build "$build_dir" -j "$jobs"
}

case "$mode" in
    test) install_missing "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}" ;;
    *) install_missing "${build_packages[@]}" "${run_packages[@]}" ;;
esac
configure_and_build

case "$mode" in
    run)
        exec "$build_dir/orvane" "$@"
        ;;
    test)
        runtime="$(mktemp -d)"
        chmod 700 "$runtime"
        trap 'rm -rf "$runtime"' EXIT
        export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime"
        cd "$build_dir"
        ctest --output-on-failure -j "$jobs" --timeout 900
        ;;
    build)
        ;;
    *)
        echo "usage: $0 run [orvane arguments] | test | build" >&2
        exit 2
        ;;
esac
