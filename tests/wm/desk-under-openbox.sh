#!/usr/bin/env bash
# The real executable under a real window manager (openbox on Xvfb), watched from outside by
# wm_probe, which records where each frame is from the moment it is mapped (every move, and
# a sample every 10 ms). One check a run:
#   desk-under-openbox.sh <athletedesk> <wm_probe> placement
#       on 1280x1024, with the desk's processor kept busy: the desk and its three prompts are
#       centred on the work area and never move once mapped; a failed till run's error box is
#       transient for the desk, centred on it, and never moves.
#   desk-under-openbox.sh <athletedesk> <wm_probe> scaled <width>x<height> <scale>
#       at QT_SCALE_FACTOR <scale>: the desk and a prompt lie inside the work area, centred
#       on a side where they fit, against its left or top edge where they do not.
#   desk-under-openbox.sh <athletedesk> <wm_probe> type-ahead <click|prompt> <delay ms>
#       "5", Enter, three times, typed at once with xdotool (keys <delay> ms apart) together
#       with the Space on "Question 1.4" (click) or once the price prompt has appeared
#       (prompt): the till runs with price 5, quantity 5 and 5 tendered.
# Windows are waited for by polling with time limits; a failed check says what it saw.
set -euo pipefail
app=$1
probe=$2
check=$3
shift 3
# shellcheck source=scripts/lib/xvfb.sh disable=SC1091
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"

work=$(mktemp -d)
app_pid=""
wm_pid=""
probe_pid=""
busy_pid=""
cleanup() {
    local pid
    for pid in "$busy_pid" "$app_pid" "$probe_pid" "$wm_pid"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    if [ -s "$work/probe.log" ]; then
        sed 's/^/    probe: /' "$work/probe.log" >&2
    fi
    exit 1
}

# until_true <seconds> <command...>: runs the command every 20 ms until it succeeds.
until_true() {
    local limit=$1
    shift
    local tries=$((limit * 50))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.02
    done
}

# The windows shown with a title, found by the probe, which takes a window that goes away
# while it looks as gone (xdotool's search stops there with an X error).
shown() { "$probe" shown "$1"; }
gone() { ! "$probe" shown "$1" >/dev/null; }
wm_ready() {
    xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS &&
        xprop -root _NET_WORKAREA | grep -q =
}
# closed_once <title>: a frame of that title was mapped and has been unmapped since.
closed_once() {
    local frame
    frame=$(frame_of "$1" | cut -d' ' -f5) &&
        grep -q " unmap $frame\$" "$work/probe.log"
}
box_gone() { ! shown athletedesk | grep -qx "$1"; }
desk_has_focus() { [ "$(xdotool getwindowfocus)" -eq "$desk" ]; }

wait_shown() { until_true 20 shown "$1" || fail "no window titled \"$1\" appeared"; }
wait_gone() { until_true 20 gone "$1" || fail "the window titled \"$1\" did not close"; }

# frame_of <title> [client to leave out]: the frame of the last client mapped with this
# title, "x y width height frame client transient-for"; fails when there is none.
frame_of() {
    awk -v title="$1" -v other="${2:-}" '$2 == "map" && $4 != other {
        t = $10; for (i = 11; i <= NF; ++i) t = t " " $i
        if (t == title) line = $5 " " $6 " " $7 " " $8 " " $3 " " $4 " " $9 }
        END { if (line == "") exit 1; print line }' "$work/probe.log"
}

# check_no_moves [from line]: fails when a frame moved after it was mapped, as an event or
# between two samples, in the probe's record from that line on.
check_no_moves() {
    local moves
    moves=$(tail -n +"${1:-1}" "$work/probe.log" | grep ' move ' || true)
    if [ -n "$moves" ]; then
        fail "a frame moved after it was mapped: $(printf '%s\n' "$moves" | head -n 3)"
    fi
}

# The desk's frame where the operator moved it: its last move from line moved_from on.
frame_of_moved_desk() {
    tail -n +"$moved_from" "$work/probe.log" | awk -v client="$desk_client" '
        $2 == "move" && $4 == client { line = $5 " " $6 " " $7 " " $8 }
        END { if (line == "") exit 1; print line }'
}

# check_centred <what> <x y w h> <cx cy> <tolerance>: the rectangle's centre (doubled, to stay
# in whole numbers) lies within the tolerance of the given doubled centre.
check_centred() {
    local what=$1 x=$2 y=$3 w=$4 h=$5 cx=$6 cy=$7 tolerance=$8
    local dx=$((2 * x + w - cx)) dy=$((2 * y + h - cy))
    if [ "${dx#-}" -gt $((2 * tolerance)) ] || [ "${dy#-}" -gt $((2 * tolerance)) ]; then
        fail "$what at $x,$y ${w}x$h is not centred on $((cx / 2)),$((cy / 2))"
    fi
    echo "passed: $what at $x,$y ${w}x$h, centred"
}

# check_inside <what> <x y w h>: inside the work area; on a side where it is larger than the
# work area, against its left or top edge (within the device pixel a scale may round to).
check_inside() {
    local what=$1 x=$2 y=$3 w=$4 h=$5
    if [ "$w" -le "$aw" ]; then
        if [ "$x" -lt "$ax" ] || [ $((x + w)) -gt $((ax + aw)) ]; then
            fail "$what at $x,$y ${w}x$h is not inside the work area across"
        fi
    elif [ "$x" -lt "$ax" ] || [ "$x" -gt $((ax + 1)) ]; then
        fail "$what at $x,$y ${w}x$h, wider than the work area, is not at its left edge"
    fi
    if [ "$h" -le "$ah" ]; then
        if [ "$y" -lt "$ay" ] || [ $((y + h)) -gt $((ay + ah)) ]; then
            fail "$what at $x,$y ${w}x$h is not inside the work area down"
        fi
    elif [ "$y" -lt "$ay" ] || [ "$y" -gt $((ay + 1)) ]; then
        fail "$what at $x,$y ${w}x$h, taller than the work area, is not at its top edge"
    fi
    echo "passed: $what at $x,$y ${w}x$h, inside the work area ${aw}x$ah"
}

# start_desk <screen> [VAR=value...]: Xvfb, openbox, the probe and the desk, started by the
# command in the array launch (empty, or taskset and its arguments).
start_desk() {
    local screen=$1
    shift
    start_xvfb "${screen}x24" || exit 1
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
    mkdir -p "$work/xdg"
    # A settings folder of its own: openbox runs with its packaged settings and writes nothing
    # outside the scratch folder.
    XDG_CONFIG_HOME=$work/xdg XDG_CACHE_HOME=$work/xdg XDG_DATA_HOME=$work/xdg \
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    # Up once it has said what it supports and where its work area is.
    until_true 20 wm_ready || fail "openbox did not start"
    read -r ax ay aw ah < <("$probe" workarea)
    "$probe" watch >"$work/probe.log" &
    probe_pid=$!
    env "$@" "${launch[@]}" "$app" >"$work/desk.log" 2>&1 &
    app_pid=$!
    until_true 20 frame_of athletedesk || fail "the desk's window did not appear"
    read -r _ _ _ _ _ desk_client _ < <(frame_of athletedesk)
    desk=$((desk_client))
}

# Tab from the first input box to "Question 1.4".
to_question_14() {
    xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab
}

# The Purchases box's text, copied from it: Tab from "Question 1.4" to it, Ctrl+A, Ctrl+C.
purchases() {
    printf 'nothing copied' | xclip -i -selection clipboard
    xdotool key --delay 20 Tab Tab Tab ctrl+a ctrl+c
    local text=""
    for _ in $(seq 100); do
        text=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$text" != "nothing copied" ] && break
        sleep 0.05
    done
    printf '%s' "$text"
}

launch=()
case "$check" in
placement)
    # The desk's processor is kept busy by a process of the same priority, so that the desk
    # is slow to answer the window manager, as on a loaded machine.
    cpu=$(taskset -cp $$ | sed 's/.*: //; s/[,-].*//')
    taskset -c "$cpu" bash -c 'while :; do :; done' &
    busy_pid=$!
    launch=(taskset -c "$cpu")
    start_desk 1280x1024
    centre_x=$((2 * ax + aw))
    centre_y=$((2 * ay + ah))
    read -r x y w h _ < <(frame_of athletedesk)
    check_centred "the desk" "$x" "$y" "$w" "$h" "$centre_x" "$centre_y" 1
    sleep 0.3
    check_no_moves
    echo "passed: the desk did not move once mapped"
    # The operator moves the desk: the error box is centred on it, not on the screen.
    moved_from=$(($(wc -l <"$work/probe.log") + 1))
    timeout 10 xdotool windowmove --sync "$desk" 120 90 || fail "the desk could not be moved"
    until_true 20 frame_of_moved_desk || fail "the desk did not move"
    moved_until=$(($(wc -l <"$work/probe.log") + 1))
    read -r desk_x desk_y desk_w desk_h _ < <(frame_of_moved_desk)
    timeout 10 xdotool windowfocus --sync "$desk" 2>/dev/null || true
    to_question_14
    xdotool key space
    for caption in "Price per unit" "Quantity" "Amount Tendered"; do
        wait_shown "$caption"
        until_true 20 frame_of "$caption" || fail "the probe saw no frame for \"$caption\""
        read -r x y w h _ < <(frame_of "$caption")
        check_centred "the prompt \"$caption\"" "$x" "$y" "$w" "$h" "$centre_x" "$centre_y" 1
        sleep 0.2
        # Enter on the price and the amount, a bad quantity: the till fails there.
        if [ "$caption" = Quantity ]; then
            xdotool type --delay 20 1.5
        fi
        xdotool key Return
        wait_gone "$caption"
        [ "$caption" = Quantity ] && break
    done
    # The error box is titled "athletedesk", as the desk is.
    until_true 20 frame_of athletedesk "$desk_client" || fail "no error box appeared"
    read -r x y w h _ client transient < <(frame_of athletedesk "$desk_client")
    [ "$transient" = "$desk_client" ] ||
        fail "the error box ($client) is transient for $transient, not for the desk ($desk_client)"
    echo "passed: the error box is transient for the desk"
    check_centred "the error box" "$x" "$y" "$w" "$h" $((2 * desk_x + desk_w)) \
        $((2 * desk_y + desk_h)) 2
    sleep 0.3
    xdotool key Return
    until_true 20 box_gone "$((client))" || fail "the error box did not close"
    kill "$busy_pid"
    wait "$busy_pid" 2>/dev/null || true
    busy_pid=""
    sleep 0.2
    check_no_moves "$moved_until"
    echo "passed: no prompt or box moved once mapped ($(grep -c ' map ' "$work/probe.log") frames)"
    ;;
scaled)
    screen=$1
    scale=$2
    start_desk "$screen" QT_SCALE_FACTOR="$scale"
    read -r x y w h _ < <(frame_of athletedesk)
    check_inside "the desk at ${scale}x on $screen" "$x" "$y" "$w" "$h"
    timeout 10 xdotool windowfocus --sync "$desk" 2>/dev/null || true
    to_question_14
    xdotool key space
    wait_shown "Price per unit"
    until_true 20 frame_of "Price per unit" || fail "the probe saw no frame for the prompt"
    read -r x y w h _ < <(frame_of "Price per unit")
    check_inside "the price prompt at ${scale}x on $screen" "$x" "$y" "$w" "$h"
    check_centred "the price prompt at ${scale}x on $screen" "$x" "$y" "$w" "$h" \
        $((2 * ax + aw)) $((2 * ay + ah)) 2
    xdotool key Escape
    wait_gone "Price per unit"
    check_no_moves
    ;;
type-ahead)
    mode=$1
    delay=$2
    start_desk 1280x1024
    timeout 10 xdotool windowfocus --sync "$desk" 2>/dev/null || true
    to_question_14
    if [ "$mode" = click ]; then
        xdotool key space type --delay "$delay" $'5\r5\r5\r'
    else
        xdotool key space
        wait_shown "Price per unit"
        xdotool type --delay "$delay" $'5\r5\r5\r'
    fi
    # The run is over once the last prompt has appeared and closed.
    if ! until_true 30 closed_once "Amount Tendered"; then
        for caption in "Price per unit" Quantity "Amount Tendered"; do
            gone "$caption" || fail "the prompt \"$caption\" is still open"
        done
        fail "the prompt \"Amount Tendered\" never appeared; the Purchases box holds: $(purchases)"
    fi
    until_true 20 desk_has_focus || fail "the desk did not get the focus back"
    text=$(purchases)
    # Price 5, quantity 5: five rows, 21.00 due; 5 tendered: the change is 5 - 21.
    rows=$(printf '%s\n' "$text" | grep -c '^[0-9] *X *R 5\.00 = ' || true)
    if [ "$rows" -ne 5 ] || ! printf '%s\n' "$text" | grep -q $'^Change : \tR -16\\.00$'; then
        fail "typed at once ($mode, ${delay} ms apart): the Purchases box holds: $text"
    fi
    echo "passed: typed ahead ($mode, ${delay} ms apart): price 5, quantity 5, 5 tendered"
    ;;
*)
    echo "usage: $0 <athletedesk> <wm_probe> placement | scaled <WxH> <scale> | type-ahead <click|prompt> <ms>" >&2
    exit 2
    ;;
esac
