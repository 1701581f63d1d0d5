#!/usr/bin/env bash
# The real program under a real window manager (openbox on Xvfb), started again and again with a
# settings file that puts the control panel at (700, 500): every start must leave it there, with
# the ticket preview closed and open, and はい (here the scene's quit) must save that place.
# ControlPanelPlaceRun.sh PROGRAM SAMPLES WORK [STARTS]
set -euo pipefail
script=$(realpath "$0")
program=$(realpath "$1") samples=$(realpath "$2") work=$(realpath -m "$3") starts=${4:-30}

if [ "${PLACE_RUN_INNER:-}" != 1 ]; then
    for tool in xvfb-run Xvfb openbox; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    rm -rf "$work"
    mkdir -p "$work/program" "$work/home"
    cp "$program" "$work/program/"
    # openbox runs the starts once it manages the screen, then leaves; the result is a file.
    PLACE_RUN_INNER=1 xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
        openbox --sm-disable --startup "bash $script $program $samples $work $starts" >"$work/openbox.log" 2>&1 || true
    [ -f "$work/result" ] || { echo "the starts did not run:"; cat "$work/openbox.log"; exit 1; }
    cat "$work/result"
    [ "$(tail -n 1 "$work/result")" = passed ]
    exit
fi

name=$(basename "$program")
settings=$work/program/$name.in4
finish() { openbox --exit; }
trap finish EXIT

run() { # SCENE-LINES...
    printf '%s\n' "$@" >"$work/scene"
    (cd "$samples" && env SDL_AUDIODRIVER=dummy "HOME=$work/home" "XDG_CONFIG_HOME=$work/home/.config" \
        "$work/program/$name" --lang en --script "$work/scene" >/dev/null 2>"$work/err")
}
put() { # FILE OFFSET HEX-BYTES
    printf "$(printf '%s' "$3" | sed 's/../\\x&/g')" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

run quit
# The control panel's block is the 22 bytes before the last 498.
size=$(stat -c %s "$settings")
ctrl=$((size - 498 - 22))
put "$settings" $((ctrl + 14)) 042900004c1d0000 # 700 px, 500 px in twips
cp "$settings" "$work/closed.in4"
cp "$settings" "$work/open.in4"
put "$work/open.in4" $((ctrl + 12)) 0100 # the preview open

failures=0
for start in $(seq 1 "$starts"); do
    preview=closed
    [ $((start % 2)) -eq 0 ] && preview=open
    cp "$work/$preview.in4" "$settings"
    # Long enough for the window manager to have framed and placed the window.
    run "wait 1" quit
    read -r left top < <(od -An -t d4 -j $((ctrl + 14)) -N 8 "$settings")
    if [ "$left" -ne 10500 ] || [ "$top" -ne 7500 ]; then
        echo "start $start (preview $preview): saved at ($((left / 15)), $((top / 15)))" >>"$work/result"
        failures=$((failures + 1))
    fi
done
echo "$((starts - failures)) of $starts starts kept the control panel at (700, 500)" >>"$work/result"
[ $failures -eq 0 ] && echo passed >>"$work/result"
