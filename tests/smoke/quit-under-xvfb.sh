#!/usr/bin/env bash
# Starts the real executable in a real X server (Xvfb), waits for its window, presses Alt+Q
# and expects the application to end with exit status 0. A second argument names a PNG file
# to take a screenshot into once the window shows. --mapped FILE and --unmapped FILE (each
# may be given more than once) check that the application has, or has not, FILE mapped once
# its window shows (a library or locale data it loaded).
#   quit-under-xvfb.sh [--mapped FILE]... [--unmapped FILE]... APP [SHOT]
set -euo pipefail
mapped=() unmapped=()
while [ $# -gt 0 ]; do
    case "$1" in
    --mapped) mapped+=("$2") ;;
    --unmapped) unmapped+=("$2") ;;
    *) break ;;
    esac
    shift 2
done
app=$1
shot=${2:-}
# shellcheck source=scripts/lib/xvfb.sh
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"

# shellcheck disable=SC2317 # run by the trap
cleanup() {
    if [ -n "${app_pid:-}" ]; then
        kill "$app_pid" 2>/dev/null || true
    fi
    stop_xvfb
}
trap cleanup EXIT

start_xvfb 1024x768x24 || exit 1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Collects the ended application's exit status into app_status; it is then no longer polled.
collect_app_status() {
    app_status=0
    wait "$app_pid" || app_status=$?
    app_pid=""
}

"$app" &
app_pid=$!
window=""
for _ in $(seq 400); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        collect_app_status
        echo "the application ended before its window appeared, exit status $app_status" >&2
        exit 1
    fi
    window=$(xdotool search --onlyvisible --class athletedesk 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.05
done
if [ -z "$window" ]; then
    echo "the window did not appear within 20 s on $DISPLAY" >&2
    exit 1
fi
sleep 0.3
maps=$(cat "/proc/$app_pid/maps")
for file in "${mapped[@]}"; do
    if ! grep -qF " $file" <<<"$maps"; then
        echo "the application has not loaded $file" >&2
        exit 1
    fi
done
for file in "${unmapped[@]}"; do
    if grep -qF " $file" <<<"$maps"; then
        echo "the application has loaded $file" >&2
        exit 1
    fi
done
if [ -n "$shot" ] && command -v import >/dev/null; then
    import -window root "$shot"
fi
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --window "$window" alt+q

for _ in $(seq 200); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$app_pid" 2>/dev/null; then
    echo "the application did not end within 10 s of Alt+Q" >&2
    exit 1
fi
collect_app_status
echo "exit status $app_status"
exit "$app_status"
