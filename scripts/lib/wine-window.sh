# shellcheck shell=bash
# Sourced by the checks of the real Windows executable under wine: starts the desk on the X
# display in DISPLAY (no window manager: the X window is the client area, and focus follows
# the pointer), clicks its controls at their places in the window, reads texts back through
# the clipboard (Ctrl+A, Ctrl+C; a message box copies its title and text) and ends it.
# Needs WINEPREFIX and DISPLAY set, xdotool and xclip.

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "passed ($SECONDS s): $*"; }

# Places in the window, from the window description: left, top of each control's centre.
declare -A at=(
    [btnQuestion11]="116 170" [btnQuestion12]="116 226" [btnQuestion13]="116 282"
    [btnQuestion14]="116 338" [btnClose]="116 400"
    [edtFirstName]="554 84" [edtSurname]="554 116" [edtID]="554 146"
    [redOutput]="468 247" [redPurchases]="468 444"
)

desk_pid=""
desk_window=""
# start_desk <exe> <title> [VAR=value...]: starts it and waits for its window.
start_desk() {
    local exe=$1 title=$2
    shift 2
    env "$@" wine "$exe" >"$work/desk.log" 2>&1 &
    desk_pid=$!
    desk_window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1) || true
    if [ -z "$desk_window" ]; then
        fail "$exe: no window named \"$title\" appeared"
        return 1
    fi
    # The window is drawn once its first frame is on the screen.
    sleep 1
}

# The windows now shown with this title, other than the main window.
other_windows() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$desk_window" || true
}

window_origin() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$desk_window")"
    echo "$X $Y"
}

click() { # click <control>
    local x y left top
    read -r left top < <(window_origin)
    read -r x y <<<"${at[$1]}"
    xdotool mousemove $((left + x)) $((top + y)) sleep 0.1 click 1
    sleep 0.5
}

# Keys go to the window under the pointer.
keys_to() { # keys_to <window> <key>...
    local window=$1 X Y WIDTH HEIGHT SCREEN WINDOW
    shift
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 4)) sleep 0.1
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.3
    local key
    for key in "$@"; do
        if [[ $key == alt+* ]]; then
            # Alt held down as a person holds it, then the letter.
            xdotool keydown alt key "${key#alt+}" keyup alt
        else
            xdotool key "$key"
        fi
        sleep 0.2
    done
}

# A marker in the clipboard, served by xclip until a copy takes its place; what is read
# back as the marker means nothing was copied.
marker="(nothing copied)"
marker_pid=""
clear_clipboard() {
    end_marker
    printf '%s' "$marker" | xclip -i -quiet -selection clipboard >/dev/null 2>&1 &
    marker_pid=$!
    sleep 0.2
}
end_marker() {
    if [ -n "$marker_pid" ]; then
        kill "$marker_pid" 2>/dev/null || true
        wait "$marker_pid" 2>/dev/null || true
        marker_pid=""
    fi
}
clipboard() {
    local text
    text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r') || true
    end_marker
    [ "$text" == "$marker" ] || printf '%s\n' "$text"
}
# copy_from <window> <keys>: what those keys copy there.
copy_from() {
    clear_clipboard
    keys_to "$@"
    sleep 0.5
    clipboard
}

# The text a box holds, copied out of it.
read_box() { # read_box <control>
    click "$1"
    copy_from "$desk_window" ctrl+a ctrl+c
}

# gone <window>: waits until the window is closed.
gone() {
    local tries
    for tries in $(seq 50); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    return 1
}

# wait_window <title>: the id of a window with that title other than the main one.
wait_window() {
    local title=$1 window="" tries
    for tries in $(seq 100); do
        window=$(other_windows "$title" | head -n1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}

# Alt+Q on the main window; the desk must end with exit status 0.
quit_desk() {
    keys_to "$desk_window" alt+q
    local status=0 tries
    for tries in $(seq 100); do
        kill -0 "$desk_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$desk_pid" 2>/dev/null; then
        fail "Alt+Q did not end the desk"
        kill "$desk_pid" 2>/dev/null || true
        wait "$desk_pid" 2>/dev/null || true
        return 1
    fi
    wait "$desk_pid" || status=$?
    if [ "$status" -ne 0 ]; then
        fail "the desk ended with exit status $status after Alt+Q"
        return 1
    fi
    pass "Alt+Q ends the desk with exit status 0"
}

# expect <what> <expected text> <actual text>
expect() {
    if [ "$2" == "$3" ]; then
        pass "$1"
    else
        fail "$1: expected"
        printf '%s\n' "$2" | cat -A >&2
        echo "got" >&2
        printf '%s\n' "$3" | cat -A >&2
    fi
}
