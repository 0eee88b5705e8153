# shellcheck shell=bash
# Sourced by the checks of the real Windows executable under wine. Starts the desk on the X
# display in DISPLAY (no window manager: the X window is the client area, and focus follows
# the pointer) and works it as a person does with the keyboard: Tab through the window's tab
# order to a control, Space on a button, Enter in a prompt, Alt+Q; texts are read back through
# the clipboard (Ctrl+A, Ctrl+C; a message box copies its title and text). The tab order and
# the controls' places come from the window description (ui/Question1Unit.ui).
# Needs WINEPREFIX, DISPLAY, work (a folder for its files) and source_dir set; xdotool, xclip,
# python3 and ImageMagick.

: "${work:?}" "${source_dir:?}"

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "passed ($SECONDS s): $*"; }

# ImageMagick's commands: one program (magick) from version 7 on, one each before.
im_command=()
if command -v magick >/dev/null 2>&1; then
    im_command=(magick)
fi
im() { "${im_command[@]}" "$@"; }

form=$source_dir/ui/Question1Unit.ui
mapfile -t tab_order < <(python3 "$source_dir/tests/windows/form.py" tabstops "$form")
# geometry <control>: its left, top, width and height in the window.
geometry() { python3 "$source_dir/tests/windows/form.py" geometry "$form" "$1"; }

desk_pid=""
desk_window=""
# Where the focus is, as an index into tab_order.
focus_at=0

# start_desk <exe> <title> [VAR=value...]: starts it and waits for its window; the focus
# starts in the first box of the tab order. Qt's GDI font engine under wine draws a line that
# holds a TAB without its bold (the Purchases box's rows); its FreeType engine draws the same
# fonts as Windows does.
start_desk() {
    local exe=$1 title=$2
    shift 2
    env WINEQT_QPA_PLATFORM=windows:fontengine=freetype "$@" wine "$exe" >"$work/desk.log" 2>&1 &
    desk_pid=$!
    desk_window=$(find_window "^$title\$")
    if [ -z "$desk_window" ]; then
        fail "$exe: no window named \"$title\" appeared"
        return 1
    fi
    # The window is drawn once its first frame is on the screen.
    sleep 1
    focus_at=0
}

# find_window <name pattern>: the first shown window whose name matches, looked for every 0.1 s
# for up to 60 s; empty when none appears. (xdotool's own --sync gives up when a window it
# looks at goes away meanwhile, as wine's short-lived ones do.)
find_window() {
    local window="" _
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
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

# keys_to <window> <key>...: the keys go to the window under the pointer.
keys_to() {
    local window=$1 X Y WIDTH HEIGHT SCREEN WINDOW
    shift
    eval "$(xdotool getwindowgeometry --shell "$window")"
    : "$HEIGHT" "$SCREEN" "$WINDOW"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 4)) sleep 0.1
    # Focus asked for again makes wine activate the window again, which now and then moves
    # Qt's focus back to the first box: only when the window does not have it.
    if [ "$(xdotool getwindowfocus 2>/dev/null)" != "$window" ]; then
        xdotool windowfocus --sync "$window" 2>/dev/null || true
    fi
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

# focus <control>: Tab, or Shift+Tab when that is shorter, until the focus is there.
focus() {
    local target count=${#tab_order[@]} i
    for i in "${!tab_order[@]}"; do
        [ "${tab_order[$i]}" == "$1" ] && target=$i
    done
    if [ -z "${target:-}" ]; then
        fail "the tab order has no $1"
        return 1
    fi
    local forward=$(((target - focus_at + count) % count))
    local keys=()
    if [ "$forward" -le $((count / 2)) ]; then
        for ((i = 0; i < forward; i++)); do keys+=(Tab); done
    else
        for ((i = 0; i < count - forward; i++)); do keys+=(shift+Tab); done
    fi
    [ ${#keys[@]} -eq 0 ] || keys_to "$desk_window" "${keys[@]}"
    focus_at=$target
}

# press <button>: Space on it, as on any focused button.
press() {
    focus "$1"
    keys_to "$desk_window" space
    sleep 0.5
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

# read_box <control>: the text the box holds, copied out of it, into box_text. (Not printed:
# in a command substitution the focus it moves would be forgotten.)
box_text=""
read_box() {
    focus "$1"
    # shellcheck disable=SC2034 # read by the checks that source this file
    box_text=$(copy_from "$desk_window" ctrl+a ctrl+c)
}

# type_into <edit> <text>: the edit's text typed over.
type_into() {
    focus "$1"
    keys_to "$desk_window" ctrl+a
    xdotool type --delay 50 "$2"
}

# snap <control> <file>: the control's pixels, at its place in the window description.
snap() {
    local left top x y width height
    read -r left top < <(window_origin)
    read -r x y width height < <(geometry "$1")
    im import -window root -crop "${width}x${height}+$((left + x))+$((top + y))" "$2"
}

# gone <window>: waits until the window is closed.
gone() {
    local _
    for _ in $(seq 50); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    return 1
}

# wait_window <title>: the id of a window with that title other than the main one.
wait_window() {
    local title=$1 window="" _
    for _ in $(seq 100); do
        window=$(other_windows "$title" | head -n1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}

# Enter on each prompt of the till, in its order, checking each prompt's title.
enter_on_prompts() {
    local caption window
    for caption in "Price per unit" "Quantity" "Amount Tendered"; do
        window=$(wait_window "$caption")
        if [ -z "$window" ]; then
            fail "no prompt titled \"$caption\""
            return 1
        fi
        keys_to "$window" Return
        sleep 0.5
    done
}

# process_ends <pid>: waits up to 10 s for the process to end; false when it runs on.
process_ends() {
    local _
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$1" 2>/dev/null
}

# desk_ended <pid>: waits up to 10 s for it; gives its exit status, or fails when it runs on.
desk_ended() {
    local pid=$1 status=0
    if ! process_ends "$pid"; then
        fail "Alt+Q did not end the desk"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return 1
    fi
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        fail "the desk ended with exit status $status after Alt+Q"
        [ -s "$work/desk.log" ] && tr -d '\r' <"$work/desk.log" | tail -n 20 >&2
        return 1
    fi
    pass "Alt+Q ends the desk with exit status 0"
}

# Alt+Q on the main window; the desk must end with exit status 0.
quit_desk() {
    keys_to "$desk_window" alt+q
    desk_ended "$desk_pid"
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
