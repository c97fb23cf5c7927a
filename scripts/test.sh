#!/bin/bash
# Builds everything (installing what the build and the tests need) and runs
# every test. Headless: the tests that need a real window system start their
# own X server and window manager.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure
