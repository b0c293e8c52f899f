#!/usr/bin/env bash
# Starts the real game with each of its options, and in surroundings that it cannot or can only just run in.
# Usage: command-line.sh BIN_DIRECTORY
set -euo pipefail
bin=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/desktop.sh"
cd "$scratch"

# expect_refusal MESSAGE COMMAND...: the command must fail, not crash, and say why in one line.
expect_refusal() {
    local message=$1 said status=0
    shift
    said=$(timeout 60 "$@" 2>&1) || status=$?
    [[ $status == 1 && $said == quorvane:*$message* && $said != *$'\n'* ]] ||
        fail "Expected \"$message\" from: $*"$'\n'"Got status $status and: $said"
}

# run_to_level DATA_DIRECTORY: leaves the game running.
run_to_level() {
    rm -f "$1/analytics.jsonl"
    start_game --data-dir "$1"
    wait_until has_loaded_level "$1"
}

echo "Options need no display and touch no saved game"
[[ $("$bin/quorvane" --help) == *--data-dir* ]] || fail "--help does not list the options."
[[ $("$bin/quorvane" --version) =~ ^Quorvane\ [0-9.]+$ ]] || fail "--version gives no version."
! "$bin/quorvane" --nonsense 2>/dev/null || fail "An unknown option was accepted."
[[ ! -e $XDG_DATA_HOME ]] || fail "A data directory was made."

echo "Refusals"
expect_refusal "display" "$bin/quorvane" --data-dir saves
start_display
touch file
expect_refusal "file/saves: Not a directory" "$bin/quorvane" --data-dir file/saves
expect_refusal "OpenGL ES 3.0" env MESA_GLES_VERSION_OVERRIDE=2.0 "$bin/quorvane" --data-dir saves
mkdir -p broken/bin
cp "$bin/quorvane" broken/bin
cp -rs "$bin/../share" broken
rm broken/share/quorvane/art/currency/gold.png
expect_refusal "art/currency/gold.png is missing" broken/bin/quorvane --data-dir saves

echo "It runs from any folder with no sound device, and refuses a second copy"
SDL_AUDIODRIVER=absent run_to_level saves
expect_refusal "already running" "$bin/quorvane" --data-dir saves
stop_game TERM
[[ ! -s errors ]] || fail "The game complained:"

echo "An unreadable saved game is set aside and reported"
echo "not a database" >saves/prefs.db
run_to_level saves
stop_game TERM
grep -qi '^error: .*prefs.db' errors || fail "No error was logged."
grep -qx "not a database" saves/prefs.db.* || fail "The damaged file is gone."
