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

cleanup() {
    stop_bus_services
    rm -f "$expected"
    stop_x_session
}

start_x_session || exit 1
start_session_bus || fail "no D-Bus session bus"
trap cleanup EXIT
enable_accessibility || fail "the accessibility bus did not start"
"$program" &
program_pid=$!
x_pids+=($program_pid)
main=$(wait_for_window 'Zelvorim  3\.0\.2') || fail "the main window was not mapped"
xdotool windowactivate --sync "$main" 2>/dev/null
/usr/bin/python3 "$(dirname "$0")/atspi_read.py" "$expected" || exit 1

# Arquivo > Fechar ends the program cleanly, with every window and the
# interfaces a screen reader was given.
expect_ctrl_f_ends "$main" "$program_pid" 50
