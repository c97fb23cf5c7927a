#!/bin/bash
# Start-up time (launch to main window mapped) and peak resident memory of
# Zelvorim against a bare Qt Widgets program of the same shape, run after run,
# interleaved, under Xvfb with openbox. Usage: bench/startup.sh [RUNS]
set -eu
cd "$(dirname "$0")/.."
runs=${1:-30}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zelvorim bare_startup mapwatch >/dev/null
. tests/xsession.sh
start_x_session

for _ in $(seq 3); do build/bench/mapwatch build/zelvorim >/dev/null; build/bench/mapwatch build/bench/bare_startup >/dev/null; done
: >/tmp/startup.zelvorim; : >/tmp/startup.bare
for _ in $(seq "$runs"); do
    build/bench/mapwatch build/zelvorim >>/tmp/startup.zelvorim 2>/dev/null
    build/bench/mapwatch build/bench/bare_startup >>/tmp/startup.bare 2>/dev/null
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
zt=$(cut -d' ' -f1 /tmp/startup.zelvorim | median); bt=$(cut -d' ' -f1 /tmp/startup.bare | median)
zm=$(cut -d' ' -f2 /tmp/startup.zelvorim | median); bm=$(cut -d' ' -f2 /tmp/startup.bare | median)
echo "runs: $runs each, interleaved"
echo "start-up to mapped (median): zelvorim ${zt} ms, bare ${bt} ms, ratio $(awk "BEGIN{printf \"%.3f\", $zt/$bt}")"
echo "peak resident memory (median): zelvorim ${zm} kB, bare ${bm} kB, ratio $(awk "BEGIN{printf \"%.3f\", $zm/$bm}")"
