#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing. With the argument "ci", also those marked so.
set -euo pipefail

missing=()
while read -r package mark; do
    [[ -z $package || $package == \#* || (-n $mark && $mark != "${1:-}") ]] && continue
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done <"$(dirname "$0")/packages.txt"
((${#missing[@]})) || exit 0

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Going on as if your system had its own forms of: ${missing[*]}" >&2
    exit 0
fi

echo "Installing ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
