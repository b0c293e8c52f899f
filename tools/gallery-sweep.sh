#!/usr/bin/env bash
# Draws every screen in every language that the game has a table for, at the three sizes that the gallery is looked
# at, and lists each text that does not fit or lacks a glyph. It takes a few minutes on eight cores.
#
#     tools/gallery-sweep.sh [BUILD_FOLDER]    # build/release by default
#
# The faults of each language and size go to build/gallery-sweep/<Id>-<size>.txt.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build/release}
playtest=$build/bin/playtest
tables=$build/share/quorvane/Localization
report=build/gallery-sweep
[[ -x $playtest && -d $tables ]] || {
    echo "Build $build first: cmake --build --preset release --target playtest" >&2
    exit 2
}
rm -rf "$report"
mkdir -p "$report"

# One line per run: the language's id, a tab, and the size.
for table in "$tables"/*.csv; do
    id=$(basename "$table" .csv)
    for size in 540x1170 540x960 768x1024; do
        printf '%s\t%s\n' "$id" "$size"
    done
done >"$report/runs.tsv"

run() {
    local id=$1 size=$2 faults=$report/$1-$2.txt
    if "$playtest" --language "$id" --size "$size" --gallery unused --faults-only >/dev/null 2>"$faults"; then
        rm "$faults"
    else
        echo "$id at $size: $(wc -l <"$faults") faults"
    fi
}
export -f run
export playtest report

failed=$(tr '\t' '\n' <"$report/runs.tsv" | xargs -d '\n' -n 2 -P "$(nproc)" bash -c 'run "$0" "$1"')
runs=$(wc -l <"$report/runs.tsv")
if [[ -n $failed ]]; then
    echo "$failed"
    echo "$(wc -l <<<"$failed") of $runs runs failed; their faults are in $report/."
    exit 1
fi
echo "All $runs runs passed: $((runs / 3)) languages at three sizes."
