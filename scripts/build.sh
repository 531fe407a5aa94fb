#!/usr/bin/env bash
# Usage: build.sh <build-dir> [cmake options...]  Installs missing packages, configures and builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
