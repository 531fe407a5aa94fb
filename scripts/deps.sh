#!/usr/bin/env bash
# Usage: deps.sh [LIST...]  Installs the Debian packages listed in the LISTs that are not installed
# yet (idempotent). Without a LIST: everything, what playing needs (packages.txt) and what testing
# needs besides (test-packages.txt).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$@")
[[ ${#lists[@]} -eq 0 ]] && lists=("$here/packages.txt" "$here/test-packages.txt")
missing=()
for list in "${lists[@]}"; do
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done < "$list"
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"${sudo_cmd[@]}" apt-get update -q >"$log" 2>&1 || true
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >>"$log" 2>&1 ||
    { cat "$log"; echo "apt-get could not install: ${missing[*]}"; exit 1; }
