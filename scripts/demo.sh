#!/usr/bin/env bash
# demo.sh PROGRAM FOLDER: plays the program on a virtual display (Xvfb) the way
# a user would, with real mouse and keyboard events, and saves what the
# window shows as PNG files in FOLDER: the fresh window, the typical drawing
# and a second rectangle in a colour chosen in the colour dialog.
set -euo pipefail

program=$1
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)

work=$(mktemp -d)
started=()
cleanup() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "demo: $*" >&2
    exit 1
}

# Xvfb chooses a free display number and writes it down once it is ready.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
read -r -t 20 number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

"$program" >"$work/program.log" 2>&1 &
started=("$!" "${started[@]}")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$') ||
    fail "no window titled Form1 showed: $(cat "$work/program.log")"

# Where the window is, and its picture area inside it (as the stored layout places it).
geometry=$(xwininfo -id "$window")
field() { sed -n "s/^ *$1: *//p" <<<"$geometry"; }
left=$(field "Absolute upper-left X")
top=$(field "Absolute upper-left Y")
width=$(field "Width")
height=$(field "Height")
picture="215x151+$((left + 217))+$((top + 177))"

click() { xdotool mousemove --sync $((left + $1)) $((top + $2)) click 1; }
# Clicks into an entry box of the entry panel, selects its text and types over it.
fill() {
    click $((218 + 78 + 49)) $((28 + $1 + 10))
    xdotool key ctrl+a type -- "$2"
}
draw() {
    fill 13 "$1"   # Topo
    fill 43 "$2"   # Esquerda
    fill 73 "$3"   # Largura
    fill 103 "$4"  # Altura
    click $((448 + 37)) $((128 + 12)) # &Desenhar
}
picture_now() { import -silent -window root -crop "$picture" +repage rgb:- | md5sum; }
# The picture repaints once the command has run; looks until it has.
wait_for_new_picture() {
    local before=$1 tries
    for tries in $(seq 200); do
        [ "$(picture_now)" != "$before" ] && return 0
        sleep 0.05
    done
    fail "the picture did not change after $2"
}
save() {
    import -silent -window root -crop "${width}x${height}+$left+$top" +repage "$out/$1"
    echo "$out/$1"
}

save initial.png

empty=$(picture_now)
click $((26 + 14)) $((20 + 16 + 74)) # "Retângulo"
draw 10 20 30 40
wait_for_new_picture "$empty" "drawing the first rectangle"
save rectangle.png

# Orange, typed into the widened colour dialog's Red and Green boxes.
click $((448 + 37)) $((96 + 12)) # &Colorir
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Color$') ||
    fail "the colour dialog did not open"
# No window manager here to give the new window the keyboard.
xdotool windowfocus --sync "$dialog"
xdotool key alt+d key alt+r key ctrl+a type 255
xdotool key alt+g key ctrl+a type 128
xdotool key Return
first=$(picture_now)
draw 60 100 50 30
wait_for_new_picture "$first" "drawing the coloured rectangle"
save coloured.png
