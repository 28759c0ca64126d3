#!/usr/bin/env bash
# Lets the monkey (tests/game/monkey/) loose under the sanitizers, and prints what it broke.
# Usage: tools/monkey.sh FRAMES [PROCESSES [FIRST_SEED]]. A seed lasts 50000 frames: to see one
# again, run tools/monkey.sh 50000 1 SEED.
set -euo pipefail
cd "$(dirname "$0")/.."

frames=${1:-} processes=${2:-$(nproc)} seed=${3:-1}
[[ $frames =~ ^[1-9][0-9]*$ ]] || { sed -n 's/^# //;2,4p' "$0" >&2; exit 2; }

cmake --preset asan --log-level=WARNING
cmake --build build/asan --target test-game

# A copy, so that the build can go on meanwhile. The game finds its assets from where the program is.
program=$(mktemp build/asan/monkey-XXXXXX)
trap 'rm -f "$program"; jobs -p | xargs -r kill' EXIT
cp --preserve=mode build/asan/test-game "$program"

share=$(((frames + processes - 1) / processes))
runs=()
for ((i = 0; i < processes; ++i)); do
  QUILL_MONKEY_FRAMES=$share QUILL_MONKEY_SEED=$((seed + i * (share / 50000 + 1))) "$program" \
    --gtest_also_run_disabled_tests --gtest_filter='Monkey.DISABLED_*' >"build/asan/monkey-$i.log" 2>&1 &
  runs+=($!)
done

status=0
for i in "${!runs[@]}"; do
  wait "${runs[i]}" || status=1
  echo "== build/asan/monkey-$i.log"
  grep -E '^(seed .*:|frames:|booked:|restarts:|not reached:|SUMMARY:)|runtime error' "build/asan/monkey-$i.log" || true
done
exit "$status"
