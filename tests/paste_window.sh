#!/bin/bash
# A paste of about ten megabytes of short lines, into the Tupi column of the
# conjugation window and into a list field of the main window, in the real
# program on a real window system: the program acts on the next key at once
# (a freeze would last minutes), and what the box held before is still there.
set -u
program=$1
. "$(dirname "$0")/xsession.sh"
start_x_session || exit 1
work=$(mktemp -d)
trap 'stop_x_session; rm -rf "$work"' EXIT

# 150 000 numbered lines of Tupi words, about ten megabytes.
awk 'BEGIN { for (i = 0; i < 150000; i++)
                 printf "%06d abaré abati abaeté acaju aimberê ajuru caá guirá jaguara\n", i }' >"$work/list"
echo "list: $(wc -c <"$work/list") bytes, $(wc -l <"$work/list") lines"

# Puts the list on the clipboard; xclip serves it until someone else owns it.
offer_list() {
    xclip -quiet -selection clipboard -i "$work/list" 2>/dev/null &
    x_pids+=($!)
    sleep 0.5
}

# What the program has put on the clipboard.
copied() {
    xclip -selection clipboard -o 2>/dev/null
}

# Waits at most $2 tenths of a second for the condition $1 to hold.
within() {
    for _ in $(seq "$2"); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# How long the program may take to act on the key after a paste, in tenths
# of a second: three seconds, unless the sanitized build asks for longer.
answer_within=${ZELVORIM_PASTE_ANSWER_TENTHS:-30}

gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

"$program" &
app=$!
x_pids+=($app)
main=$(wait_for_window 'Zelvorim  3\.0\.2') || fail "the main window was not mapped"

# The course's part 5 shows the conjugation window; its focus starts in the
# Portuguese column, and Tab goes to the Tupi column.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers alt+g
grammar=$(wait_for_window 'Gramática') || fail "the grammar window did not appear"
xdotool windowactivate --sync "$grammar" 2>/dev/null
xdotool key --clearmodifiers alt+5
example=$(wait_for_window 'Exemplo') || fail "part 5 did not show the conjugation window"
xdotool windowactivate --sync "$example" 2>/dev/null
xdotool key --clearmodifiers Tab ctrl+End

offer_list
xdotool key --clearmodifiers ctrl+v
# Próximo moves the course to part 6, which hides the conjugation window.
xdotool windowactivate --sync "$grammar" 2>/dev/null
xdotool key --clearmodifiers alt+p
within "gone Exemplo" "$answer_within" || fail "Próximo did not take effect within $answer_within tenths of a second of the paste"
kill -0 "$app" 2>/dev/null || fail "the program ended"

# Back on part 5, the Tupi column holds its eight lines, then the list, cut
# at 65 535 characters.
xdotool key --clearmodifiers alt+a
example=$(wait_for_window 'Exemplo') || fail "Anterior did not show the conjugation window again"
xdotool windowactivate --sync "$example" 2>/dev/null
xdotool key --clearmodifiers ctrl+a ctrl+c
sleep 0.3
column=$(copied)
expected_start=$'Em Tupi\n\nXe   a-jucá\nNde   re-jucá\nI   o-jucá\nOre   ore-jucá\nPe   pe-jucá\nI   o-jucá\n000000 abaré'
[ "${column:0:${#expected_start}}" = "$expected_start" ] \
    || fail "the Tupi column does not begin with its own lines and then the list: '${column:0:120}'"
[ "${#column}" -eq 65535 ] || fail "the Tupi column holds ${#column} characters, not 65535"

# The main window's A-K list field: the list pasted after "Aamo", then
# Ctrl+S opens the about window at once.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers End
offer_list
xdotool key --clearmodifiers ctrl+v
xdotool key --clearmodifiers ctrl+s
about=$(within "xdotool search --onlyvisible --name '^Zelvorim 3\.0\.2\$' >/dev/null 2>&1" "$answer_within" && echo yes)
[ "$about" = yes ] || fail "Ctrl+S did not open the about window within $answer_within tenths of a second of the paste"
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers ctrl+a ctrl+c
sleep 0.3
field=$(copied)
[ "${field:0:16}" = "Aamo000000 abaré" ] || fail "the list field does not begin with Aamo and then the list: '${field:0:40}'"
[ "${#field}" -eq 65535 ] || fail "the list field holds ${#field} characters, not 65535"

xdotool key --clearmodifiers ctrl+f
within "! kill -0 $app 2>/dev/null" 20 || fail "Ctrl+F did not end the program"
echo "PASS: paste"
