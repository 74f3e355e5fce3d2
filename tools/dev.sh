#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dev.sh run   installs what is missing, builds and starts the program
# dev.sh test  installs what is missing, builds and runs every test, again under the sanitizers,
#              and the short fuzz runs
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

jobs=$(nproc)
preset=default
if [ "${CI:-}" = "true" ]; then
  preset=ci
fi

case "${1:-}" in
  run)
    cmake --preset "$preset" >/dev/null
    cmake --build build -j "$jobs" --target GML_Kavel help_chm
    exec ./build/app/GML_Kavel
    ;;
  test)
    cmake --preset "$preset"
    cmake --build build -j "$jobs"
    # Every test, clang-tidy's check of the house style (label "tidy") among them.
    ctest --test-dir build --output-on-failure -j "$jobs"
    # The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, in a tree of their own
    # (about 7 minutes on 8 busy cores).
    cmake --preset asan
    cmake --build build-asan -j "$jobs"
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
    # The libFuzzer targets are built with clang in a tree of their own and run briefly.
    cmake --preset fuzz
    cmake --build build-fuzz -j "$jobs"
    ctest --test-dir build-fuzz --output-on-failure -L fuzz
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
