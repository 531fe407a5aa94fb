#!/usr/bin/env bash
# Usage: build.sh <build-dir> [--target NAME] [cmake options...]  Installs missing packages, configures
# and builds everything, or only NAME and what it needs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
target=()
if [[ "${1:-}" == "--target" ]]; then target=(--target "$2"); shift 2; fi
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${target[@]}"
