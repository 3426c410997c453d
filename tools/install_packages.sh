#!/bin/bash
# Installs those packages of packages.txt that are missing. Silent when none is.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see tools/packages.txt for what the build needs." >&2
    exit 0
fi

missing=()
while read -r package; do
    if [[ $(dpkg-query --show --showformat='${db:Status-Abbrev}' "$package" 2>/dev/null) != *[ih]i* ]]; then
        missing+=("$package")
    fi
done < <(grep -v -e '^#' -e '^$' "$(dirname "$0")/packages.txt")

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing the missing packages: ${missing[*]}"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
if ((EUID != 0)); then
    apt=(sudo "${apt[@]}")
fi
"${apt[@]}" update
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
