#!/usr/bin/env bash
# Fails when a folder of src/ includes one that it may not (see docs/architecture.md).
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0
check() {
  if grep -rnE '^#include "' "$1" | grep -vE "#include \"($2)/"; then
    echo "src/$1 may include only: $2"
    status=1
  fi
}

allowed=
for folder in platform messages data online play screens collection scenes; do
  allowed+="${allowed:+|}$folder"
  [[ ! -d $folder ]] || check $folder "$allowed"
done
[[ ! -d backend ]] || check backend backend
[[ ! -d host ]] || check host 'platform|backend|host'
exit $status
