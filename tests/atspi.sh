#!/bin/bash
# The main window read over AT-SPI, with a session bus and the accessibility
# bus as a desktop with a screen reader has them.
set -u
program=$1
. "$(dirname "$0")/xsession.sh"
start_x_session || exit 1
start_session_bus || fail "no D-Bus session bus"
# What a screen reader does when it starts: turn the accessibility bus on.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || fail "the accessibility bus did not start"
"$program" &
x_pids+=($!)
main=$(wait_for_window 'Zelvorim  3\.0\.2') || fail "the main window was not mapped"
xdotool windowactivate --sync "$main" 2>/dev/null
/usr/bin/python3 "$(dirname "$0")/atspi_read.py"
status=$?
pkill -f at-spi-bus-launcher 2>/dev/null
pkill -f at-spi2-registryd 2>/dev/null
exit $status
