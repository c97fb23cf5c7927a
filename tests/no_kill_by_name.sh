#!/bin/bash
# No script of the project ends processes by their name: a test run on a
# workstation must never touch a process it did not start, such as the
# user's own accessibility bus. Scripts end their own processes by pid.
# Usage: no_kill_by_name.sh source-dir
set -u
cd "$1" || exit 1
# Ending by name, or looking a process id up by name to end it.
by_name='(^|[^[:alnum:]_-])(pkill|killall|pgrep|pidof)([^[:alnum:]_-]|$)'

# The check finds a kill by name where there is one.
echo 'pkill -f at-spi-bus-launcher' | grep -qE "$by_name" || { echo "FAIL: the check finds nothing" >&2; exit 1; }
echo 'kill "$pid"' | grep -qE "$by_name" && { echo "FAIL: the check finds a kill by pid" >&2; exit 1; }

scripts=$(find tests scripts .ci -type f \( -name '*.sh' -o -name '*.py' -o -path '.ci/*' \) ! -name no_kill_by_name.sh)
[ -n "$scripts" ] || { echo "FAIL: no scripts found" >&2; exit 1; }
found=$(grep -nE "$by_name" $scripts)
if [ -n "$found" ]; then
    echo "FAIL: processes ended by name:" >&2
    echo "$found" >&2
    exit 1
fi
echo "PASS: no script ends a process by name"
