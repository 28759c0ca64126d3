#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
# Arguments go to CTest: `./test.sh -L play` runs one area.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh game tests
cmake --preset release -DQUILL_TESTS=ON --log-level=WARNING
cmake --build build/release
ctest --test-dir build/release --output-on-failure --no-tests=error -j "$(nproc)" "$@"
