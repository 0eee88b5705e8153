# shellcheck shell=bash
# Sourced by the scripts and tests that put the desk on the accessibility bus. With DISPLAY set
# (scripts/lib/xvfb.sh), start_a11y_session DIR starts a private D-Bus session bus, the AT-SPI
# bus (at-spi-bus-launcher, whose bus starts the registry when asked) and openbox, waiting for
# each with a time-out, and exports what a client needs. HOME and the XDG folders point into
# DIR, so that nothing started here writes into the user's home. stop_a11y_session ends them.
# Both return 1 with a message on standard error when something is missing or does not start.

a11y_session_pids=()

# Polls "$@" every 50 ms until it succeeds, for at most $1 seconds; 1 when it never did.
a11y_wait_for() {
    local seconds=$1
    shift
    local rounds=$((seconds * 20))
    for _ in $(seq "$rounds"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}

# The AT-SPI bus launcher: where Debian puts it, or on PATH.
a11y_bus_launcher() {
    local candidate
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$candidate" ] && {
            echo "$candidate"
            return 0
        }
    done
    command -v at-spi-bus-launcher
}

start_a11y_session() {
    local dir=$1
    local tool
    for tool in dbus-daemon dbus-send openbox xprop; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "a11y session: $tool is missing" >&2
            return 1
        fi
    done
    local launcher
    if ! launcher=$(a11y_bus_launcher); then
        echo "a11y session: at-spi-bus-launcher is missing (Debian package at-spi2-core)" >&2
        return 1
    fi
    if [ -z "${DISPLAY:-}" ]; then
        echo "a11y session: no DISPLAY" >&2
        return 1
    fi

    mkdir -p "$dir/home/.cache" "$dir/home/.config" "$dir/home/.local/share" "$dir/home/.local/state" "$dir/runtime"
    chmod 700 "$dir/runtime"
    export HOME=$dir/home
    export XDG_CACHE_HOME=$HOME/.cache XDG_CONFIG_HOME=$HOME/.config
    export XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state
    export XDG_RUNTIME_DIR=$dir/runtime
    # Settings in memory only: no dconf database is written.
    export GSETTINGS_BACKEND=memory
    unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY

    # The session bus writes its address once it accepts clients.
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/session-bus" \
        >"$dir/session-bus.log" 2>&1 &
    a11y_session_pids+=($!)
    if ! a11y_wait_for 10 grep -q . "$dir/session-bus"; then
        echo "a11y session: the D-Bus session bus reported no address within 10 s" >&2
        return 1
    fi
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/session-bus")
    export DBUS_SESSION_BUS_ADDRESS

    "$launcher" --launch-immediately >"$dir/at-spi-bus.log" 2>&1 &
    a11y_session_pids+=($!)
    if ! a11y_wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress; then
        echo "a11y session: the AT-SPI bus did not start within 10 s" >&2
        sed 's/^/    at-spi-bus-launcher: /' "$dir/at-spi-bus.log" >&2
        return 1
    fi

    openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    a11y_session_pids+=($!)
    # A window manager that runs says so on the root window.
    if ! a11y_wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
        echo "a11y session: openbox did not start within 10 s" >&2
        sed 's/^/    openbox: /' "$dir/openbox.log" >&2
        return 1
    fi
    return 0
}

# Ends what start_a11y_session started, the window manager first, the session bus last.
stop_a11y_session() {
    local index pid
    for ((index = ${#a11y_session_pids[@]} - 1; index >= 0; index--)); do
        pid=${a11y_session_pids[index]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    a11y_session_pids=()
}
