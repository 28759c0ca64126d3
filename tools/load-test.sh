#!/usr/bin/env bash
# Measures the server's ranking reads a second on loopback, on a scratch database with a million records.
# Usage: tools/load-test.sh sqlite|postgresql [SECONDS [PORT]]. Needs build/release/quillgems-server.
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-} seconds=${2:-10} port=${3:-18080}
[[ $kind == sqlite || $kind == postgresql ]] || { sed -n 's/^# //;2,3p' "$0" >&2; exit 2; }
tools/install-packages.sh load-test

folder=$(mktemp -d)
server=

# PostgreSQL refuses to run as root.
postgres_tool() {
  local as=() programs=(/usr/lib/postgresql/*/bin/"$1")
  ((EUID)) || as=(runuser -u nobody --)
  (cd / && "${as[@]}" "${programs[-1]}" -D "$folder/data" "${@:2}" >/dev/null)
}

clean_up() {
  [[ -z $server ]] || { kill "$server" && wait "$server"; } || true
  [[ ! -e $folder/data/postmaster.pid ]] || postgres_tool pg_ctl stop -m immediate
  rm -rf "$folder"
}
trap clean_up EXIT

if [[ $kind == sqlite ]]; then
  database=sqlite:$folder/ranking.sqlite
else
  ((EUID)) || chown nobody "$folder"
  postgres_tool initdb --username=quill --auth=trust --encoding=UTF8 --no-locale --no-sync
  postgres_tool pg_ctl start -l "$folder/log" -o "-k $folder --listen_addresses="
  database="postgresql://quill@/postgres?host=$folder"
fi

key=load-test-$$
url=http://127.0.0.1:$port
build/release/quillgems-server --listen "127.0.0.1:$port" --database "$database" --app-key "$key" &
server=$!
request() { curl -fs --noproxy '*' -H "X-Application-Key: $key" "$@"; }
request --retry 10 --retry-connrefused "$url/health" >/dev/null
kill -0 "$server"

if [[ $kind == sqlite ]]; then
  sqlite3 -bail "$folder/ranking.sqlite" 'PRAGMA cache_size = -262144' '.read benchmarks/million_records.sql'
else
  psql -qX -v ON_ERROR_STOP=1 "$database" -f benchmarks/million_records.sql -c 'VACUUM ANALYZE' -c CHECKPOINT
fi
token=$(request "$url/v1/users" -d '{"userName":"load","password":"test"}' | cut -d '"' -f 4)

measure() {
  echo "== $1 (load average before: $(cut -d ' ' -f 1 /proc/loadavg))"
  wrk -t 1 -c 32 -d "${seconds}s" --latency -H "X-Application-Key: $key" -H "Authorization: Bearer $token" \
    "$url/v1/objects/GameSystem$2" | grep -E 'Requests/sec| 99%|Non-2xx|errors'
}
measure 'one record' '?objectId=abcdef0123456789a1500000'
measure 'top 30' '?order=-highScore&limit=30'
measure 'rank of the median player' '/count?highScoreAbove=373000'
measure 'rank of the worst player' '/count?highScoreAbove=0'
