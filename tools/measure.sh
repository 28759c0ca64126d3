#!/usr/bin/env bash
# Measures every figure of docs/performance.md and writes them to benchmarks/results/, one file for each machine and
# number of cores, which the page quotes. Wall times mean something only on a machine that does nothing else.
#   tools/measure.sh [CORES]     held to the first CORES cores with taskset; all of them by default
set -euo pipefail
cd "$(dirname "$0")/.."
cores=${1:-$(nproc)}
((cores >= 1 && cores <= $(nproc))) || { echo "usage: $0 [CORES], at most $(nproc)" >&2; exit 2; }
model=$(sed -nE 's/^model name\s*: //p' /proc/cpuinfo | head -1)
machine=$(tr 'A-Z' 'a-z' <<<"$model" | sed -E 's/\((r|tm)\)//g; s/[^a-z0-9]+/-/g; s/^-|-$//g')
mkdir -p benchmarks/results
results=benchmarks/results/$machine-$cores-of-$(nproc)-cores.txt

tools/install-packages.sh game tests
cmake --preset release -DQUILL_TESTS=ON >/dev/null
cmake --build build/release --target quillgems-bench >/dev/null

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Runs the benchmarks that match $2 under the heading $1, without the game's log or the table's frame.
measure() {
  echo "== $1 (load average $(cut -d' ' -f1 /proc/loadavg))"
  taskset -c "0-$((cores - 1))" build/release/quillgems-bench --benchmark_filter="$2" --benchmark_min_time=0.3 2>"$folder/$BASHPID.log" |
    sed -E '/^(---|Benchmark )|_(mean|median|stddev|cv) /d; s#/(iterations:[0-9]+|repeats:[0-9]+|process_time|real_time|manual_time)##g' ||
    { tail "$folder/$BASHPID.log" >&2; return 1; }
}

exec > >(tee "$results")
echo "$model, $cores of $(nproc) cores, Mesa $(dpkg-query -W -f='${Version}' libgl1-mesa-dri 2>/dev/null || echo unknown)," \
  "$(date -u +%Y-%m-%d)."
echo "Each line: wall time, CPU time, repetitions."
measure "Start" '^Window/FirstFrame'
measure "Logic" '^(Frame/(PhysicsOnly|Logic)|Session/Logic)'
measure "Saving and ranking" '^(Save|Rank)/'
measure "Drawing on all cores" '^Frame/Draw(Floor|Sky)?/'
measure "Every screen in the window" '^Window/Screens'
measure "Idle screens in the window" '^Window/Idle/'

# These count bytes or CPU time, so they can run side by side.
LP_NUM_THREADS=0 measure "Drawing on one core" '^Frame/Draw(Floor|Sky)?/' >"$folder/1.txt" &
drawing=$!
measure "Peak memory" '^Window/Memory' >"$folder/2.txt" &
memory=$!
LP_NUM_THREADS=0 measure "200 games" '^Session/Growth' >"$folder/3.txt"
wait "$drawing"
wait "$memory"
cat "$folder"/*.txt
