# Shared by ./run and ./test: install what is missing, configure, build.

# Debian packages that building and running the program need, and the
# headless demo of ./run (a virtual display, real input events, screenshots).
FIGURAS_RUN_PACKAGES=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-qpa-plugins fonts-liberation2
    xvfb xdotool x11-utils imagemagick libxcb1-dev
)

# What the tests, benchmarks and fuzzers need on top, and the checks of the
# installed files and of the Debian package.
FIGURAS_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev clang-tidy
    fonts-dejavu-core dbus-x11 xclip openbox libxcb-xtest0-dev
    dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0 orca
    desktop-file-utils appstream file man-db lintian
    weston qt6-wayland xsettingsd mutter
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# ensure_packages PACKAGE...: installs those not installed yet.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
        # Debian 13 writes the X font indexes of fonts-urw-base35's folder after
        # fontconfig has cached it: that system cache is stale then, and every
        # program a user starts writes a cache of its own under ~/.cache.
        if command -v fc-cache >/dev/null; then
            as_root fc-cache -s
        fi
    fi
}

# configure_and_build DIR [cmake options...] [--target TARGET...]
# Without targets it builds everything the tree configures. CMAKE_BUILD_PARALLEL_LEVEL
# limits the jobs on a shared machine.
configure_and_build() {
    local dir=$1
    shift
    local options=() targets=()
    while [ $# -gt 0 ]; do
        if [ "$1" = --target ]; then
            targets=("$@")
            break
        fi
        options+=("$1")
        shift
    done
    cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
    cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
}
