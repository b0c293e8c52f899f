#!/usr/bin/env bash
# Plays the first steps of the tutorial with the mouse in a real window, over runs of the game that end in good order
# and runs that are killed at random moments.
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

count_loads() {
    grep -cs af_user_status "$data/analytics.jsonl" || true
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

# Killed at a random moment after the level is read, the game must start again with nothing lost but the time since
# its last save. The tutorial's step is saved together with the game that it needs, so it never begins again.
steps=$(count_steps)
for round in 1 2 3 4 5; do
    loads=$(count_loads)
    start_game
    wait_until eval '(($(count_loads) > loads))'
    sleep "$((RANDOM % 3)).$((RANDOM % 10))"
    ! has_ended || fail "Run $round of the game ended by itself."
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    unset game
done
(($(count_steps) >= steps)) || fail "A killed game lost a finished step."

play_a_step
(($(count_steps '"0"') == 1)) || fail "The tutorial began again after the game was killed."
stop_game TERM
[[ ! -s $scratch/errors ]] || fail "The run after the killed ones complained:"
