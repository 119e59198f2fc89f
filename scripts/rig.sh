#!/usr/bin/env bash
# Headless desktop for end-to-end tests: Xvfb, a private session bus, a window
# manager (openbox, or KWin), a tray host and a PulseAudio server whose default
# sink "rec" can be recorded from "rec.monitor". Nothing touches the caller's
# own desktop or home.
#
#   scripts/rig.sh start DIR [tint2|xfce|trayer|none] [openbox|kwin]
#                                     (default tint2, openbox)
#   source DIR/env        # DISPLAY, DBUS_SESSION_BUS_ADDRESS, HOME, XDG_*, PULSE_SERVER, ...
#   scripts/rig.sh stop DIR
#
# DIR should be a fresh folder; it receives home/, run/ (XDG_RUNTIME_DIR),
# logs/, env and pids (one PID a line of every process started here). "stop"
# ends exactly those PIDs, the processes connected to the rig's bus (services
# it activated, programs under test) and the descendants of all these (the
# panel's plugin wrappers), TERM first, KILL after a grace period; a second
# "stop" does nothing. Of a DIR removed while its rig ran, "stop" ends the
# processes that carry its RIG_DIR and fails, saying so. RIG_TIMEOUT (seconds,
# default 30) bounds each readiness wait. RIG_PYTHON names the interpreter of
# the readiness probes, one with python3-xlib (tests/e2e/rig.py hands on its
# own); by default the first python3 on PATH that has it.
set -euo pipefail

readonly timeout=${RIG_TIMEOUT:-30}

die() {
    echo "rig.sh: $*" >&2
    exit 1
}

usage() {
    die "usage: rig.sh start DIR [tint2|xfce|trayer|none] [openbox|kwin] | rig.sh stop DIR"
}

# A zombie still answers kill -0, yet has ended; PID 1 in a container may never reap it.
alive() {
    local state
    state=$(awk '{ sub(/^.*\) /, ""); print $1 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ -n $state && $state != Z ]]
}

# Guards against a recycled PID: everything the rig starts inherits RIG_DIR.
belongs_to_rig() {
    local pid=$1 dir=$2
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "RIG_DIR=$dir"
}

# wait_until DESCRIPTION PID COMMAND...: retries COMMAND until it succeeds,
# giving up early when the process PID has died.
wait_until() {
    local what=$1 pid=$2
    shift 2
    local deadline=$((SECONDS + timeout))
    until "$@" >/dev/null 2>&1; do
        alive "$pid" || die "$what died; see $RIG_DIR/logs"
        ((SECONDS < deadline)) ||
            die "timed out after ${timeout}s waiting for $what; see $RIG_DIR/logs"
        sleep 0.1
    done
}

# launch NAME COMMAND...: runs COMMAND in the background with its output in logs/NAME.log.
launch() {
    local name=$1
    shift
    "$@" </dev/null >"$RIG_DIR/logs/$name.log" 2>&1 &
    last_pid=$!
    echo "$last_pid" >>"$RIG_DIR/pids"
}

# probe_python: sets python to the interpreter of the readiness probes.
python=${RIG_PYTHON:-}
probe_python() {
    [[ -n $python ]] && return
    local dir
    local -a dirs
    IFS=: read -ra dirs <<<"$PATH"
    for dir in "${dirs[@]}"; do
        if [[ -x $dir/python3 ]] && "$dir/python3" -c 'import Xlib' 2>/dev/null; then
            python=$dir/python3
            return
        fi
    done
    die "no python3 with python3-xlib on PATH"
}

# The tests' own check (tests/e2e/rig.py), so that both ask the X server alike.
selection_owned() {
    "$python" -c 'import sys; sys.path.insert(0, sys.argv[1]); import rig
sys.exit(0 if rig.selection_owner(sys.argv[2], sys.argv[3]) else 1)' \
        "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e" "$DISPLAY" "$1"
}

bus_name_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
}

# Qt uses the StatusNotifierItem protocol only once a host has registered with the watcher.
sni_host_registered() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:IsStatusNotifierHostRegistered | grep -q 'boolean true'
}

# The window manager names itself on the root window early in its start-up, before it handles
# map requests: a window mapped in between is never managed and never shown. Ready means that a
# window mapped now gets its WM_STATE (the window goes with the connection).
wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || return 1
    "$python" - <<'EOF'
import sys, time
from Xlib import X, display
d = display.Display()
probe = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
probe.map()
wm_state = d.intern_atom("WM_STATE")
deadline = time.monotonic() + 2
while time.monotonic() < deadline:
    if probe.get_full_property(wm_state, X.AnyPropertyType):
        sys.exit(0)
    time.sleep(0.02)
sys.exit(1)
EOF
}

write_tint2_config() {
    cat >"$1" <<'EOF'
rounded = 0
border_width = 0
background_color = #303030 100
border_color = #000000 0

panel_items = S
panel_position = bottom right horizontal
panel_size = 100% 32
panel_margin = 0 0
panel_padding = 4 2 4
panel_layer = top
panel_dock = 0
wm_menu = 0
strut_policy = follow_size
panel_background_id = 1
systray_padding = 4 2 4
systray_icon_size = 24
systray_sort = ascending
systray_monitor = 1
EOF
}

write_xfce_panel_config() {
    cat >"$1" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=512;y=752"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
EOF
}

start_xvfb() {
    local fdfile=$XDG_RUNTIME_DIR/displayfd
    # Xvfb picks a free display itself (lock file plus socket) and reports its number.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$fdfile" </dev/null >"$RIG_DIR/logs/xvfb.log" 2>&1 &
    local pid=$!
    echo "$pid" >>"$RIG_DIR/pids"
    wait_until "Xvfb display number" "$pid" grep -q '^[0-9][0-9]*$' "$fdfile"
    DISPLAY=:$(head -n1 "$fdfile")
    export DISPLAY
    wait_until "Xvfb on $DISPLAY" "$pid" xdpyinfo
}

start_dbus() {
    local run=$XDG_RUNTIME_DIR
    dbus-daemon --session --fork --address="unix:path=$run/bus" \
        --print-address=3 --print-pid=4 3>"$run/bus.address" 4>"$run/bus.pid" \
        </dev/null >"$RIG_DIR/logs/dbus.log" 2>&1 || die "dbus-daemon failed; see $RIG_DIR/logs"
    head -n1 "$run/bus.pid" >>"$RIG_DIR/pids"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$run/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
    wait_until "session bus" "$(head -n1 "$run/bus.pid")" \
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId
}

start_pulseaudio() {
    local dir=$XDG_RUNTIME_DIR/pulse
    mkdir -m 0700 "$dir"
    mkdir -p "$XDG_CONFIG_HOME/pulse"
    # A client that cannot reach the rig's server must fail, not spawn one of its own.
    echo "autospawn = no" >"$XDG_CONFIG_HOME/pulse/client.conf"
    export PULSE_RUNTIME_PATH=$dir PULSE_STATE_PATH=$XDG_STATE_HOME/pulse
    local socket=$dir/native
    export PULSE_SERVER=unix:$socket
    # Without norewinds=1 the recording loses part of the sound.
    launch pulseaudio pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit \
        --use-pid-file=no --realtime=no --high-priority=no --log-target=stderr \
        -L "module-native-protocol-unix socket=$socket auth-anonymous=1 auth-cookie-enabled=0" \
        -L "module-null-sink sink_name=rec norewinds=1" -L module-always-sink
    wait_until "PulseAudio" "$last_pid" pactl info
    pactl set-default-sink rec
}

start_tray() {
    case $1 in
    tint2)
        write_tint2_config "$RIG_DIR/tint2rc"
        launch tint2 tint2 -c "$RIG_DIR/tint2rc"
        wait_until "tint2 tray" "$last_pid" selection_owned _NET_SYSTEM_TRAY_S0
        ;;
    trayer)
        launch trayer trayer --edge bottom --align right --widthtype request --height 32 \
            --SetDockType true --SetPartialStrut true --transparent false
        wait_until "trayer tray" "$last_pid" selection_owned _NET_SYSTEM_TRAY_S0
        ;;
    xfce)
        local channels=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml xfconfd
        mkdir -p "$channels"
        write_xfce_panel_config "$channels/xfce4-panel.xml"
        # Started here rather than by bus activation so that its PID is recorded.
        xfconfd=$(sed -n 's/^Exec=//p' /usr/share/dbus-1/services/org.xfce.Xfconf.service)
        launch xfconfd "$xfconfd"
        wait_until "xfconfd" "$last_pid" bus_name_owned org.xfce.Xfconf
        launch xfce4-panel xfce4-panel
        wait_until "xfce4-panel StatusNotifierWatcher" "$last_pid" sni_host_registered
        ;;
    none) ;;
    *) usage ;;
    esac
}

# Environment values are single-quoted so that both bash and Python's shlex read them back.
write_env() {
    local name value
    for name in DISPLAY DBUS_SESSION_BUS_ADDRESS HOME XDG_CONFIG_HOME XDG_DATA_HOME \
        XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR PULSE_SERVER PULSE_RUNTIME_PATH \
        QT_QPA_PLATFORM RIG_DIR RIG_TRAY; do
        value=${!name}
        printf "export %s='%s'\n" "$name" "${value//\'/\'\\\'\'}"
    done >"$RIG_DIR/env"
}

start_window_manager() {
    case $1 in
    openbox) launch openbox openbox --sm-disable ;;
    # No compositing: Xvfb has no GL, and KWin's software path is slow on a loaded machine.
    kwin) KWIN_COMPOSE=N launch kwin kwin_x11 ;;
    esac
    wait_until "$1" "$last_pid" wm_running
}

start() {
    local tray=${2:-tint2} wm=${3:-openbox}
    [[ $tray =~ ^(tint2|xfce|trayer|none)$ ]] || usage
    [[ $wm =~ ^(openbox|kwin)$ ]] || usage
    mkdir -p "$1"
    RIG_DIR=$(cd "$1" && pwd -P)
    # Socket paths end up in D-Bus addresses, PulseAudio module arguments and server lists,
    # each with its own quoting; the longest, run/pulse/native, must fit in sun_path.
    [[ $RIG_DIR =~ ^[-A-Za-z0-9_./+@]+$ ]] ||
        die "$RIG_DIR: use only letters, digits and -_./+@ in DIR"
    ((${#RIG_DIR} + 17 < 108)) || die "$RIG_DIR is too long a path for the rig's sockets"
    [[ ! -e $RIG_DIR/pids ]] || die "$RIG_DIR already holds a rig"
    export RIG_DIR RIG_TRAY=$tray QT_QPA_PLATFORM=xcb
    export HOME=$RIG_DIR/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
    export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
    export XDG_RUNTIME_DIR=$RIG_DIR/run
    unset WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER DBUS_SESSION_BUS_PID PULSE_COOKIE
    mkdir -p "$RIG_DIR/logs" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    : >"$RIG_DIR/pids"
    # A failed start leaves nothing running behind it.
    trap 'stop "$RIG_DIR" >/dev/null 2>&1 || true' EXIT
    trap 'exit 1' INT TERM

    start_xvfb
    start_dbus
    start_window_manager "$wm"
    start_pulseaudio
    start_tray "$tray"

    write_env
    trap - EXIT
}

# Services the bus activated are not its children (it double-forks them), but they hold a
# connection to it.
bus_clients() {
    local address name
    address=$(head -n1 "$1/run/bus.address" 2>/dev/null) || return 0
    for name in $(dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.ListNames 2>/dev/null | sed -n 's/^ *string "\(:.*\)"$/\1/p'); do
        dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            sed -n 's/^ *uint32 //p'
    done
}

# Descendants are listed before anything is signalled: once a parent dies they move to init.
rig_processes() {
    local dir=$1 pid
    local -A seen=()
    local -a queue
    if [[ -f $dir/pids ]]; then
        mapfile -t queue < <(cat "$dir/pids"; bus_clients "$dir")
    else
        # The folder, its pids and its bus socket have gone: every process of the rig still
        # carries RIG_DIR.
        mapfile -t queue < <(cd /proc && printf '%s\n' [0-9]* | grep -vx "$$")
    fi
    while ((${#queue[@]})); do
        pid=${queue[0]}
        queue=("${queue[@]:1}")
        [[ $pid =~ ^[0-9]+$ && -z ${seen[$pid]:-} ]] || continue
        seen[$pid]=1
        if alive "$pid" && belongs_to_rig "$pid" "$dir"; then
            echo "$pid"
            mapfile -t -O "${#queue[@]}" queue < <(ps -o pid= --ppid "$pid" | tr -d ' ')
        fi
    done
}

stop() {
    local dir gone=
    dir=$(cd "$1" 2>/dev/null && pwd -P) || dir=${1%/}
    [[ ! -e $dir/stopped ]] || return 0
    if [[ ! -f $dir/pids ]]; then
        # Removed from under the rig by someone else's clean-up (and maybe made again by a
        # program writing into it), which leaves the whole desktop running: end it all the same,
        # and say so.
        gone=1
        unset RIG_DIR # a caller that sourced the rig's env: not this script's own helpers
    fi
    local -a pids
    mapfile -t pids < <(rig_processes "$dir")
    if ((${#pids[@]})); then
        kill -TERM "${pids[@]}" 2>/dev/null || true
        local pid deadline=$((SECONDS + 3))
        for pid in "${pids[@]}"; do
            while alive "$pid" && ((SECONDS < deadline)); do sleep 0.05; done
            if alive "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
        done
        deadline=$((SECONDS + 5))
        for pid in "${pids[@]}"; do
            while alive "$pid" && ((SECONDS < deadline)); do sleep 0.05; done
            if alive "$pid"; then echo "rig.sh: PID $pid survived SIGKILL" >&2; fi
        done
    fi
    if [[ -n $gone ]]; then
        ((${#pids[@]} == 0)) && return 0
        echo "rig.sh: $dir was removed while its rig ran; ended its ${#pids[@]} processes" >&2
        return 1
    fi
    touch "$dir/stopped"
}

case ${1:-} in
start)
    (($# >= 2 && $# <= 4)) || usage
    probe_python
    start "$2" "${3:-}" "${4:-}"
    ;;
stop)
    (($# == 2)) || usage
    stop "$2"
    ;;
*) usage ;;
esac
