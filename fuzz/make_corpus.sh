#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds fuzz/corpus/: files the settings tool writes for the built-in lesson, and copies
# of them broken one way each. A file's name starts with the verdict it must get
# (valid-, wrongsize-, foreign-, broken-); tests/configuration_corpus_test.cpp holds it to that.
# Usage: fuzz/make_corpus.sh [path/to/vesno-settings]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
tool="${1:-$here/../build/vesno-settings}"
out="$here/corpus"
mkdir -p "$out"
rm -f "$out"/*.vfg

# put FILE OFFSET HEXBYTES...: overwrites bytes in place
put() {
    local file=$1 offset=$2
    shift 2
    local bytes=""
    for b in "$@"; do bytes+="\\x$b"; done
    printf "$bytes" | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}

"$tool" write -o "$out/valid-default.vfg" >/dev/null
"$tool" write --preset closed -o "$out/valid-closed.vfg" >/dev/null
"$tool" write --bound 40 --offered 22 --switch 31=1 --switch 40=1 --time 1=32767 \
    --hint 22=32767 --factor 1=0 --version 0 --date 1999/12/31 \
    -o "$out/valid-limits.vfg" >/dev/null

# Values the player applies as they are: levels 13 and -7, 23 tasks offered, a negative time.
cp "$out/valid-default.vfg" "$out/valid-odd-values.vfg"
put "$out/valid-odd-values.vfg" 100 0d 00 f9 ff
put "$out/valid-odd-values.vfg" 180 17 00 00 00
put "$out/valid-odd-values.vfg" 300 38 ff

head -c 599 "$out/valid-default.vfg" >"$out/wrongsize-599.vfg"
cp "$out/valid-default.vfg" "$out/wrongsize-601.vfg"
printf '\x00' >>"$out/wrongsize-601.vfg"
: >"$out/wrongsize-empty.vfg"

# Record 4's name is at 385; flipping bit 5 of a letter flips its case.
cp "$out/valid-default.vfg" "$out/foreign-small-letters.vfg"
for offset in 385 386 387 388; do
    byte=$(od -An -tx1 -j "$offset" -N1 "$out/foreign-small-letters.vfg" | tr -d ' ')
    put "$out/foreign-small-letters.vfg" "$offset" "$(printf '%02x' $((0x$byte ^ 0x20)))"
done
cp "$out/valid-default.vfg" "$out/foreign-no-name.vfg"
put "$out/foreign-no-name.vfg" 384 00

cp "$out/valid-default.vfg" "$out/broken-name-length-16.vfg"
put "$out/broken-name-length-16.vfg" 384 10
cp "$out/valid-default.vfg" "$out/broken-negative-bound.vfg"
put "$out/broken-negative-bound.vfg" 80 ff ff ff ff
# Record 2 (at 100) offering 100000000 tasks; record 5 (at 400) giving point 1 a viewing
# time below a second and point 3 one beyond the 16-bit counter.
cp "$out/valid-default.vfg" "$out/broken-offered-huge.vfg"
put "$out/broken-offered-huge.vfg" 180 00 e1 f5 05
cp "$out/valid-default.vfg" "$out/broken-viewing-time-none.vfg"
put "$out/broken-viewing-time-none.vfg" 400 ff ff
cp "$out/valid-default.vfg" "$out/broken-viewing-time-too-long.vfg"
put "$out/broken-viewing-time-too-long.vfg" 404 e8 03

ls -l "$out"
