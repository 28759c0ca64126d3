#!/usr/bin/env bash
# Holds the folders of src/ to the table of what each may include: it fails on an include that the table does not
# allow, on a folder that the table does not name, when the table of docs/architecture.md says otherwise, and on a
# text defined outside the texts/ folder of its layer.
#   tools/check-layers.sh [SRC [DOC]]     by default the repository's src/ and docs/architecture.md
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
src=${1:-$root/src}
doc=${2:-$root/docs/architecture.md}

# Each folder and the folders it may include besides itself, from the bottom of the game up.
table='
platform:
messages:   platform
numbers:    platform messages
data:       platform messages
online:     platform messages data
play:       platform messages data numbers online
menus:      platform messages data numbers online
collection: platform messages data numbers online
scenes:     platform messages data numbers online play menus collection
backend:
server:     backend
host:       platform backend
app:        platform backend host scenes server
'

# An include of one of the game's headers, however it is indented or spaced.
include='[[:space:]]*#[[:space:]]*include[[:space:]]*"'

status=0
declare -A allowed
while read -r folder uses; do
  [[ -n $folder ]] || continue
  allowed[${folder%:}]=$uses
done <<<"$table"

for path in "$src"/*/; do
  folder=$(basename "$path")
  if [[ -z ${allowed[$folder]+known} ]]; then
    echo "src/$folder is in no layer: add it to the table of tools/check-layers.sh and docs/architecture.md"
    status=1
    continue
  fi
  pattern=$(tr ' ' '|' <<<"$folder ${allowed[$folder]}")
  if (cd "$src" && grep -rnE "^$include" "$folder" | grep -vE "^[^:]+:[0-9]+:$include(${pattern%|})/"); then
    echo "src/$folder may include only: $folder ${allowed[$folder]}"
    status=1
  fi
done

# A text is a constant row, or table of rows, of `Localized`. Each layer keeps its own in its texts/ folder; the list
# of languages, with what each calls itself, is data/language.h.
if (cd "$src" && grep -rnE '\b(constexpr|const)\b[^&*(]*\bLocalized\b *[^&*( ]' --include='*.h' --include='*.cpp' -- * |
  grep -vE '^([a-z_]+/texts/|data/language\.h:)'); then
  echo "a text is defined outside the texts/ folder of its layer"
  status=1
fi

# The table in the documentation: a row "| `folder/` | `a/`, `b/` | ..." for each folder.
documented=$(sed -nE 's/^\| `([a-z_]+)\/` \| ([^|]*)\|.*/\1: \2/p' "$doc" | sed -E 's/[`\/,]//g; s/ +/ /g; s/ $//')
wanted=$(sed -E '/^$/d; s/ +/ /g; s/ $//' <<<"$table")
if [[ $documented != "$wanted" ]]; then
  echo "the table of layers in $(basename "$doc") differs from this one:"
  diff <(echo "$documented") <(echo "$wanted") || true
  status=1
fi
exit $status
