#!/bin/bash
# Builds the program (installing what the build needs) and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zelvorim
exec build/zelvorim
