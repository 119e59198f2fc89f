#!/usr/bin/env bash
# Builds Chimora's Debian package, validates its launcher entry and AppStream metadata,
# installs it on this machine, starts the installed program from its launcher entry on the
# headless desktop (scripts/rig.sh, tint2) and checks that it docks its icon and registers the
# installed path for autostart; the package is purged afterwards, also when a check fails.
#
#   scripts/package_check.sh [BUILD_DIR]
#
# BUILD_DIR (default build-package/) is a build folder for the package alone: it is configured
# as a Release build without the tests.
#
# Installing needs root (through sudo when not root). A chimora package installed before is
# never touched: the check refuses to run instead.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
build=${1:-$top/build-package}
readonly desktop_entry=/usr/share/applications/chimora.desktop
readonly metainfo=org.example.chimora.metainfo.xml
readonly installed_bin=/usr/bin/chimora
mapfile -t icon_sizes <"$top/app/icons/sizes.txt"
readonly icon_sizes

fail() {
    echo "package_check: FAIL: $*" >&2
    exit 1
}

ok() {
    echo "package_check: ok: $*"
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

installed() {
    dpkg-query -W -f='${Status}' chimora 2>/dev/null | grep -q 'install ok installed'
}

alive() {
    local state
    state=$(awk '{ sub(/^.*\) /, ""); print $1 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ -n $state && $state != Z ]]
}

# The launcher starts the program detached from this shell; it is found by its executable and
# the rig it inherited.
program_pid() {
    local exe pid
    for exe in /proc/[0-9]*/exe; do
        [[ $(readlink "$exe" 2>/dev/null) == "$installed_bin" ]] || continue
        pid=${exe#/proc/}
        pid=${pid%/exe}
        if alive "$pid" &&
            tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "RIG_DIR=$rig"; then
            echo "$pid"
            return 0
        fi
    done
    return 1
}

# The docked icon is a window of the program's class, with XEmbed info, inside the tray host.
docked_icon() {
    local window
    for window in $(xdotool search --onlyvisible --class '^chimora$' 2>/dev/null); do
        if xprop -id "$window" _XEMBED_INFO | grep -q '^_XEMBED_INFO(_XEMBED_INFO)' &&
            ! xwininfo -children -id "$window" | grep -q '^ *Parent window id: .*(the root window)'
        then
            return 0
        fi
    done
    return 1
}

program_ended() {
    ! alive "$pid"
}

# The installed player that the program $pid started, by its executable and its parent.
player_of_program() {
    local proc
    for proc in /proc/[0-9]*; do
        [[ $(readlink "$proc/exe" 2>/dev/null) == "$player" ]] || continue
        if [[ $(awk '{ sub(/^.*\) /, ""); print $2 }' "$proc/stat" 2>/dev/null) == "$pid" ]]; then
            echo "${proc#/proc/}"
            return 0
        fi
    done
    return 1
}

# wait_for SECONDS COMMAND...
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

rig='' pid='' we_installed=''
cleanup() {
    local status=$?
    set +e
    if [[ -n $pid ]] && alive "$pid"; then
        kill -KILL "$pid"
    fi
    if [[ -n $rig ]]; then
        "$here/rig.sh" stop "$rig"
        rm -rf "$rig"
    fi
    if [[ -n $we_installed ]]; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq \
            -o DPkg::Lock::Timeout=120 chimora >/dev/null || status=1
        if installed || [[ -e $installed_bin ]]; then
            echo "package_check: FAIL: chimora is still installed after the purge" >&2
            status=1
        fi
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# quietly DESCRIPTION COMMAND...: runs COMMAND, showing its output only when it fails.
quietly() {
    local what=$1 log
    shift
    log=$(mktemp)
    if ! "$@" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        fail "$what"
    fi
    rm -f "$log"
}

# A release build of its own, so that the package is what a release gives; configured for the
# package's own prefix, which the program names as its installed place.
quietly "cmake configure" \
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHIMORA_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr
quietly "cmake build" cmake --build "$build" -j "$(nproc)"
rm -f "$build"/package/chimora_*.deb
quietly "cpack" cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package"
debs=("$build"/package/chimora_*.deb)
[[ -f ${debs[0]} && ${#debs[@]} -eq 1 ]] || fail "cpack made no single chimora_*.deb"
deb=${debs[0]}
ok "built $(basename "$deb")"

# Debian's own judgement of the package: no error and no warning.
lintian_log=$(mktemp)
if ! lintian --fail-on error,warning "$deb" >"$lintian_log" 2>&1; then
    cat "$lintian_log" >&2
    rm -f "$lintian_log"
    fail "lintian $(basename "$deb")"
fi
rm -f "$lintian_log"
ok "lintian $(basename "$deb"): no error, no warning"

desktop-file-validate "$top/packaging/chimora.desktop" || fail "desktop-file-validate"
ok "desktop-file-validate packaging/chimora.desktop"
# Pedantic, so that a placeholder address would show; without the network, whose absence
# explains the only warnings it could give.
appstreamcli validate --pedantic --no-net "$top/packaging/$metainfo" >/dev/null ||
    fail "appstreamcli validate: $(appstreamcli validate --pedantic --no-net "$top/packaging/$metainfo")"
ok "appstreamcli validate --pedantic --no-net packaging/$metainfo"
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$top/packaging/$metainfo" ||
    fail "the metainfo has no release entry for version $version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio \
    fonts-liberation fonts-urw-base35 fonts-texgyre libqt6widgets6 libqt6multimedia6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
ok "Depends: $depends"

! installed || fail "a chimora package is installed already; purge it first"
we_installed=1
cd "$(dirname "$deb")"
quietly "apt-get install ./$(basename "$deb")" "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -o DPkg::Lock::Timeout=120 "./$(basename "$deb")"
cd "$top"
installed || fail "dpkg does not list chimora as installed"
ok "apt-get install ./$(basename "$deb")"

desktop-file-validate "$desktop_entry" || fail "desktop-file-validate $desktop_entry"
appstreamcli validate --no-net "/usr/share/metainfo/$metainfo" >/dev/null ||
    fail "appstreamcli validate /usr/share/metainfo/$metainfo"
for size in "${icon_sizes[@]}"; do
    icon=/usr/share/icons/hicolor/${size}x$size/apps/chimora.png
    [[ $(identify -format '%wx%h' "$icon" 2>/dev/null) == "${size}x$size" ]] ||
        fail "$icon missing or not $size x $size"
done
[[ -s /usr/share/icons/hicolor/scalable/apps/chimora.svg ]] || fail "scalable icon missing"
ok "installed entry, metainfo and hicolor icons (${icon_sizes[*]}, scalable)"
# The reminder's music plays in a process of its own, in Chimora's private program folder: it
# is no command of its own, so it stays off the PATH.
player=/usr/libexec/chimora/chimora-player
[[ -x $player ]] || fail "$player missing"
[[ ! -e /usr/bin/chimora-player ]] || fail "chimora-player is installed on the PATH"
! ldd "$player" | grep -q 'not found' || fail "chimora-player: $(ldd "$player")"
ok "installed $player, its libraries resolve"

manual=/usr/share/man/man1/chimora.1.gz
man_log=$(mktemp)
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" >"$man_log" 2>&1 ||
    fail "man -l $manual: $(cat "$man_log")"
grep -q 'chimora - one-shot reminders' "$man_log" || fail "man -l $manual: $(head -5 "$man_log")"
! grep -qi 'warning' "$man_log" || fail "man -l $manual: $(grep -i warning "$man_log")"
rm -f "$man_log"
[[ $(man -w chimora) == "$manual" ]] || fail "man chimora finds $(man -w chimora 2>&1)"
ok "man chimora: $manual renders without a warning"

# The completion offers every option the installed program's --help names, and the rules.
completion=/usr/share/bash-completion/completions/chimora
# complete COMMAND-LINE-WORDS...: what the completion offers for the last word, sorted.
complete_words() {
    bash -c 'source "$0"; COMP_WORDS=("${@}"); COMP_CWORD=$(($# - 1)); _chimora
        printf "%s\n" "${COMPREPLY[@]}"' "$completion" "$@" | sort
}
helped=$("$installed_bin" --help | grep -oE -- '--[a-z-]+' | sort -u)
[[ -n $helped && $(complete_words chimora --) == "$helped" ]] ||
    fail "the completion offers $(complete_words chimora -- | tr '\n' ' '), --help names $helped"
[[ $(complete_words chimora --at 9pm --repeat w | tr '\n' ' ') == "weekdays weekly " ]] ||
    fail "after --repeat w the completion offers $(complete_words chimora --repeat w)"
ok "bash completion: every option of --help, the rules after --repeat"

rig=$(mktemp -d /tmp/chimora-pkg.XXXXXX)
"$here/rig.sh" start "$rig" tint2
# shellcheck disable=SC1091
source "$rig/env"
autostart=$XDG_CONFIG_HOME/autostart/chimora.desktop

gio launch "$desktop_entry" || fail "gio launch $desktop_entry"
wait_for 20 program_pid >/dev/null || fail "no $installed_bin running after gio launch"
pid=$(program_pid)
ok "gio launch started $installed_bin (PID $pid)"
wait_for 20 docked_icon || fail "the icon did not dock in tint2"
ok "the icon docked in tint2"
wait_for 10 test -s "$autostart" || fail "no autostart entry $autostart"
grep -qxF "Exec=\"$installed_bin\"" "$autostart" || fail "autostart entry: $(cat "$autostart")"
desktop-file-validate "$autostart" || fail "desktop-file-validate $autostart"
ok "autostart entry names $installed_bin"

# The launcher's actions, started as a desktop starts them, reach the running Chimora.
# launch_action ACTION: starts the entry's action through GLib.
launch_action() {
    /usr/bin/python3 -c 'import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
Gio.DesktopAppInfo.new_from_filename(sys.argv[1]).launch_action(sys.argv[2], None)' \
        "$desktop_entry" "$1"
}
visible_window() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}
launch_action show-alerts || fail "the Show Alerts action did not start"
wait_for 20 visible_window '^Chimora\.\.\.$' || fail "Show Alerts brought no main window"
launch_action new-alert || fail "the New Alert action did not start"
wait_for 20 visible_window '^Add Alert\.\.\.$' || fail "New Alert opened no add-alert window"
alive "$pid" || fail "chimora ended after the actions"
ok "the launcher's Show Alerts and New Alert reach the running Chimora"

# SIGTERM runs the unload steps, which write the autostart entry once more.
rm "$autostart"
kill -TERM "$pid"
wait_for 10 program_ended || fail "chimora did not end on SIGTERM"
pid=
grep -qxF "Exec=\"$installed_bin\"" "$autostart" 2>/dev/null ||
    fail "no autostart entry naming $installed_bin after SIGTERM"
ok "ended on SIGTERM, autostart entry rewritten"

# An alert already due when the program starts fires at once: its music plays in the installed
# player, a child of the program, which goes with it.
music=$rig/tone.wav
sox -n -r 44100 -c 2 "$music" synth 10 sine 440 vol 0.5
mkdir -p "$XDG_DATA_HOME/chimora"
printf '%s\r\n' "Package check" "$(date -d yesterday +%m-%d-%Y)" "1:00:00 AM" "$music" \
    >"$XDG_DATA_HOME/chimora/chimora.ini"
"$installed_bin" >"$rig/logs/installed-chimora.log" 2>&1 &
pid=$!
wait_for 20 player_of_program >/dev/null || fail "no $player started for a due alert"
player_pid=$(player_of_program)
ok "a due alert's music plays in $player (PID $player_pid)"
kill -TERM "$pid"
wait_for 10 program_ended || fail "chimora did not end on SIGTERM"
pid=$player_pid
wait_for 5 program_ended || fail "the player outlived chimora"
pid=
ok "the player ended with chimora"
echo "package_check: all checks passed"
