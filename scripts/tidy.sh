#!/usr/bin/env bash
# scripts/tidy.sh BUILD_DIR: runs clang-tidy with the root .clang-tidy over the
# program's sources as BUILD_DIR compiles them, and fails on any finding. The
# whole output goes to BUILD_DIR/tidy.log; only the findings are printed, in
# one piece at the end, as ./test runs this beside other work.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/tidy.sh BUILD_DIR}
[ -f "$build/compile_commands.json" ] || {
    echo "tidy: no $build/compile_commands.json; build first" >&2
    exit 2
}
log=$build/tidy.log
# It colours its output whatever it is written to.
status=0
# The program's sources as the build compiles them: file by file, or in a
# unity build each target's sources in one, whose findings still name the file.
# There the few checks that look at the main source only (unused using
# declarations) see nothing.
build_path=$(cd "$build" && pwd)
sources="^$PWD/(platform|model|ui|app)/.*\.cpp$|^$build_path/(platform|model|ui|app)/.*/Unity/.*\.cxx$"
run-clang-tidy -p "$build" -quiet "$sources" 2>&1 |
    sed 's/\x1b\[[0-9;]*m//g' >"$log" || status=$?
# A finding is a diagnostic line; clang-tidy fails the run on it as well, and
# on sources it cannot parse, which print as errors too.
if grep -qE '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" || [ "$status" -ne 0 ]; then
    echo "== clang-tidy: findings (all of it in $log)"
    grep -E -A3 '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" || tail -n 20 "$log"
    exit 1
fi
echo "== clang-tidy: no findings"
