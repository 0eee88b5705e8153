#!/usr/bin/env bash
# Starts the real executable in a real X server (Xvfb), waits for its window, presses Alt+Q
# and expects the application to end with exit status 0.
set -euo pipefail
app=$1
shot=${2:-}

fifo_dir=$(mktemp -d)
cleanup() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$fifo_dir"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the given descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo_dir/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$fifo_dir/display" ] && break
    sleep 0.05
done
export DISPLAY=:$(cat "$fifo_dir/display")
unset QT_QPA_PLATFORM

"$app" &
app_pid=$!
window=""
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --class athletedesk 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.05
done
if [ -z "$window" ]; then
    echo "the window did not appear" >&2
    exit 1
fi
sleep 0.3
[ -n "$shot" ] && command -v import >/dev/null && import -window root "$shot"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --window "$window" alt+q

for _ in $(seq 100); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        break
    fi
    sleep 0.05
done
if kill -0 "$app_pid" 2>/dev/null; then
    echo "the application did not end after Alt+Q" >&2
    exit 1
fi
set +e
wait "$app_pid"
status=$?
app_pid=""
set -e
echo "exit status $status"
exit "$status"
