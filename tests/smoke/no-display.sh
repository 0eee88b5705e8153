#!/usr/bin/env bash
# The real executable with no display to open: one line on standard error that says the desk
# needs one and how to get one, nothing on standard output, and exit status 1 (not Qt's
# abort). Once with DISPLAY and WAYLAND_DISPLAY unset, once with DISPLAY naming a display no
# X server holds.
set -euo pipefail
app=$1
failures=0

# expect_refusal <what> <reason> <env argument>...
expect_refusal() {
    local what=$1 reason=$2 status=0 out err
    shift 2
    out=$(mktemp)
    err=$(timeout 30 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$app" 2>&1 >"$out") ||
        status=$?
    local expected="athletedesk: the desk is a window and needs a display, but $reason; "
    expected+="start it in a desktop session or over ssh -X, or on a virtual X server: "
    expected+="Xvfb :1 -noreset -screen 0 1280x1024x24 -nolisten tcp & DISPLAY=:1 $app"
    if [ "$status" -ne 1 ] || [ "$err" != "$expected" ] || [ -s "$out" ]; then
        echo "FAILED ($what): exit status $status, standard error:" >&2
        printf '%s\n' "$err" | sed 's/^/    /' >&2
        echo "expected exit status 1 and:" >&2
        printf '    %s\n' "$expected" >&2
        [ -s "$out" ] && sed 's/^/    standard output: /' "$out" >&2
        failures=$((failures + 1))
    else
        echo "passed: $what"
    fi
    rm -f "$out"
}

expect_refusal "no DISPLAY" "neither DISPLAY nor WAYLAND_DISPLAY is set" -u DISPLAY

# A display number no X server holds: neither its socket nor its lock file exists.
number=900
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
done
expect_refusal "DISPLAY=:$number, no server" "the X display \":$number\" cannot be opened" \
    DISPLAY=":$number"
exit "$failures"
