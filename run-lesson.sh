#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the lesson, writes the classroom preset's configuration
# (every part open, task times a student can work in) into the lesson folder when it has
# none, and starts the lesson there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/scripts/install-packages.sh"
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESNO_BUILD_TESTS=OFF
cmake --build "$here/build-release" -j"$(nproc)"

folder="${VESNO_LESSON_FOLDER:-$here/lesson-folder}"
mkdir -p "$folder"
cd "$folder"
if [ -x "$here/build-release/vesno-settings" ] && ! ls ./*.VFG >/dev/null 2>&1; then
    "$here/build-release/vesno-settings" write --preset classroom
fi
exec "$here/build-release/vesno"
