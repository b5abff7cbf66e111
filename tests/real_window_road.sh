#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson as a student meets it: the built player in a real window on its own X server
# (Xvfb, the xcb platform), driven from outside the process with real input events
# (xdotool). Chooses the three plan points and waits until each is covered, opens
# "Задачи/Речник", chooses task 2 and types an answer, waits for the hint and the time-up, saves
# with each "Запис" item, returns to the lesson and exits with "Да". Then checks the answer
# file after each save and the exit summary byte for byte, and keeps a screenshot of each
# step in ARTEFACTS.
# Usage: real_window_road.sh BUILD_DIR ARTEFACTS
set -euo pipefail
build="$1"
artefacts="$2"
mkdir -p "$artefacts"
rm -f "$artefacts"/*.png

fail() { echo "FAIL: $*" >&2; exit 1; }

display=""
for n in $(seq 150 250); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
folder="$(mktemp -d)"
lesson=""
cleanup() {
    [ -n "$lesson" ] && kill "$lesson" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done

shot() { import -window root "$artefacts/$1.png"; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
windowOf() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
# Waits until a file exists and has stopped changing.
fileOf() {
    for _ in $(seq 50); do [ -s "$folder/$1" ] && break; sleep 0.1; done
    [ -s "$folder/$1" ] || fail "$1 was not written"
    cat "$folder/$1"
}

cd "$folder"
# Short times, so that the road takes seconds: every point is viewed for 2 s (no
# seconds per character), task 2 is made a level-1 task of 8 s with its hint after 2 s.
"$build/vesno-settings" write --preset open --offered 5 --factor 1=0 --factor 2=0 \
    --factor 3=0 --level 2=1 --time 2=8 --hint 2=2 >/dev/null
"$build/vesno" >"$artefacts/vesno.log" 2>&1 &
lesson=$!

main="$(windowOf "Весно - урочно съдържание")"
sleep 0.5
shot 1-lesson-window
# The plan list: the first point by mouse, the next ones with the arrow key.
xdotool mousemove --window "$main" 120 112 click 1
sleep 0.5
shot 2-first-point
for point in 2 3; do
    sleep 2.6
    key Down
done
sleep 2.8
shot 3-plan-covered

key alt+Cyrillic_ze # Задачи/Речник
tasks="$(windowOf "Весно - задачи")"
sleep 0.5
shot 4-tasks-window
# Task 1 is shown; the second row of the task list is task 2, and the change is confirmed.
xdotool mousemove --window "$tasks" 50 227 click 1
sleep 0.5
key Cyrillic_de # Да
# The answer box: the lowest box of the window. All its text is replaced by the answer.
xdotool mousemove --window "$tasks" 300 470 click 1
key ctrl+a
xdotool type --delay 20 "cout << 42;"
key Return
xdotool type --delay 150 "край"
sleep 1.5
shot 5-task-with-hint
# Task 2 counts 8 s from its choice; a margin for a busy machine.
sleep 10
shot 6-time-up
# The box is locked now: nothing typed reaches the answer.
xdotool type --delay 20 "x"

answer=$'cout << 42;\r\n\xea\xf0\xe0\xe9' # "край" in Windows-1251
file="TSRC1_02.TXT"
key alt+Cyrillic_ze Cyrillic_ze # Запис > Запис условие+решение
saved="$(fileOf "$file")"
[[ "$saved" == $'\xd3\xf1\xeb\xee\xe2\xe8\xe5 \xed\xe0 \xe7\xe0\xe4\xe0\xf7\xe0\xf2\xe0:\r\n'* ]] ||
    fail "mode 1 does not open with the condition's label line: $(head -c 60 "$folder/$file" | od -c | head -3)"
[[ "$saved" == *$'\xcf\xf0\xe5\xe4\xf1\xf2\xe0\xe2\xe5\xed\xee \xf0\xe5\xf8\xe5\xed\xe8\xe5:\r\n'"$answer" ]] ||
    fail "mode 1 does not end with the answer after its label: $(tail -c 60 "$folder/$file" | od -c)"
rm "$folder/$file"

key alt+Cyrillic_ze Cyrillic_a # Запис > Запис само решение
cmp <(printf '%s' "$answer") <(fileOf "$file") || fail "mode 2 is not exactly the answer"
rm "$folder/$file"

key alt+Cyrillic_ze Cyrillic_er # Запис > Решение на автора
solution="$(fileOf "$file")"
[[ "$solution" == *"#include <iostream>"* ]] || fail "mode 3 holds no authors' solution"
[ "$(tail -c 1 "$folder/$file" | od -An -tx1 | tr -d ' ')" != "0a" ] ||
    fail "mode 3 ends with a line break"
[ "$(tr -cd '\n' <"$folder/$file" | wc -c)" = "$(LC_ALL=C grep -c $'\r$' "$folder/$file")" ] ||
    fail "mode 3 has a line break without CR"
shot 7-saved

# ---- The authors' solution over a saved answer ----------------------------------------
# The answer is saved again, so the task's file holds the student's own work. "Решение на
# автора" must ask before it replaces it: Enter takes the default "Не" and the answer
# stays; "Да" writes the solution. Each wait polls what it waits for, 10 s at most.
cp "$folder/$file" "$artefacts/authors-solution.txt"
key alt+Cyrillic_ze Cyrillic_a # Запис > Запис само решение
for _ in $(seq 100); do cmp -s <(printf '%s' "$answer") "$folder/$file" && break; sleep 0.1; done
cmp -s <(printf '%s' "$answer") "$folder/$file" || fail "mode 2 did not write the answer again"
for reply in Return Cyrillic_de; do # "Не" by default, then "Да"
    key alt+Cyrillic_ze Cyrillic_er # Запис > Решение на автора
    question=""
    for _ in $(seq 100); do
        question="$(xdotool search --onlyvisible --name '^Електронен урок$' 2>/dev/null || true)"
        [ -n "$question" ] && break
        sleep 0.1
    done
    [ -n "$question" ] || fail "no question before the authors' solution replaced the saved" \
        "answer; the file now holds: $(head -c 40 "$folder/$file" | od -c | head -2)"
    if [ "$reply" = Return ]; then
        shot 7a-replace-question
    else # the first question was handled whole before this one opened
        cmp -s <(printf '%s' "$answer") "$folder/$file" || fail "\"Не\" replaced the answer"
    fi
    key "$reply"
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Електронен урок$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    # Without a window manager nobody gives the focus back when the box goes.
    xdotool windowfocus --sync "$tasks"
done
for _ in $(seq 100); do cmp -s "$artefacts/authors-solution.txt" "$folder/$file" && break; sleep 0.1; done
cmp -s "$artefacts/authors-solution.txt" "$folder/$file" ||
    fail "\"Да\" did not replace the answer with the authors' solution"
# ---- end of the authors' solution over a saved answer ---------------------------------

key alt+Cyrillic_ve # Връщане към урока
windowOf "Весно - урочно съдържание" >/dev/null
sleep 0.3
key alt+Cyrillic_i # Изход
sleep 0.5
shot 8-exit-question
key Cyrillic_de # Да
for _ in $(seq 50); do kill -0 "$lesson" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$lesson" 2>/dev/null; then fail "the lesson did not end after \"Да\""; fi
lesson=""

expected=$'\xc8\xec\xe0 \xe2\xfa\xe2\xe5\xe4\xe5\xed \xf2\xe5\xea\xf1\xf2 \xef\xee \xf1\xeb\xe5\xe4\xed\xe8\xf2\xe5 \xe7\xe0\xe4\xe0\xf7\xe8:\r\n\xc7\xe0\xe4\xe0\xf7\xe0  2'"$answer"$'\r\n'
cmp <(printf '%s' "$expected") "$folder/OTCHET.TXT" || {
    od -c "$folder/OTCHET.TXT" | head
    fail "the exit summary differs"
}
echo "the lesson's road passed; screenshots in $artefacts"
