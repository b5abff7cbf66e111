#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the configuration fuzzer with clang in build-fuzz/ and runs it for SECONDS
# (default 60), starting from the seeds in fuzz/corpus/. New inputs it finds go to
# build-fuzz/corpus/, crashes to build-fuzz/findings/; the committed seeds stay as they are.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

"$root/scripts/install-packages.sh" clang-14 libclang-rt-14-dev
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DVESNO_BUILD_FUZZERS=ON -DVESNO_BUILD_TESTS=OFF
cmake --build "$build" --target configuration_fuzz -j2

mkdir -p "$build/corpus" "$build/findings"
cd "$build"
./fuzz/configuration_fuzz "$build/corpus" "$root/fuzz/corpus" \
    -max_total_time="$seconds" -artifact_prefix="$build/findings/" -print_final_stats=1
