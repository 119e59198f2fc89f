#!/usr/bin/env bash
# Generates the C library's locales that are not there yet, for the end-to-end tests that start
# Chimora in another language (Chimora reads its language from the locale variables and needs
# none of them itself; the tests want a desktop as its users have it).
# Usage: scripts/install_locales.sh NAME...   (de_DE.UTF-8 ...)
set -euo pipefail
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
for name in "$@"; do
    language=${name%%.*}
    # locale -a writes de_DE.UTF-8 as de_DE.utf8.
    if locale -a 2>/dev/null | grep -qix "$language.utf-\?8"; then
        continue
    fi
    echo "Generating the locale $name"
    "${sudo_cmd[@]}" localedef -i "$language" -c -f UTF-8 "$name"
done
