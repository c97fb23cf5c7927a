#!/bin/bash
# The program heard through a real screen reader: Orca, driven from the
# keyboard at a person's pace, with its debug log recording every utterance
# it would speak (no sound device: it has no speech server, and says nothing
# aloud). Everything runs on a private X server, a private session bus and
# its accessibility bus, with Orca's settings and every desktop directory in
# a private directory; what the test started is ended by its process id.
# Usage: orca.sh program
set -u
program=$1
here=$(dirname "$0")
. "$here/xsession.sh"

private=$(mktemp -d)
log=$private/orca.log

cleanup() {
    stop_bus_services
    stop_x_session
    rm -rf "$private"
}

# Orca's own files, the toolkit's settings and the speech services' sockets
# stay in the private directory: nothing of the user's is read or written.
export HOME=$private XDG_CONFIG_HOME=$private/config XDG_DATA_HOME=$private/data \
    XDG_CACHE_HOME=$private/cache XDG_RUNTIME_DIR=$private/run GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_x_session || exit 1
trap cleanup EXIT
start_session_bus || fail "no D-Bus session bus"
enable_accessibility || fail "the accessibility bus did not start"
/usr/bin/python3 "$here/orca_run.py" "$private/orca" "$log" >"$private/orca.out" 2>&1 &
orca_pid=$!
x_pids+=($orca_pid)

# The utterances in the log, one a line, as Orca would speak them.
said() {
    sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'[[{].*/\1/p" "$log" 2>/dev/null
}

# Waits until Orca, after the utterance numbered $1, has said each of the
# texts that follow, in that order (each within one utterance), and prints
# the number of the utterance that held the last of them.
hear() {
    local at=$1 text line
    shift
    for text in "$@"; do
        line=""
        for _ in $(seq 100); do
            line=$(said | tail -n +"$((at + 1))" | grep -n -m1 -F -- "$text" | cut -d: -f1)
            [ -n "$line" ] && break
            sleep 0.1
        done
        if [ -z "$line" ]; then
            echo "Orca said, after utterance $at:" >&2
            said | tail -n +"$((at + 1))" >&2
            fail "Orca did not say \"$text\""
        fi
        at=$((at + line))
    done
    echo "$at"
}

# How many utterances the log holds now.
heard_so_far() {
    said | wc -l
}

# Presses a key, or a chord such as alt+l, as a person does: each key goes
# down, then up in the reverse order, 80 ms apart.
press() {
    local keys i
    read -r -a keys <<<"${1//+/ }"
    for i in $(seq 0 $((${#keys[@]} - 1))); do
        xdotool keydown "${keys[i]}"
        sleep 0.08
    done
    for i in $(seq $((${#keys[@]} - 1)) -1 0); do
        xdotool keyup "${keys[i]}"
        sleep 0.08
    done
}

# Presses the keys, then expects the utterances after them, in order.
expect_after() {
    local keys=$1 before
    shift
    before=$(heard_so_far)
    press "$keys"
    at=$(hear "$before" "$@") || exit 1
}

# Nothing Orca said since utterance $1 starts with the text $2.
never_said_since() {
    said | tail -n +"$(($1 + 1))" | grep -q -F -- "$2" && fail "Orca said \"$2\": $(said | tail -n +"$(($1 + 1))")"
    return 0
}

at=$(hear 0 "Screen reader on") || exit 1
"$program" &
program_pid=$!
x_pids+=($program_pid)
main=$(wait_for_window 'Zelvorim  3\.0\.2') || fail "the main window was not mapped"
timeout 10 xdotool windowactivate --sync "$main" 2>/dev/null
at=$(hear "$at" "Zelvorim  3.0.2" "Vocabulário A-K editable combo box" "Aamo") || exit 1

# A choice in the list is heard with its meaning, the focus staying there.
expect_after Down "Aaní" "Não (resposta negativa)"

# An option chosen by its mnemonic from the list is heard selected, then the
# meaning it writes: its list shows its first entry.
mark=$at
expect_after alt+l "Vocabulário L-Z" "selected radio button" "Marimbondo (v.) caba"
never_said_since "$mark" "not selected"
# And from an option button: the A-K list shows the entry chosen above, and
# its meaning is what the box shows and what is heard.
mark=$at
expect_after alt+k "Vocabulário A-K" "selected radio button" "Não (resposta negativa)"
never_said_since "$mark" "not selected"

# The about window is read as it opens: its title, then its text.
expect_after ctrl+s "Zelvorim 3.0.2 frame" "OK push button" "Zelvorim®  3.0.2. Ardovane. 01/02/2001"
expect_after Return "Zelvorim  3.0.2 frame"
# So are the suggestions window and the home-page notice.
expect_after ctrl+u "Zelvorim  3.0.2 frame" "OK push button" \
    "Sugestões ou dúvidas, mande um e-mail para zelvorim@example.org"
expect_after Return "Zelvorim  3.0.2 frame"
expect_after ctrl+h "Zelvorim 3.0" "http://www.zelvorim.example.org"
expect_after Return "Zelvorim  3.0.2 frame"

# The grammar course: the part chosen by its mnemonic, then the next part by
# Alt+P, each heard with its heading.
expect_after alt+g "Gramática frame" "1ª Parte" "selected radio button" "FUNDAMENTOS"
expect_after alt+6 "6ª Parte" "selected radio button" "VERBOS"
expect_after alt+p "PREPOSIÇÕES, CONJUNÇÕES e ADVÉRBIOS"
expect_after alt+p "PREFIXOS E SUFIXOS"

# The prefixes window, which part 8 opened beside the course: a choice in
# its list is heard with the examples it writes.
affixes=$(wait_for_window 'Prefixos e Sufixos') || fail "part 8 did not open its window"
mark=$(heard_so_far)
timeout 10 xdotool windowactivate --sync "$affixes" 2>/dev/null
at=$(hear "$mark" "Prefixos e Sufixos" "Prefixos editable combo box" "Mo, Mbo") || exit 1
expect_after Down "Ro, No" "Sema = Sair; Nossema = Sair com, retirar. Kéra = Dormir; Rokéra = Dormir com"

# Orca stops first: while it runs, the toolkit holds each key until the
# screen reader has seen it, and the keys of Ctrl+F that are still held when
# the program ends are never freed. Then Arquivo > Fechar ends the program
# cleanly, with every window and the interfaces a screen reader was given.
end_process "$orca_pid"
expect_ctrl_f_ends "$main" "$program_pid" 50
echo "PASS: heard through Orca"
