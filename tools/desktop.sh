# Sourced by the scripts that run the real game. Gives them a scratch folder, a display that nobody sees, and the
# means to start, watch and stop the game; all of it goes when the script ends. Set `bin` to the programs' folder.

scratch=$(mktemp -d)
readonly SCREEN_WIDTH=600 SCREEN_HEIGHT=1300
# No sound card and no desktop notifications; the language is English.
export SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS= LC_ALL=C.UTF-8
export XDG_DATA_HOME=$scratch/data-home XDG_RUNTIME_DIR=$scratch
unset SDL_VIDEODRIVER WAYLAND_DISPLAY DISPLAY LANGUAGE

clean_up() {
    [[ -z ${game-} ]] || kill -KILL "$game"
    [[ -z ${server-} ]] || kill "$server"
    wait
    rm -rf "$scratch"
} 2>/dev/null
trap 'set +e; clean_up' EXIT

fail() {
    echo "$*" >&2
    [[ ! -s $scratch/errors ]] || sed 's/^/    /' "$scratch/errors" >&2
    exit 1
}

# wait_until COMMAND...: repeats the command until it succeeds. The limit only ends a run that has gone wrong.
wait_until() {
    local limit=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < limit)) || fail "Gave up waiting until: $*"
        sleep 0.01
    done
}

# start_display [XVFB_OPTION...]
start_display() {
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -fbdir "$scratch" -noreset "$@" \
        3>"$scratch/display" 2>/dev/null &
    server=$!
    wait_until test -s "$scratch/display"
    export DISPLAY=:$(<"$scratch/display")
}

# start_game [OPTION...]
start_game() {
    # A script's background jobs would otherwise ignore SIGINT.
    env --default-signal=INT "$bin/quorvane" "$@" 2>"$scratch/errors" &
    game=$!
}

has_ended() {
    ! kill -0 "$game" 2>/dev/null
}

# stop_game SIGNAL: fails unless the game ends in good order.
stop_game() {
    kill "-$1" "$game"
    wait_until has_ended
    wait "$game" || fail "The game ended with status $?."
    unset game
}

find_window() {
    xdotool search --name '^Quorvane$'
}

# The screen is black until the game has drawn on it. The file ends with the screen's pixels, four bytes each.
has_drawn() {
    local middle=$((SCREEN_HEIGHT * SCREEN_WIDTH * 2 + SCREEN_WIDTH * 2))
    ! has_ended || fail "The game ended."
    (($(tail -c "$middle" "$scratch/Xvfb_screen0" | od -An -N4 -tu4) & 0xFFFFFF))
}

# has_loaded_level DATA_DIRECTORY: whether the game has reported the player's status, as it does once a level's
# progress is read.
has_loaded_level() {
    ! has_ended || fail "The game ended."
    grep -qs af_user_status "$1/analytics.jsonl"
}
