#!/bin/bash
# Builds everything (installing what the build and the tests need) and runs
# every test twice: in the normal build, then in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the
# test. Headless: the tests that need a real window system start their own X
# server and window manager. A source that the house .clang-format would
# change fails the test `format`.
#
# `scripts/test.sh --quick` is the day-to-day loop: the normal build and its
# tests only, without the sanitized build.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh test

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure
[ "${1:-}" = --quick ] && exit 0

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVORIM_SANITIZE=ON \
      -DZELVORIM_BENCHMARKS=OFF >/dev/null
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The randomized run takes its full 20 000 actions in the normal build; under
# the sanitizers, a shorter run of the same seeds keeps the command quick.
export ZELVORIM_RANDOM_ACTIONS=2500
# A 10 MB paste is answered within a fraction of a second in the normal build;
# the sanitizers' instrumented allocations make the same paste take several
# seconds, so the sanitized run allows twenty.
export ZELVORIM_PASTE_ANSWER_TENTHS=200
# The package test packs the normal build; the sanitized one is not for shipping.
ctest --test-dir build-asan --output-on-failure -E '^packaging$'
