#!/bin/bash
# Started where no window system can be opened, the program says so in one
# Portuguese sentence on standard error and ends with status 1: no abort, no
# message of the toolkit's own.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display number that no server answers.
unused=":$((90000 + $$ % 9000))"

# name | what the environment holds (assignments; the rest is unset)
cases=(
    "no display|"
    "X11 display with no server|DISPLAY=$unused"
    "Wayland display with no server|WAYLAND_DISPLAY=zelvorim-none-$$"
    "explicit X11 with no display|QT_QPA_PLATFORM=xcb"
)

for row in "${cases[@]}"; do
    name=${row%%|*}
    assignments=${row#*|}
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $assignments \
        timeout 30 "$program" >"$work/out" 2>"$work/err"
    status=$?
    echo "$name: status $status: $(cat "$work/err")"
    [ "$status" -eq 1 ] || fail "$name: status $status, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: standard error holds $(wc -l <"$work/err") lines"
    [ -s "$work/out" ] && fail "$name: something on standard output"
    grep -q 'sessão gráfica' "$work/err" || fail "$name: the message does not say what is missing"
    grep -qi 'qt\b\|plugin\|reinstall' "$work/err" && fail "$name: the toolkit's own message was printed"
done
echo "PASS: no display"
