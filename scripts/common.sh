# Shared by ./run and ./test: install what is missing, configure, build.

# Debian packages the build, the program and the tests need.
FIGURAS_PACKAGES=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-qpa-plugins fonts-dejavu-core fonts-liberation2 xvfb
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    desktop-file-utils
    xdotool x11-utils imagemagick libxcb1-dev
    dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "${FIGURAS_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
