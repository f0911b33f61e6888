# Sourced by ./play and ./check: what they need from Debian, and how it is installed.

game_packages="g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libopenal-dev libvorbis-dev
    libpugixml-dev libsimpleini-dev"
development_packages="ccache mold clang-format clang-tidy libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-apps file dpkg-dev lintian"
baking_packages="librsvg2-bin abcmidi fluidsynth musescore-general-soundfont-small sox vorbis-tools"

# Installs those of the given packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs:" "$@" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
