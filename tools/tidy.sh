#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools with the checks in .clang-tidy. Needs a configured release build.
# Usage: tools/tidy.sh [FILE-PATTERN...]   (by default every source file under src/ and tools/)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tools/packages.sh
install_packages tidy

build=build/release
[[ -f $build/compile_commands.json ]] || { echo "Configure first: cmake --preset release" >&2; exit 1; }

# clang cannot read g++'s precompiled headers, and knows none of g++'s own warning switches.
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
sed -E 's# -Winvalid-pch -include [^ ]*cmake_pch.hxx##; s# -Wno-restrict##' "$build/compile_commands.json" \
    >"$database/compile_commands.json"

# libbacktrace's header comes with g++, in a folder of its own that clang does not search.
(($#)) || set -- "$PWD/src/" "$PWD/tools/"
run-clang-tidy-16 -quiet -p "$database" -j "$(nproc)" -extra-arg="-idirafter$(g++ -print-file-name=include)" "$@"
