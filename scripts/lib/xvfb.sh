# shellcheck shell=bash
# Sourced by the scripts that need an X server of their own. start_xvfb [screen] starts Xvfb
# on a display it picks itself, exports DISPLAY and sets xvfb_pid; stop_xvfb ends it.
# -noreset: without it the server resets whenever its last client disconnects, dropping a
# client that is still connecting (a poll that connects and disconnects is such a client).

start_xvfb() {
    local screen=${1:-1024x768x24}
    xvfb_dir=$(mktemp -d)
    Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp \
        3>"$xvfb_dir/display" >"$xvfb_dir/log" 2>&1 &
    xvfb_pid=$!
    # Xvfb writes the display's number and a newline once it accepts clients.
    local number=""
    for _ in $(seq 200); do
        if read -r number <"$xvfb_dir/display" && [ -n "$number" ]; then
            export DISPLAY=:$number
            return 0
        fi
        number=""
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb reported no display within 10 s" >&2
    else
        local status=0
        wait "$xvfb_pid" || status=$?
        xvfb_pid=""
        echo "Xvfb ended with exit status $status without reporting a display" >&2
    fi
    sed 's/^/    Xvfb: /' "$xvfb_dir/log" >&2
    return 1
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
    [ -n "${xvfb_dir:-}" ] && rm -rf "$xvfb_dir"
    xvfb_dir=""
}
