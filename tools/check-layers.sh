#!/usr/bin/env bash
# Fails when a layer of src/ includes one that comes after it, or a tool.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"

later=playtest
wrong=0
for layer in app scenes tutorial screens services simulation localization engine platform base; do
    if grep -rnE "#include \"($later)/" "$layer"; then
        wrong=1
    fi
    later+="|$layer"
done
((wrong == 0)) || { echo "These includes point the wrong way." >&2; exit 1; }
