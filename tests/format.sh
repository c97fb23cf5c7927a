#!/bin/bash
# Fails when a C++ source of the project differs from what the house
# .clang-format makes of it, and names the places. Data tables stand between
# `// clang-format off` and `on`, so they keep one row per line.
# Usage: format.sh source-dir
set -eu
cd "$1"
find app phrases windows tests bench tools -name '*.cpp' -o -name '*.h' | sort \
    | xargs clang-format --style=file --dry-run --Werror
echo "PASS: every C++ source is formatted"
