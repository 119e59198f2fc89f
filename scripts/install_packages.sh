#!/usr/bin/env bash
# Installs the Debian packages of a list (one a line, # comments) that are not installed yet.
# Usage: scripts/install_packages.sh LIST
set -euo pipefail
mapfile -t wanted < <(grep -v '^\s*#' "$1" | sed '/^\s*$/d')
missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
if ((${#missing[@]})); then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=1800 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=1800 install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi
