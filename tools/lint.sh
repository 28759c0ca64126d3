#!/usr/bin/env bash
# Checks the layout and runs clang-tidy, on the given files or on all. Needs a configured build/release.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh lint
files=("$@")
((${#files[@]})) || mapfile -t files < <(git ls-files '*.cpp' '*.h')

clang-format --dry-run --Werror "${files[@]}"
printf '%s\n' "${files[@]}" | sed -n '/\.cpp$/p' |
  xargs -r -n 1 -P "$(nproc)" clang-tidy -p build/release --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
  sed '/ warnings\? generated\.$/d'
