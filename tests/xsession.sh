# Sourced by the tests that need a real window system: starts a private Xvfb
# and the openbox window manager, and stops them when the test ends.
# After start_x_session, DISPLAY names the new server.

x_pids=()

stop_x_session() {
    local pid
    for pid in "${x_pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${x_pids[@]}"; do
        end_process "$pid"
    done
    wait 2>/dev/null
}

# True while the process $1 runs (an ended child that is not yet waited for
# does not count).
running() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# Ends the process $1, which the test started: asked to end, it has five
# seconds before it is killed, so that one that hangs as it shuts down
# (a screen reader waiting on a bus, say) cannot hang the test.
end_process() {
    kill "$1" 2>/dev/null
    for _ in $(seq 50); do
        running "$1" || break
        sleep 0.1
    done
    running "$1" && kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 0
}

start_x_session() {
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
    x_pids+=($!)
    trap stop_x_session EXIT
    for _ in $(seq 100); do
        [ -s "$fdfile" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$fdfile")"
    rm -f "$fdfile"
    openbox --sm-disable >/dev/null 2>&1 &
    x_pids+=($!)
    # The window manager is up once it has claimed the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start" >&2
    return 1
}

# Waits for a window whose title is exactly $1 and prints its id.
wait_for_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Presses Ctrl+F in the main window $1 and expects the program $2 to end,
# within $3 tenths of a second, with status 0.
expect_ctrl_f_ends() {
    local status
    timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers ctrl+f
    for _ in $(seq "$3"); do
        kill -0 "$2" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$2" 2>/dev/null && fail "Ctrl+F did not end the program within $(($3 / 10)) seconds"
    wait "$2"
    status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts a private D-Bus session bus, as a desktop has, and exports its address.
start_session_bus() {
    local address pidfile
    address=$(mktemp) pidfile=$(mktemp)
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$address" 4>"$pidfile" || return 1
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address")
    export DBUS_SESSION_BUS_ADDRESS
    x_pids+=($(head -n1 "$pidfile"))
    rm -f "$address" "$pidfile"
}

# What a screen reader does when it starts: turn the accessibility bus on.
enable_accessibility() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
        >/dev/null
}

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
}
