#!/bin/bash
# The real program in a real window system: it starts, its main window is
# mapped, centred on the screen with its frame, and cannot be resized; Ctrl+F
# ends the process within two seconds.
set -u
program=$1
. "$(dirname "$0")/xsession.sh"
start_x_session || exit 1

"$program" &
app=$!
x_pids+=($app)

main=$(wait_for_window 'Zelvorim  3\.0\.2') || fail "the main window was not mapped"

# Centred: the outer rectangle (client plus the frame the window manager
# reports) has its middle at the screen's middle, within two pixels.
check_centred() {
    local id=$1 what=$2 info left right top bottom screen_w screen_h
    info=$(xwininfo -id "$id")
    value() { echo "$info" | sed -n "s/^ *$1: *//p"; }
    client_x=$(value 'Absolute upper-left X') client_y=$(value 'Absolute upper-left Y')
    client_w=$(value Width) client_h=$(value Height)
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r screen_w screen_h < <(xdotool getdisplaygeometry)
    local outer_x=$((client_x - left)) outer_y=$((client_y - top))
    local outer_w=$((client_w + left + right)) outer_h=$((client_h + top + bottom))
    local dx=$((2 * outer_x + outer_w - screen_w)) dy=$((2 * outer_y + outer_h - screen_h))
    echo "$what: outer ${outer_w}x${outer_h} at ${outer_x},${outer_y} on ${screen_w}x${screen_h}"
    [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] || fail "$what not centred (off by $dx/2, $dy/2)"
}
sleep 0.5
check_centred "$main" "main window"

# Not resizable: the size hints fix its minimum and maximum to one size.
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
min=$(echo "$hints" | sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p')
max=$(echo "$hints" | sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p')
[ -n "$min" ] && [ "$min" = "$max" ] || fail "main window resizable (min '$min', max '$max')"
[ "$min" = "$client_w by $client_h" ] || fail "fixed size $min is not the window's size ${client_w}x$client_h"

# No minimise or maximise: the toolkit's hints offer neither function (some
# window managers draw an iconify button regardless).
functions=$(xprop -id "$main" _MOTIF_WM_HINTS | sed 's/.*= //' | cut -d, -f2)
[ $((functions & 0x18)) -eq 0 ] || fail "the main window offers minimise or maximise ($functions)"
xprop -id "$main" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && fail "the main window can be maximised"

# A later window is centred with the frame the first one showed.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers ctrl+s
about=$(wait_for_window 'Zelvorim 3\.0\.2') || fail "the about window did not appear"
sleep 0.3
check_centred "$about" "about window"

skips_taskbar() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }

# The home-page notice: a window of its own, dismissed with Enter.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers ctrl+h
notice=$(wait_for_window 'Zelvorim 3\.0') || fail "the home-page notice did not appear"
xprop -id "$notice" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the notice is not modal"
xdotool windowactivate --sync "$notice" 2>/dev/null
xdotool key --clearmodifiers Return
for _ in $(seq 20); do
    xdotool search --onlyvisible --name '^Zelvorim 3\.0$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Zelvorim 3\.0$' >/dev/null 2>&1 && fail "the notice was not dismissed"

# The grammar course's part 7 shows the prepositions window, which has no
# task-bar button, while the grammar window has one; it keeps that when it
# is hidden and shown again.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers alt+g
grammar=$(wait_for_window 'Gramática') || fail "the grammar window did not appear"
skips_taskbar "$grammar" && fail "the grammar window has no task-bar button"
xdotool windowactivate --sync "$grammar" 2>/dev/null
xdotool key --clearmodifiers alt+7
lookup=$(wait_for_window 'Preposições, Conjunções e Advérbios') || fail "part 7 did not show its window"
skips_taskbar "$lookup" || fail "the prepositions window has a task-bar button"
xdotool windowactivate --sync "$grammar" 2>/dev/null
xdotool key --clearmodifiers alt+6
sleep 0.3
xdotool key --clearmodifiers alt+7
lookup=$(wait_for_window 'Preposições, Conjunções e Advérbios') || fail "part 7 did not show its window again"
skips_taskbar "$lookup" || fail "the prepositions window has a task-bar button after being shown again"

# Ctrl+F ends the program at once.
expect_ctrl_f_ends "$main" "$app" 20
echo "PASS: real window"
