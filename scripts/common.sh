# Shared by ./run, ./test and the other scripts: install what is missing,
# configure, build.

# Debian packages that building and running the program need: the toolkit,
# its plugins for X and for Wayland (Debian only recommends the latter, and
# without it a Wayland desktop shows the program through Xwayland), the
# window's font, and the X library the program asks the server with.
FIGURAS_RUN_PACKAGES=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-qpa-plugins qt6-wayland fonts-liberation2 libxcb1-dev
)

# What the headless demo of ./run needs on top, only where there is no
# display: a virtual display, real input events, window queries (the
# screenshots come from the X server itself).
FIGURAS_DEMO_PACKAGES=(xvfb xdotool x11-utils)

# What dpkg-buildpackage needs on top of the program's to build its Debian
# package (debian/control's Build-Depends).
FIGURAS_PACKAGE_PACKAGES=(debhelper)

# What the tests, benchmarks and fuzzers need on top of both, and the checks
# of the installed files and of the Debian package.
FIGURAS_TEST_PACKAGES=(
    "${FIGURAS_PACKAGE_PACKAGES[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev clang-tidy
    fonts-dejavu-core dbus-x11 xclip openbox libxcb-xtest0-dev
    dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0 orca
    desktop-file-utils appstream file man-db lintian
    weston xsettingsd mutter
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# ensure_root_for PACKAGE...: returns where root's rights are at hand (as
# root, or through sudo, which may ask for a password on the terminal); ends
# the script otherwise with one line: why, and what to run as root instead.
ensure_root_for() {
    [ "$(id -u)" -eq 0 ] && return 0
    local why
    if ! command -v sudo >/dev/null; then
        why="sudo is not installed"
    elif sudo -n true 2>/dev/null; then
        return 0
    # Only validating tells a user whom sudo refuses from one it would ask
    # for a password; its message is matched untranslated.
    elif [[ $(LC_ALL=C sudo -n -v 2>&1) == *"may not run sudo"* ]]; then
        why="$(id -un) may not use sudo here"
    elif ! { : </dev/tty; } 2>/dev/null; then
        why="sudo asks for a password and there is no terminal to ask on"
    elif sudo -v; then
        return 0
    else
        why="sudo refused"
    fi
    echo "Cannot install the missing Debian packages, as $why: as root, run 'apt-get install --no-install-recommends $*', then this command again." >&2
    exit 1
}

# What apt and dpkg lock while they work, each with fcntl, the first two by
# dpkg and its front ends, the others by apt's downloads.
FIGURAS_PACKAGE_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
    /var/cache/apt/archives/lock)

# lock_holder FILE: prints the process that holds a lock on FILE and
# succeeds, or fails where none does. The kernel lists every lock in
# /proc/locks by the file's device and inode, the holder before its waiters.
lock_holder() {
    local major minor inode
    read -r major minor inode < <(stat -L -c '%Hd %Ld %i' "$1" 2>/dev/null) || return 1
    awk -v id="$(printf '%02x:%02x:%d' "$major" "$minor" "$inode")" '
        { for (i = 2; i <= NF; i++) if ($i == id) { print $(i - 1); found = 1; exit } }
        END { exit !found }' /proc/locks
}

# held_package_lock: prints "FILE PID" of a package lock that is held, if one is.
held_package_lock() {
    local file pid
    for file in "${FIGURAS_PACKAGE_LOCKS[@]}"; do
        if pid=$(lock_holder "$file"); then
            echo "$file $pid"
            return 0
        fi
    done
    return 1
}

# wait_for_package_locks: returns once no other program holds apt's or
# dpkg's locks, as when a desktop installs its updates, saying once what it
# waits for.
wait_for_package_locks() {
    local held file pid said=
    while held=$(held_package_lock); do
        read -r file pid <<<"$held"
        if [ -z "$said" ]; then
            echo "Waiting for $(cat "/proc/$pid/comm" 2>/dev/null || echo a program) (process $pid) to release $file..."
            said=1
        fi
        sleep 1
    done
}

# apt_progress LOG: reads apt-get's output, its status lines among it
# (APT::Status-Fd=1), appends the output to LOG and shows the progress: on a
# terminal one line that each status rewrites, elsewhere a line at each tenth
# of the downloads and of the installation.
apt_progress() {
    local tty=0
    [ -t 1 ] && tty=1
    awk -v file="$1" -v tty="$tty" '
        # A status line may follow a line dpkg has not ended yet.
        match($0, /(dl|pm)status:[^:]*(:[^:0-9][^:]*)?:[0-9.]+:/) {
            if (RSTART > 1) print substr($0, 1, RSTART - 1) >>file
            status = substr($0, RSTART, RLENGTH)
            message = substr($0, RSTART + RLENGTH)
            what = substr(status, 1, 2) == "dl" ? "downloading" : "installing"
            match(status, /:[0-9.]+:$/)
            percent = int(substr(status, RSTART + 1))
            if (tty) {
                printf "\r\033[K  %s %3d%%: %s", what, percent, substr(message, 1, 60)
                shown = 1
            } else if (what != last || int(percent / 10) > tenth) {
                last = what
                tenth = int(percent / 10)
                printf "  %s %d%%: %s\n", what, tenth * 10, message
            }
            fflush()
            next
        }
        { print >>file }
        END { if (shown) printf "\r\033[K" }'
}

# apt_get LOG ARGUMENTS...: apt-get as root once the package system is free,
# its output appended to LOG and its progress shown. Another program may take
# a lock between the look and apt-get's own; then it waits and tries again.
# The callers run with pipefail, so apt-get's status is the pipe's.
apt_get() {
    local log=$1
    shift
    local attempt
    for attempt in 1 2 3; do
        wait_for_package_locks
        as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=60 -o APT::Status-Fd=1 "$@" 2>&1 |
            apt_progress "$log" && return 0
        held_package_lock >/dev/null || return 1
    done
    return 1
}

# ensure_packages PACKAGE...: installs those not installed yet. A package
# counts as installed once its files are in place and configured: also while
# it waits for another package's triggers (triggers-pending, -awaited), as
# dpkg itself counts it for dependencies. apt's output goes to a log, shown
# only when it fails.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        case $(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null) in
        *" ok installed" | *" ok triggers-pending" | *" ok triggers-awaited") ;;
        *) missing+=("$pkg") ;;
        esac
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    ensure_root_for "${missing[@]}"
    local log
    log=$(mktemp -t figuras-apt.XXXXXX.log)
    echo "Installing the missing Debian packages: ${missing[*]}"
    if ! apt_get "$log" update -qq ||
        ! apt_get "$log" install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "Installing failed; apt's output (all of it in $log):" >&2
        tail -n 40 "$log" >&2
        exit 1
    fi
    # Debian 13 writes the X font indexes of fonts-urw-base35's folder after
    # fontconfig has cached it: that system cache is stale then, and every
    # program a user starts writes a cache of its own under ~/.cache.
    if command -v fc-cache >/dev/null; then
        as_root fc-cache -s >>"$log" 2>&1
    fi
    rm -f "$log"
}

# configure DIR [cmake options...]: the tree in DIR, built with Ninja.
configure() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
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
    configure "$dir" "${options[@]}"
    cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
}
