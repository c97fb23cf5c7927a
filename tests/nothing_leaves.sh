#!/bin/bash
# The real program, through a scripted session under strace, on a desktop
# with a window manager and a D-Bus session bus: it opens no internet socket,
# starts no process and writes no file of its own. The toolkit's runtime
# directory and fontconfig's caches are the only places it may write.
set -u
program=$1
. "$(dirname "$0")/xsession.sh"
start_x_session || exit 1
start_session_bus || fail "no D-Bus session bus"
work=$(mktemp -d)
trap 'stop_x_session; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
log="$work/strace.log"
# LeakSanitizer, in a sanitized build, cannot stop the program's threads
# under a tracer, and its helper thread would look like a new process.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

strace -f -qq -o "$log" \
    -e trace=execve,execveat,clone,clone3,fork,vfork,socket,connect,open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,truncate \
    "$program" &
tracer=$!
x_pids+=($tracer)

main=$(wait_for_window 'Zelvorim  3\.0\.2') || fail "the main window was not mapped"
front() { xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.2; }
press() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
front
for keys in ctrl+s ctrl+u ctrl+o alt+f; do press "$keys"; front; done
press alt+g
for _ in 1 2 3 4 5 6 7; do press alt+p; done
front
press ctrl+h
press Return
front
press alt+l
press Down Down
press ctrl+f
for _ in $(seq 30); do kill -0 "$tracer" 2>/dev/null || break; sleep 0.1; done
kill -0 "$tracer" 2>/dev/null && fail "the program did not end"

allowed="^(/dev/null|$XDG_RUNTIME_DIR(/.*)?|$HOME/\.cache/fontconfig(/.*)?|/var/cache/fontconfig(/.*)?)$"
problems=$(
    # Another process: any clone without CLONE_THREAD, or a second execve.
    grep -E ' (clone|clone3|fork|vfork)\(' "$log" | grep -v CLONE_THREAD | grep -v '= -1'
    grep -E ' execve(at)?\(' "$log" | tail -n +2
    # The internet.
    grep -E 'socket\(AF_INET6?[,)]|sa_family=AF_INET6?[,}]' "$log"
    # Files written, created, renamed or removed outside the allowed places.
    grep -E ' (open|openat|creat)\(' "$log" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(' | grep -v '= -1' \
        | while read -r line; do
              path=$(echo "$line" | sed -n 's/^[^"]*"\([^"]*\)".*/\1/p')
              [[ "$path" =~ $allowed ]] || echo "$line"
          done
    grep -E ' (mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|truncate)\(' "$log" | grep -v '= -1' \
        | while read -r line; do
              path=$(echo "$line" | sed -n 's/^[^"]*"\([^"]*\)".*/\1/p')
              [[ "$path" =~ $allowed ]] || echo "$line"
          done
)
if [ -n "$problems" ]; then
    echo "$problems"
    fail "the program reached outside itself"
fi
[ "$(grep -c ' execve(' "$log")" -ge 1 ] || fail "strace saw nothing"
grep -q 'connect(.*X11-unix' "$log" || fail "strace did not follow the program"
echo "PASS: nothing leaves the program"
