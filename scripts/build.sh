#!/usr/bin/env bash
# Usage: build.sh <build-dir> [--target NAME] [cmake options...]  Configures and builds everything, or
# only NAME and what it needs, showing one progress line; the compiler's whole output goes to
# <build-dir>/build.log and is shown only when the build fails; WALLOP_JOBS caps the parallel jobs
# (default: every core). The packages are the caller's (scripts/deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
target=()
what="everything"
if [[ "${1:-}" == "--target" ]]; then target=(--target "$2"); what=$2; shift 2; fi
mkdir -p "$dir"
log="$dir/build.log"
start=$SECONDS
tty=0
[[ -t 1 ]] && tty=1
cmake -S "$root" -B "$dir" "$@" >"$log" 2>&1 || { cat "$log"; exit 1; }
# make prints "[ 42%] ..." as it goes: keep the last percentage on one line (in place on a terminal).
if ! cmake --build "$dir" -j "${WALLOP_JOBS:-$(nproc)}" "${target[@]}" 2>&1 | tee -a "$log" |
    awk -v what="$what" -v tty="$tty" '
        BEGIN { if (!tty) { print "Building " what "..."; fflush() } }
        match($0, /^\[ *[0-9]+%\]/) {
            percent = substr($0, RSTART + 1, RLENGTH - 3) + 0
            if (tty && percent != shown) { printf "\rBuilding %s: %3d%%", what, percent; fflush(); shown = percent }
        }
        END { if (tty) printf "\r\033[K" }'; then
    grep -E -B2 -A12 'error|Error [0-9]' "$log" | head -80
    echo "Build failed; the whole output is in $log"
    exit 1
fi
echo "Built $what in $((SECONDS - start)) s ($(basename "$dir"))"
