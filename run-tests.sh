#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the lesson and runs the whole test suite headless,
# then once more built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jobs="$(nproc)"
# Many tests wait on a sandbox's limits or on the lesson's clock: twice as many side by side
# as there are cores keep the cores busy.
tests=$((jobs * 2))

"$here/scripts/install-packages.sh"
export QT_QPA_PLATFORM=offscreen

cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$here/build" -j"$jobs"
ctest --test-dir "$here/build" -j"$tests" --output-on-failure

cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVESNO_SANITIZE=ON
cmake --build "$here/build-asan" -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tests/sanitizer-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$here/build-asan" -j"$tests" --output-on-failure
