#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a fuzzer with clang in build-fuzz/ and runs it for SECONDS (default 60), starting
# from its committed seeds:
#   configuration (the default)  the settings file           seeds in fuzz/corpus/
#   class_files                  answer files, exit summaries seeds in fuzz/class_corpus/
# New inputs it finds go to build-fuzz/<target>-corpus/ (build-fuzz/corpus/ for the
# configuration), crashes to build-fuzz/findings/; the committed seeds stay as they are.
# Further arguments go to libFuzzer as they are (e.g. -jobs=1).
# Usage: fuzz/run.sh [TARGET] [SECONDS] [libFuzzer flags...]
set -euo pipefail

target=configuration
if [[ $# -gt 0 && ! "$1" =~ ^[0-9]+$ && "$1" != -* ]]; then
    target="$1"
    shift
fi
seconds=60
if [[ $# -gt 0 && "$1" =~ ^[0-9]+$ ]]; then
    seconds="$1"
    shift
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
case "$target" in
configuration)
    seeds="$root/fuzz/corpus"
    corpus="$build/corpus"
    findings="$build/findings/"
    ;;
class_files)
    seeds="$root/fuzz/class_corpus"
    corpus="$build/class_files-corpus"
    findings="$build/findings/class_files-"
    ;;
*)
    echo "Unknown fuzz target '$target' (configuration, class_files)." >&2
    exit 2
    ;;
esac
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

"$root/scripts/install-packages.sh" clang-14 libclang-rt-14-dev
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DVESNO_BUILD_FUZZERS=ON -DVESNO_BUILD_TESTS=OFF
cmake --build "$build" --target "${target}_fuzz" -j2

# Under -jobs libFuzzer's workers write fuzz-N.log in the working folder: one per target.
logs="$build/$target-logs"
mkdir -p "$corpus" "$build/findings" "$logs"
cd "$logs"
rm -f fuzz-*.log
status=0
"$build/fuzz/${target}_fuzz" "$corpus" "$seeds" \
    -max_total_time="$seconds" -artifact_prefix="$findings" \
    -print_final_stats=1 "$@" || status=$?
for log in fuzz-*.log; do
    [[ -e "$log" ]] || continue
    echo "==== $logs/$log"
    cat "$log"
done
exit "$status"
