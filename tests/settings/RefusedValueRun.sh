#!/usr/bin/env bash
# The real program with a settings file holding one value its control cannot take: the load's
# message answers itself in a scene, and the end writes the file back as it was read, with only
# what the scene changed.
# RefusedValueRun.sh PROGRAM SAMPLES WORK
set -euo pipefail
program=$1 samples=$2 work=$3
name=$(basename "$program")
rm -rf "$work"
mkdir -p "$work/program" "$work/home"
cp "$program" "$work/program/"
settings=$work/program/$name.in4

run() { # SCENE-LINES...
    printf '%s\n' "$@" >"$work/scene"
    (cd "$samples" && env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "HOME=$work/home" \
        "XDG_CONFIG_HOME=$work/home/.config" "$work/program/$name" --lang en --script "$work/scene" \
        2>"$work/err" >/dev/null)
}
# Little-endian bytes at an offset of the file.
put() { # FILE OFFSET HEX-BYTES
    printf "$(printf '%s' "$3" | sed 's/../\\x&/g')" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

run quit # a file of the defaults, every folder empty
# Every text empty but the fixed date: the panel block starts at 4, the digits' at 44; the
# control panel's block is the 22 bytes before the last 498.
size=$(stat -c %s "$settings")
ctrl=$((size - 498 - 22))
put "$settings" 10 112233 00          # LabelColorOn1, set before the refused value
put "$settings" 18 0c00               # NumberStyle 12: the list has 12 entries
put "$settings" 48 0c0b0a00           # DegitBaseForeColor, set after it
put "$settings" $((ctrl + 14)) 04290000 # CtrlLeft 700 px
cp "$settings" "$work/stored.in4"

run quit
grep -q "Error code: 380" "$work/err" || { echo "no message 380:"; cat "$work/err"; exit 1; }
cmp "$work/stored.in4" "$settings" || { echo "a file with one refused value did not come back as it was read"; exit 1; }

# 深夜料金 is not applied after the refused value; switched on, it is the one field that changes.
cp "$work/stored.in4" "$work/expected.in4"
put "$work/expected.in4" $((ctrl + 10)) 0100
run "night on" quit
cmp "$work/expected.in4" "$settings" || { echo "more than the switched field changed"; exit 1; }
echo "the refused file came back as read, and with only the changed field"
