#!/usr/bin/env bash
# The layer check passes on the repository and fails on each kind of fault, shown on a copy of src/ and of its table.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
check=$root/tools/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$check" >/dev/null || { echo "the repository itself fails the check"; exit 1; }

fails=0
# Runs the check on a fresh copy after the change $2, and expects it to fail and to say $3.
expect_failure() {
  rm -rf "$work/src" "$work/architecture.md"
  cp -r "$root/src" "$work/src"
  cp "$root/docs/architecture.md" "$work/architecture.md"
  (cd "$work" && eval "$2")
  if output=$("$check" "$work/src" "$work/architecture.md" 2>&1); then
    echo "FAILED: $1 passed the check"
    fails=1
  elif ! grep -qF "$3" <<<"$output"; then
    echo "FAILED: $1 failed without saying \"$3\":"
    echo "$output"
    fails=1
  else
    echo "ok: $1"
  fi
}

expect_failure "a folder that the table does not name" \
  'mkdir src/extras && echo "int x;" >src/extras/x.h' "src/extras is in no layer"
expect_failure "an empty folder that the table does not name" 'mkdir src/later' "src/later is in no layer"
expect_failure "a rule that includes the play rules" \
  'echo "#include \"play/field/chain.h\"" >>src/menus/title/title_script.h' "src/menus may include only"
expect_failure "an indented include" \
  'echo "  #include \"play/field/chain.h\"" >>src/menus/title/title_script.h' "src/menus may include only"
expect_failure "an include written with a space after the hash" \
  'echo "# include \"play/field/chain.h\"" >>src/menus/title/title_script.h' "src/menus may include only"
expect_failure "the number display including a screen" \
  'echo "#include \"data/language.h\"" >>src/numbers/digit_row.h' "src/numbers may include only"
expect_failure "the server including the host" \
  'echo "#include \"host/asset_folder.h\"" >>src/server/worker_pool.h' "src/server may include only"
expect_failure "a text beside a screen's code" \
  'echo "constexpr Localized kHello{\"Hello\"};" >>src/scenes/title/title_scene.cpp' "outside the texts/ folder"
expect_failure "a table of texts beside a rule" \
  'echo "inline constexpr std::array<Localized, 2> kPair{};" >>src/menus/title/title_script.h' "outside the texts/ folder"
expect_failure "a documented table that allows more" \
  'sed -i "s/^| \`numbers\/\` | \`platform\/\`, \`messages\/\` |/| \`numbers\/\` | \`platform\/\`, \`messages\/\`, \`data\/\` |/" architecture.md' \
  "differs from this one"
exit $fails
