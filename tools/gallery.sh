#!/usr/bin/env bash
# Writes a PNG of every screen, panel and dialog: one folder for each language, and for English at 3:4, 1:2
# and in a wide window.
#   tools/gallery.sh FOLDER [SET...]     a set is a language tag such as de, or 3x4, 1x2 or wide; all by default
#   a set such as 600x900 is English at that size in pixels
set -euo pipefail
(($#)) || { echo "usage: $0 FOLDER [SET...]" >&2; exit 2; }
folder=$(realpath -m "$1")
shift
sets=("$@")
((${#sets[@]})) || sets=(en ja zh-cn ko it de fr ru es nl hi ar 3x4 1x2 wide)
cd "$(dirname "$0")/.."

tools/install-packages.sh game tests
cmake --preset release -DQUILL_TESTS=ON >/dev/null
cmake --build build/release --target quillgems-gallery

for set in "${sets[@]}"; do
  case $set in
    3x4) printf '%s\0' "$folder/$set" en 768 1024 ;;
    1x2) printf '%s\0' "$folder/$set" en 512 1024 ;;
    wide) printf '%s\0' "$folder/$set" en 1366 768 ;;
    [0-9]*x[0-9]*) printf '%s\0' "$folder/$set" en "${set%x*}" "${set#*x}" ;;
    *) printf '%s\0' "$folder/$set" "$set" 576 1024 ;;
  esac
done | xargs -0 -n 4 -P "$(nproc)" build/release/quillgems-gallery
