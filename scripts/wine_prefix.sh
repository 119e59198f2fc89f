#!/usr/bin/env bash
# A private Wine prefix for Chimora's Windows programs, with its own wineserver.
#
#   scripts/wine_prefix.sh start PREFIX [NAME=VALUE...]   new prefix; each NAME=VALUE goes into
#                                                          its environment (HKCU\Environment)
#   scripts/wine_prefix.sh desktop PREFIX WIDTHxHEIGHT    programs open in Wine's own desktop,
#                                                          with a taskbar and its tray
#   scripts/wine_prefix.sh stop PREFIX                    ends its wineserver, removes it
#
# Wine passes no Unix variable starting with QT_ to its programs, so such settings go into the
# prefix's environment instead. PREFIX must not exist yet for start.
set -euo pipefail

usage() {
    echo "usage: wine_prefix.sh start PREFIX [NAME=VALUE...] | desktop PREFIX WxH | stop PREFIX" >&2
    exit 2
}

(($# >= 2)) || usage
command=$1
prefix=$2
shift 2
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialog while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Settings go in through one .reg file: one Wine process for all of them.
import_reg() {
    local file=$prefix/chimora-settings.reg
    { printf 'Windows Registry Editor Version 5.00\n\n'; cat; } >"$file"
    wine regedit /S "$(winepath -w "$file")"
    rm -f "$file"
}

reg_string() {
    local value=${1//\\/\\\\}
    printf '"%s"' "${value//\"/\\\"}"
}

case $command in
start)
    [ ! -e "$prefix" ] || { echo "wine_prefix.sh: $prefix exists" >&2; exit 1; }
    mkdir -p "$prefix"
    wineboot --init >/dev/null 2>&1
    if (($#)); then
        {
            echo '[HKEY_CURRENT_USER\Environment]'
            for setting in "$@"; do
                echo "$(reg_string "${setting%%=*}")=$(reg_string "${setting#*=}")"
            done
        } | import_reg
    fi
    ;;
desktop)
    (($# == 1)) || usage
    import_reg <<EOF
[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="$1"
EOF
    # The desktop is made when the prefix's first window opens: the one wineboot left must go.
    wineserver -k 2>/dev/null || true
    wineserver -w
    ;;
stop)
    if [ -d "$prefix" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
        rm -rf "$prefix"
    fi
    ;;
*)
    usage
    ;;
esac
