#!/usr/bin/env bash
# The desk on the accessibility bus (tests/a11y/desk_on_the_bus.py says what is checked), in a
# session of its own: an Xvfb (-noreset), a private D-Bus session bus, the AT-SPI bus and
# registry, openbox. Ends with the listener's exit status; 1 when the session cannot start.
#   desk-on-the-bus.sh APP QT_VERSION [PYTHON]
set -euo pipefail
app=$1
qt_version=$2
python=${3:-/usr/bin/python3}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/lib/xvfb.sh
source "$here/../../scripts/lib/xvfb.sh"
# shellcheck source=scripts/lib/a11y-session.sh
source "$here/../../scripts/lib/a11y-session.sh"

work=$(mktemp -d)
cleanup() {
    stop_a11y_session
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_xvfb 1280x1024x24 || exit 1
start_a11y_session "$work" || exit 1
unset QT_QPA_PLATFORM
# The listener's own waits are shorter; this ends it should it hang all the same.
timeout --kill-after=5 150 "$python" "$here/desk_on_the_bus.py" "$app" "$qt_version"
