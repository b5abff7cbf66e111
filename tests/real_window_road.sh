#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson as a student meets it: the built player in a real window on its own X server
# (Xvfb, the xcb platform), driven from outside the process with real input events
# (xdotool). Chooses the three plan points and waits until each is covered, opens
# "Задачи/Речник", chooses task 2 and types an answer, waits for the hint and the time-up, saves
# with each "Запис" item, returns to the lesson and exits with "Да". Then checks the answer
# file after each save and the exit summary byte for byte, and keeps a screenshot of each
# step in ARTEFACTS. On the way it checks what a student sees: the tasks window where an
# enlarged lesson window was, the ribbons after "Запис" in the colour editor, and the shown
# task highlighted after "Не".
# Every step waits for what it can see (a window mapped, a menu open, a picture on the
# screen, a file written whole), under one time limit for the whole road.
# Usage: real_window_road.sh BUILD_DIR ARTEFACTS
set -euo pipefail
build="$1"
artefacts="$2"
mkdir -p "$artefacts"
rm -f "$artefacts"/*.png

# The one time limit; ctest gives the road a little more.
deadline=$((SECONDS + ${ROAD_TIME_LIMIT:-170}))
failures=0

fail() { echo "FAIL: $*" >&2; exit 1; }
# A check that found the student's view wrong: the road goes on, and fails at its end.
wrong() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs a test again and again until it holds, within the road's time limit.
waitUntil() {
    local what="$1"
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "gave up waiting for $what"
        sleep 0.05
    done
}
# The same for a check: a view that does not come within SECONDS (or the road's limit) is
# reported, and the road goes on.
holdsWithin() {
    local seconds="$1" what="$2"
    shift 2
    local until=$((SECONDS + seconds))
    [ "$until" -le "$deadline" ] || until=$deadline
    until "$@"; do
        if [ "$SECONDS" -ge "$until" ]; then
            wrong "$what"
            return 1
        fi
        sleep 0.05
    done
}

folder="$(mktemp -d)"
scratch="$(mktemp -d)"
lesson=""
xvfb=""
cleanup() {
    [ -n "$lesson" ] && kill "$lesson" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$folder" "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
# The X server picks a free display itself and names it once it is ready, so two roads
# started at once never share one. It keeps its keyboard map while no client is connected.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
    >/dev/null 2>&1 &
xvfb=$!
waitUntil "the X server" test -s "$scratch/display"
DISPLAY=":$(head -1 "$scratch/display")"
export DISPLAY QT_QPA_PLATFORM=xcb

# The Cyrillic letters the road types get keys of their own before the lesson starts.
# xdotool would otherwise map a letter onto a spare key, press it and map the key back at
# once; on a busy machine the lesson reads the press after the key was mapped back, and
# the letter never arrives.
xkbcomp "$DISPLAY" "$scratch/keymap.xkb" 2>/dev/null
awk -v letters="Cyrillic_a Cyrillic_ve Cyrillic_de Cyrillic_ze Cyrillic_i Cyrillic_shorti
                Cyrillic_ka Cyrillic_en Cyrillic_o Cyrillic_er Cyrillic_tse" '
    # First reading: the key names, and the keys that already carry symbols.
    NR == FNR {
        if ($0 ~ /^xkb_keycodes/) section = "keycodes"
        else if ($0 ~ /^xkb_symbols/) section = "symbols"
        else if ($0 ~ /^};/) section = ""
        if (section == "keycodes" && match($0, /^[ \t]*<[^>]+> = [0-9]+;/)) {
            name = $1
            names[++count] = name
        }
        if (section == "symbols" && match($0, /key +<[^>]+>/)) {
            split(substr($0, RSTART, RLENGTH), parts, " +")
            used[parts[2]] = 1
        }
        next
    }
    # Second reading: the same keymap with one free key for each letter.
    /^xkb_symbols/ { inSymbols = 1 }
    inSymbols && /^};/ {
        n = split(letters, wanted, /[ \t\n]+/)
        k = 1
        for (i = 1; i <= count && k <= n; i++) {
            if (names[i] in used) continue
            if (wanted[k] == "") { k++; i--; continue }
            printf "    key %s { [ %s ] };\n", names[i], wanted[k++]
        }
        inSymbols = 0
    }
    { print }
' "$scratch/keymap.xkb" "$scratch/keymap.xkb" >"$scratch/keymap-cyrillic.xkb"
xkbcomp -w 0 "$scratch/keymap-cyrillic.xkb" "$DISPLAY" 2>/dev/null ||
    fail "the Cyrillic letters could not be given keys"

shot() { import -window root "$artefacts/$1.png"; }
key() { xdotool key --clearmodifiers "$@"; }

# Windows. Without a window manager nothing gives the focus back when a window goes away,
# so each step gives it to the window it types into.
visibleWindow() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
shown() { [ -n "$(visibleWindow "$1")" ]; }
gone() { [ -z "$(visibleWindow "$1")" ]; }
windowOf() {
    waitUntil "the window \"$1\"" shown "$1"
    visibleWindow "$1"
}
hasFocus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
focusOn() {
    xdotool windowfocus "$1"
    waitUntil "the focus on window $1" hasFocus "$1"
}
# Where a window's inner area lies on the screen: left, top, width, height.
geometryOf() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}
# A menu of the bar is open: Qt maps it as a window of its own, named after the program,
# that hangs from the menu bar at menuBottom (a tool-tip has the same name, by the mouse).
menuBottom=""
menuOpen() {
    local popup y
    for popup in $(xdotool search --onlyvisible --pid "$lesson" --name '^Весно$' 2>/dev/null); do
        read -r _ y _ _ <<<"$(geometryOf "$popup")"
        [ "$y" = "$menuBottom" ] && return 0
    done
    return 1
}
menuClosed() { ! menuOpen; }
openMenu() {
    key "alt+$1"
    waitUntil "the menu of alt+$1" menuOpen
}
chooseInMenu() {
    key "$1"
    waitUntil "the menu to close" menuClosed
}
# Answers the lesson's question with a button's letter, once the question is on screen.
reply() {
    local box
    box="$(windowOf "Електронен урок")"
    focusOn "$box"
    key "$1"
    waitUntil "the question to close" gone "Електронен урок"
}

# The screen as the student sees it, read back pixel by pixel.
grab() { import -window root "$scratch/screen.png"; }
# The colour at a point "x,y" of the last grab, as six hex digits.
colourAt() { convert "$scratch/screen.png" -format "%[hex:p{$1}]" info: | cut -c1-6 | tr A-F a-f; }
# How many pixels of a colour lie in the rectangle WIDTHxHEIGHT+X+Y of the last grab.
countOf() {
    convert "$scratch/screen.png" -crop "$2" +repage -depth 8 txt:- | grep -ci "#$1" || true
}
# How many dark (text) pixels lie in a rectangle of the last grab.
darkIn() {
    convert "$scratch/screen.png" -crop "$1" +repage -colorspace gray -threshold 15% \
        -negate -format '%[fx:round(mean*w*h)]' info:
}
colourIs() {
    grab
    [ "$(colourAt "$1")" = "$2" ]
}
textIn() {
    grab
    [ "$(darkIn "$1")" -gt 20 ]
}

# Waits until a file exists and has stopped growing.
fileSize() { stat -c %s "$folder/$1" 2>/dev/null || echo 0; }
writtenWhole() {
    local before
    before="$(fileSize "$1")"
    [ "$before" -gt 0 ] || return 1
    sleep 0.1
    [ "$(fileSize "$1")" = "$before" ]
}
fileOf() {
    waitUntil "$1 to be written" writtenWhole "$1"
    cat "$folder/$1"
}

cd "$folder"
# Short times, so that the road takes seconds: points 2 and 3 are viewed for 2 s (no
# seconds per character) and point 1 for 565 characters × 2 / 100 + 2 s, long enough to
# open the colour editor while it runs; task 1 counts a minute; task 2 is made a level-1
# task of 8 s with its hint after 2 s.
"$build/vesno-settings" write --preset open --offered 5 --factor 1=2 --factor 2=0 \
    --factor 3=0 --time 1=60 --level 2=1 --time 2=8 --hint 2=2 >/dev/null

# ---- The tasks window where the enlarged lesson window was -------------------------------
# A start of its own, in which every control is an X window (QT_USE_NATIVE_WINDOWS), so the
# X server tells where each control lies. Without a window manager, enlarging the lesson
# window to the whole screen stands for maximising it.
QT_USE_NATIVE_WINDOWS=1 "$build/vesno" >"$artefacts/vesno-native.log" 2>&1 &
lesson=$!
main="$(windowOf "Весно - урочно съдържание")"
xdotool windowmove "$main" 0 0 windowsize "$main" 1280 1024
fullScreen() { [ "$(geometryOf "$main")" = "0 0 1280 1024" ]; }
waitUntil "the lesson window to fill the screen" fullScreen
# Painted at that size: the lesson has taken the new size in.
waitUntil "the lesson window to be painted on the whole screen" colourIs 1270,1000 800000
focusOn "$main"
key alt+Cyrillic_ze # Задачи/Речник
tasks="$(windowOf "Весно - задачи")"
read -r tx ty tw th <<<"$(geometryOf "$tasks")"
[ "$tx $ty $tw $th" = "0 0 1280 1024" ] ||
    wrong "the tasks window is ${tw}x${th}+${tx}+${ty}, not where the lesson window was (1280x1024+0+0)"
outside=""
for child in $(xwininfo -tree -id "$tasks" | awk '$1 ~ /^0x/ {print $1}'); do
    xwininfo -id "$child" | grep -q "Map State: IsViewable" || continue
    read -r cx cy cw ch <<<"$(geometryOf "$child")"
    if [ "$cx" -lt "$tx" ] || [ "$cy" -lt "$ty" ] || [ $((cx + cw)) -gt $((tx + tw)) ] ||
        [ $((cy + ch)) -gt $((ty + th)) ]; then
        outside+=" ${cw}x${ch}+${cx}+${cy}"
    fi
done
[ -z "$outside" ] || wrong "controls of the tasks window lie beyond its edge (${tw}x${th}+${tx}+${ty}):$outside"
shot 0-tasks-window-on-the-whole-screen
kill "$lesson"
wait "$lesson" 2>/dev/null || true
lesson=""
# ---- end of the tasks window where the enlarged lesson window was ------------------------

"$build/vesno" >"$artefacts/vesno.log" 2>&1 &
lesson=$!

main="$(windowOf "Весно - урочно съдържание")"
# The lesson window at its design size: controls at twips / 15 below the menu bar.
read -r mx my _ mh <<<"$(geometryOf "$main")"
menuBar=$((mh - 546))
top=$((my + menuBar))
at() { echo "$((mx + $1)),$((top + $2))"; }
# The plan ribbon runs along y 480..493 from x 24 to 757, a third of it for each point;
# the time ribbon stands at x 766..779 from y 33 down to y 366.
planRibbon() { echo "734x1+$((mx + 24))+$((top + 486))"; }
timeRibbon() { echo "1x334+$((mx + 772))+$((top + 33))"; }
coveredUpTo() { colourIs "$(at "$1" 486)" 00c000; }
waitUntil "the lesson window to be painted" colourIs "$(at 5 300)" 800000
shot 1-lesson-window

# The plan list: rows 18 pixels apart from y 90. Point 2 first, by mouse.
xdotool mousemove --window "$main" 120 $((top - my + 90 + 18)) click 1
waitUntil "the first third of the plan ribbon to be covered" coveredUpTo 248
shot 2-first-point
# Point 1: its time ribbon runs.
xdotool mousemove --window "$main" 120 $((top - my + 90)) click 1
waitUntil "the time ribbon" colourIs "$(at 772 40)" c0c000

# ---- The ribbons stay on screen after "Запис" in the colour editor -----------------------
focusOn "$main"
key alt+Cyrillic_tse # Цвят/шрифт
editor="$(windowOf "Формиране на цвят")"
focusOn "$editor"
key alt+Cyrillic_ze # Запис, with nothing changed
waitUntil "the colour editor to close" gone "Формиране на цвят"
grab
yellowBefore="$(countOf c0c000 "$(timeRibbon)")"
# Seen once the time ribbon has moved on since "Запис": a repaint has come after it.
ribbonsSeen() {
    grab
    yellow="$(countOf c0c000 "$(timeRibbon)")"
    green="$(countOf 00c000 "$(planRibbon)")"
    red="$(countOf c00000 "$(planRibbon)")"
    [ "$yellow" -gt 0 ] && [ "$yellow" -lt "$yellowBefore" ] && [ "$green" -gt 0 ] &&
        [ "$red" -gt 0 ]
}
if ! holdsWithin 5 "the ribbons are not on screen after \"Запис\"" ribbonsSeen; then
    echo "  time ribbon: $yellow of $yellowBefore yellow pixels; plan ribbon: $green green," \
        "$red red" >&2
fi
shot 3-ribbons-after-saving-the-look
focusOn "$main"
# ---- end of the ribbons after "Запис" ----------------------------------------------------

waitUntil "two thirds of the plan ribbon to be covered" coveredUpTo 492
xdotool mousemove --window "$main" 120 $((top - my + 90 + 36)) click 1
waitUntil "the whole plan ribbon to be covered" coveredUpTo 747
shot 4-plan-covered

focusOn "$main"
key alt+Cyrillic_ze # Задачи/Речник
tasks="$(windowOf "Весно - задачи")"
read -r wx wy _ _ <<<"$(geometryOf "$tasks")"
# Its controls follow the lesson window's size, and its menu bar is as high.
ttop=$((wy + menuBar))
within() { echo "$((wx + $1)),$((ttop + $2))"; }
menuBottom=$ttop
waitUntil "the tasks window to be painted" colourIs "$(within 5 300)" 800000
shot 5-tasks-window
# Task rows 18 pixels apart from y 186 of the task list; its remaining seconds below it.
taskRow() { within 77 $((186 + 18 * $1)); }
countdown="73x25+$((wx + 32))+$((ttop + 250))"

# ---- "Не" keeps the shown task highlighted -----------------------------------------------
# Task 1 is shown. A click on task 2, and "Не" to the change of task.
xdotool mousemove --window "$tasks" 50 $((ttop - wy + 186 + 18)) click 1
reply Cyrillic_en # Не
# The countdown label changes every second: once it has, the window has been painted
# since the question closed.
grab
convert "$scratch/screen.png" -crop "$countdown" +repage "$scratch/countdown-before.png"
countdownMoved() {
    grab
    convert "$scratch/screen.png" -crop "$countdown" +repage "$scratch/countdown-now.png"
    ! cmp -s "$scratch/countdown-before.png" "$scratch/countdown-now.png"
}
waitUntil "the countdown to move on" countdownMoved
row1="$(colourAt "$(taskRow 0)")"
row2="$(colourAt "$(taskRow 1)")"
if [ "$row1" = ffffff ] || [ "$row2" != ffffff ]; then
    wrong "after \"Не\" task 1 is shown, but the list shows 01 in #$row1 and 02 in #$row2"
fi
shot 6-no-keeps-the-shown-task
# ---- end of "Не" keeps the shown task highlighted ----------------------------------------

# Task 2, and the change confirmed.
xdotool mousemove --window "$tasks" 50 $((ttop - wy + 186 + 18)) click 1
reply Cyrillic_de # Да
# The answer box: the lowest box of the window. All its text is replaced by the answer.
focusOn "$tasks"
xdotool mousemove --window "$tasks" 300 470 click 1
key ctrl+a
xdotool type --delay 20 "cout << 42;"
key Return
xdotool type --delay 150 "край"
# The answer box, the hint box under the condition, and the solution box under the hint.
waitUntil "the answer to be typed" textIn "700x90+$((wx + 34))+$((ttop + 412))"
waitUntil "the hint of task 2" textIn "636x28+$((wx + 114))+$((ttop + 249))"
shot 7-task-with-hint
# Task 2 counts 8 s from its choice; at the time-up the authors' solution shows.
waitUntil "the time-up of task 2" textIn "700x120+$((wx + 34))+$((ttop + 285))"
shot 8-time-up
# The box is locked now: nothing typed reaches the answer.
xdotool type --delay 20 "x"
# The mouse out of the way, so that no tool-tip stands over the menus.
xdotool mousemove 1279 1023

answer=$'cout << 42;\r\n\xea\xf0\xe0\xe9' # "край" in Windows-1251
file="TSRC1_02.TXT"
focusOn "$tasks"
openMenu Cyrillic_ze    # Запис
chooseInMenu Cyrillic_ze # Запис условие+решение
saved="$(fileOf "$file")"
[[ "$saved" == $'\xd3\xf1\xeb\xee\xe2\xe8\xe5 \xed\xe0 \xe7\xe0\xe4\xe0\xf7\xe0\xf2\xe0:\r\n'* ]] ||
    fail "mode 1 does not open with the condition's label line: $(head -c 60 "$folder/$file" | od -c | head -3)"
[[ "$saved" == *$'\xcf\xf0\xe5\xe4\xf1\xf2\xe0\xe2\xe5\xed\xee \xf0\xe5\xf8\xe5\xed\xe8\xe5:\r\n'"$answer" ]] ||
    fail "mode 1 does not end with the answer after its label: $(tail -c 60 "$folder/$file" | od -c)"
rm "$folder/$file"

openMenu Cyrillic_ze    # Запис
chooseInMenu Cyrillic_a # Запис само решение
cmp <(printf '%s' "$answer") <(fileOf "$file") || fail "mode 2 is not exactly the answer"
rm "$folder/$file"

openMenu Cyrillic_ze     # Запис
chooseInMenu Cyrillic_er # Решение на автора
solution="$(fileOf "$file")"
[[ "$solution" == *"#include <iostream>"* ]] || fail "mode 3 holds no authors' solution"
[ "$(tail -c 1 "$folder/$file" | od -An -tx1 | tr -d ' ')" != "0a" ] ||
    fail "mode 3 ends with a line break"
[ "$(tr -cd '\n' <"$folder/$file" | wc -c)" = "$(LC_ALL=C grep -c $'\r$' "$folder/$file")" ] ||
    fail "mode 3 has a line break without CR"
shot 9-saved

# ---- The authors' solution over a saved answer ----------------------------------------
# The answer is saved again, so the task's file holds the student's own work. "Решение на
# автора" must ask before it replaces it: Enter takes the default "Не" and the answer
# stays; "Да" writes the solution.
cp "$folder/$file" "$artefacts/authors-solution.txt"
openMenu Cyrillic_ze    # Запис
chooseInMenu Cyrillic_a # Запис само решение
holdsAnswer() { cmp -s <(printf '%s' "$answer") "$folder/$file"; }
holdsSolution() { cmp -s "$artefacts/authors-solution.txt" "$folder/$file"; }
waitUntil "mode 2 to write the answer again" holdsAnswer
focusOn "$tasks"
openMenu Cyrillic_ze     # Запис
chooseInMenu Cyrillic_er # Решение на автора
waitUntil "the question before the authors' solution" shown "Електронен урок"
shot 9a-replace-question
reply Return # the default, "Не"
holdsAnswer || wrong "\"Не\" replaced the answer: $(head -c 40 "$folder/$file" | od -c | head -2)"
focusOn "$tasks"
openMenu Cyrillic_ze     # Запис
chooseInMenu Cyrillic_er # Решение на автора
reply Cyrillic_de # Да
waitUntil "\"Да\" to write the authors' solution over the answer" holdsSolution
# ---- end of the authors' solution over a saved answer ---------------------------------

focusOn "$tasks"
key alt+Cyrillic_ve # Връщане към урока
main="$(windowOf "Весно - урочно съдържание")"
focusOn "$main"
key alt+Cyrillic_i # Изход
windowOf "Електронен урок" >/dev/null
shot 10-exit-question
reply Cyrillic_de # Да
ended() { ! kill -0 "$lesson" 2>/dev/null; }
waitUntil "the lesson to end after \"Да\"" ended
wait "$lesson" 2>/dev/null || true
lesson=""

expected=$'\xc8\xec\xe0 \xe2\xfa\xe2\xe5\xe4\xe5\xed \xf2\xe5\xea\xf1\xf2 \xef\xee \xf1\xeb\xe5\xe4\xed\xe8\xf2\xe5 \xe7\xe0\xe4\xe0\xf7\xe8:\r\n\xc7\xe0\xe4\xe0\xf7\xe0  2'"$answer"$'\r\n'
cmp <(printf '%s' "$expected") "$folder/OTCHET.TXT" || {
    od -c "$folder/OTCHET.TXT" | head
    fail "the exit summary differs"
}
[ "$failures" -eq 0 ] || fail "$failures of the student's views were wrong"
echo "the lesson's road passed; screenshots in $artefacts"
