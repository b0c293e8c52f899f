#!/usr/bin/env bash
# Measures the real game from outside, under Xvfb: its start, and what it costs while minimised.
# Usage: tools/measure-desktop.sh [DATA_DIRECTORY]   (a saved game to start from, which is copied; default: a new one)
set -euo pipefail
root=$(dirname "${BASH_SOURCE[0]}")/..
bin=$root/build/release/bin
source "$root/tools/desktop.sh"

saved=${1-}
data=$scratch/game
export XDG_CACHE_HOME=$scratch/cache

now_ms() {
    echo $((${EPOCHREALTIME/./} / 1000))
}

cpu_microseconds() {
    awk '{sum += $1} END {printf "%d", sum / 1000}' "/proc/$game"/task/*/schedstat
}

# measure_start LABEL: leaves the game running.
measure_start() {
    rm -rf "$data"
    mkdir "$data"
    [[ -z $saved ]] || cp "$saved/prefs.db" "$data"
    local start drawn
    start=$(now_ms)
    start_game --data-dir "$data"
    wait_until has_drawn
    drawn=$(now_ms)
    wait_until has_loaded_level "$data"
    echo "$1: first frame after $((drawn - start)) ms, level loaded after $(($(now_ms) - start)) ms"
}

measure_minimised() {
    xdotool windowunmap --sync "$(find_window)"
    sleep 1
    local before start
    before=$(cpu_microseconds)
    sleep 10
    echo "minimised: $((($(cpu_microseconds) - before) / 10)) microseconds of CPU a second"
    start=$(now_ms)
    stop_game TERM
    echo "SIGTERM while minimised: gone after $(($(now_ms) - start)) ms"
}

start_display
measure_start "cold shader cache"
sleep 3
stop_game TERM
measure_start "warm shader cache"
sleep 3
measure_minimised
echo "load average: $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores"
