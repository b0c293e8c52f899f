#!/usr/bin/env bash
# Plays the first steps of the tutorial with the mouse in a real window, over two runs of the game.
# Usage: window.sh BIN_DIRECTORY
set -euo pipefail
bin=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/desktop.sh"

data=$XDG_DATA_HOME/quorvane

# The middle of the one button that the tutorial will offer, as playtest finds it in a copy of the saved game.
find_offered_button() {
    local copy x y width height
    copy=$(mktemp -d -p "$scratch")
    [[ ! -e $data/prefs.db ]] || cp "$data/prefs.db" "$copy"
    read -r x y width height < <(printf 'wait 10\nui\n' | "$bin/playtest" --data-dir "$copy" | tr -d ' ' |
        grep -oP '[-0-9,]+(?=\],"interactable":true,"reachable":true)' | tr , ' ') || fail "No button is offered."
    echo $((x + width / 2)) $((y + height / 2))
}

count_steps() {
    grep -s tutorial_step_complete "$data/analytics.jsonl" | grep -c "${1-}" || true
}

# click_past STEP_COUNT X Y: clicks once more unless a further step has been completed.
click_past() {
    (($(count_steps) <= $1)) || return 0
    ! has_ended || fail "The game ended."
    xdotool mousemove --window "$window" "$2" "$3" click 1 sleep 0.3
    return 1
}

play_a_step() {
    local x y done
    read -r x y < <(find_offered_button)
    done=$(count_steps)
    start_game
    wait_until has_drawn
    window=$(find_window)
    wait_until click_past "$done" "$x" "$y"
}

start_display

play_a_step
(($(count_steps '"0"') == 1)) || fail "A new game did not begin with the first step."
xdotool windowunmap --sync "$window"
stop_game INT
[[ ! -s $scratch/errors ]] || fail "The first run complained:"

play_a_step
(($(count_steps '"0"') == 1)) || fail "The tutorial began again."
stop_game TERM
[[ ! -s $scratch/errors ]] || fail "The second run complained:"
