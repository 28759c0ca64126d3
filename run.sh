#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh game
[[ -f build/release/build.ninja ]] || cmake --preset release
cmake --build build/release --target quillgems quillgems-server
exec build/release/quillgems
