#!/bin/bash
# The program read over AT-SPI, with a session bus and the accessibility bus
# as a desktop with a screen reader has them. Everything runs on a private X
# server and a private session bus; the accessibility services that bus
# starts are ended by their process ids, then the bus itself.
# Usage: atspi.sh program expected-printer
set -u
program=$1
expected_printer=$2
. "$(dirname "$0")/xsession.sh"

expected=$(mktemp)
QT_QPA_PLATFORM=offscreen "$expected_printer" >"$expected" 2>/dev/null || { rm -f "$expected"; fail "no expected texts"; }

# The process id of the owner of a bus name, on the session bus or on the bus
# at the given address.
owner_pid() {
    local bus=(--session)
    [ -n "${2:-}" ] && bus=(--bus="$2")
    dbus-send "${bus[@]}" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:"$1" 2>/dev/null | awk '/uint32/ { print $2 }'
}

# The services the private session bus started for accessibility and
# settings: each is ours, and is ended by its own id before the bus stops.
stop_bus_services() {
    local address pid pids=()
    address=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        2>/dev/null | awk -F'"' '/string/ { print $2 }')
    [ -n "$address" ] && pids+=($(owner_pid org.a11y.atspi.Registry "$address"))
    pids+=($(owner_pid org.a11y.Bus) $(owner_pid ca.desrt.dconf))
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    rm -f "$expected"
    stop_x_session
}

start_x_session || exit 1
start_session_bus || fail "no D-Bus session bus"
trap stop_bus_services EXIT
# What a screen reader does when it starts: turn the accessibility bus on.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || fail "the accessibility bus did not start"
"$program" &
program_pid=$!
x_pids+=($program_pid)
main=$(wait_for_window 'Zelvorim  3\.0\.2') || fail "the main window was not mapped"
xdotool windowactivate --sync "$main" 2>/dev/null
/usr/bin/python3 "$(dirname "$0")/atspi_read.py" "$expected" || exit 1

# Arquivo > Fechar ends the program cleanly, with every window and the
# interfaces a screen reader was given.
expect_ctrl_f_ends "$main" "$program_pid" 50
