#!/usr/bin/env bash
# The Windows packages under wine, as a user meets them:
#   - a silent install (/S): the program under Program Files, signed; a Start-menu shortcut
#     (every shortcut made must lead to a file that exists); the entry in Add/Remove Programs;
#     no desktop shortcut unless chosen; the desk started through the Start-menu shortcut, a
#     till run on the prompts' defaults, Alt+Q with exit status 0; the ZIP holding the same
#     files; a silent uninstall that leaves nothing behind;
#   - an install through the installer's pages, by keys, with a picture of each page: the
#     licence terms, the desktop shortcut chosen, another folder typed (two levels that do not
#     exist yet), the desk started from the finish page; then the uninstaller's pages, after
#     which nothing is left: no file, no folder, no registry key (the 32-bit view included).
#   installer-under-wine.sh <installer .exe> <.zip> <work folder> <source folder>
#                           <CA certificates> <version>
# Needs WINEPREFIX (with wine's 32-bit half: Debian's NSIS makes 32-bit installers) and
# DISPLAY (an X server without a window manager) set.
set -euo pipefail
installer=$1
zip=$2
work=$3
source_dir=$4
trusted=$5
version=$6
mkdir -p "$work"
rm -rf "$work/pages"
mkdir -p "$work/pages"
# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/wine-window.sh
source "$source_dir/scripts/lib/wine-window.sh"
# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/wine-region.sh
source "$source_dir/scripts/lib/wine-region.sh"
here=$source_dir/tests/windows

product="Athletics Desk"
drive_c=$WINEPREFIX/drive_c
default_folder='C:\Program Files\Athletics Desk'
chosen_folder='C:\Desk Programs\Athletics Desk'
desktop=$drive_c/users/Public/Desktop
shortcut_name="$product.lnk"
# The installer writes the registry's 64-bit view; the 32-bit one must stay untouched.
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.vuzavuvaduz.AthleteDesk'
vendor_keys=('HKLM\Software\VU Zavuvaduz Urivarizaruzi' 'HKLM\Software\WOW6432Node\VU Zavuvaduz Urivarizaruzi')
unix_path() { wine winepath -u "$1" 2>/dev/null | tr -d '\r'; }
entry() { wine reg query "$key" /reg:64 2>/dev/null | tr -d '\r'; }
has_key() { wine reg query "$1" "${@:2}" >/dev/null 2>&1; }
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$(entry)"; }

# What the prefix holds that an install could leave behind: the files under C:\ (not the
# temporary ones: the user's %TEMP%, users/<name>/Temp in wine 8 and AppData/Local/Temp in
# wine 10, where the uninstaller's copy waits to be removed at the next start of Windows, and
# windows/temp) and the registry's keys under Software, both views of HKLM and HKCU, read from
# the prefix's registry files once wine has saved them.
user_temp=./$(realpath --relative-to="$drive_c" \
    "$(unix_path "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')")")
case $user_temp in
    ./users/?*/?*) ;;
    *) echo "The prefix's %TEMP% is not a user's folder: $user_temp" >&2; exit 1 ;;
esac
snapshot() {
    timeout 120 wineserver -w || fail "a program of the installation still runs"
    {
        (cd "$drive_c" && find . -path "$user_temp" -prune -o -path ./windows/temp -prune -o \
            -print)
        sed -n 's/^\[\(Software\\\\[^]]*\)\].*/HKLM \1/p' "$WINEPREFIX/system.reg"
        sed -n 's/^\[\(Software\\\\[^]]*\)\].*/HKCU \1/p' "$WINEPREFIX/user.reg"
    } | LC_ALL=C sort
}

# nothing_left <what>: the prefix as it was before the install.
nothing_left() {
    snapshot >"$work/after.txt"
    local left
    left=$(LC_ALL=C comm -13 "$work/before.txt" "$work/after.txt")
    local vendor
    for vendor in "${vendor_keys[@]}"; do
        if has_key "$vendor" /reg:64; then
            left+=$'\n'"$vendor"
        fi
    done
    if has_key "$key" /reg:64 || has_key "$key" /reg:32; then
        left+=$'\n'"$key"
    fi
    if [ -z "${left//$'\n'/}" ]; then
        pass "$1 leaves nothing behind: no file, folder or registry key"
    else
        fail "$1 leaves behind: $(head -n 10 <<<"$left" | paste -sd ' ')"
    fi
}

# check_shortcuts <folder>: every shortcut the installation made, wherever it lies under C:\,
# leads to the installed program.
check_shortcuts() {
    local folder=$1 link target found=0
    while IFS= read -r link; do
        found=$((found + 1))
        target=$(python3 "$here/windows-files.py" shortcut "$drive_c/$link")
        if [ "$target" == "$folder\\athletedesk.exe" ] && [ -f "$(unix_path "$target")" ]; then
            pass "the shortcut $link leads to $target"
        else
            fail "the shortcut $link leads to $target, not to the installed $folder\\athletedesk.exe"
        fi
    done < <(cd "$drive_c" && find . -name '*.lnk' | LC_ALL=C sort |
        LC_ALL=C comm -13 <(grep '\.lnk$' "$work/before.txt") - | sed 's|^\./||')
    [ "$found" -gt 0 ] || fail "the installation made no shortcut"
}

# A run before this one may have left an installation behind; older installers also left
# an empty vendor key, which is taken away here so that the checks see this installer's.
if uninstaller=$(value UninstallString) && [ -n "$uninstaller" ]; then
    wine "${uninstaller//\"/}" /S || true
    sleep 3
fi
for vendor in "${vendor_keys[@]}"; do
    wine reg delete "$vendor" /f /reg:64 >/dev/null 2>&1 || true
done
rm -rf "$(unix_path "$default_folder")" "$(unix_path 'C:\Desk Programs')"
snapshot >"$work/before.txt"

# installed_into HOW FOLDER: checks that the install HOW put athletedesk.exe into FOLDER, as
# the uninstall entry says, and sets folder to where it went (FOLDER when the entry is wrong).
installed_into() {
    local how=$1 expected=$2
    folder=$(value InstallLocation)
    if [ "$folder" == "$expected" ] && [ -f "$(unix_path "$folder")/athletedesk.exe" ]; then
        pass "the $how puts athletedesk.exe into $folder"
    else
        fail "the $how: no athletedesk.exe in $expected (the entry says \"$folder\")"
        folder=$expected
    fi
}

# --- A silent install.
wine "$installer" /S
installed_into "silent install" "$default_folder"
installed=$(unix_path "$folder")
if [ "$(value DisplayName)" == "$product" ] && [ "$(value DisplayVersion)" == "$version" ] &&
    [ "$(value Publisher)" == "VU Zavuvaduz Urivarizaruzi" ] &&
    [ "$(value UninstallString)" == "\"$folder\\Uninstall.exe\"" ]; then
    pass "Add/Remove Programs lists \"$product\" $version by its publisher, with its uninstaller"
else
    fail "the Add/Remove Programs entry: $(entry | paste -sd ' ')"
fi
if has_key "$key" /reg:32; then
    fail "the installer wrote its entry into the registry's 32-bit view"
fi
check_shortcuts "$folder"
if [ -e "$desktop/$shortcut_name" ]; then
    fail "a desktop shortcut that was not asked for"
else
    pass "no desktop shortcut unless chosen"
fi
"$here/check-signature.sh" "$installed/athletedesk.exe" "$trusted" "$work" || fail "the installed program's signature"
"$here/check-signature.sh" "$installed/Uninstall.exe" "$trusted" "$work" || fail "the uninstaller's signature"

# The desk started as a user starts it, from the Start menu: wine's start opens the shortcut
# as Explorer does and, with /wait, ends with the program's exit status.
set_region en_US.UTF-8 . , R 2 12
menu_shortcut="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$shortcut_name"
LC_ALL=en_US.UTF-8 wine start /wait "$menu_shortcut" \
    >"$work/desk.log" 2>&1 &
desk_pid=$!
desk_window=$(find_window '^athletedesk$')
if [ -n "$desk_window" ]; then
    sleep 1
    focus_at=0
    pass "the Start-menu shortcut starts the desk"
    default_run=$(sed -n 's/^    "\(.*\)",$/\1/p' "$source_dir/tests/DefaultTillRun.h" |
        while IFS= read -r line; do printf '%b\n' "$line"; done)
    press btnQuestion14
    enter_on_prompts
    read_box redPurchases
    expect "a till run on the prompts' defaults in the installed desk" "$default_run" \
        "$box_text"
    if kill -0 "$desk_pid" 2>/dev/null; then
        quit_desk
    else
        # Wine 10's start returns at once from a shortcut, with a status that is not the
        # desk's; the desk's own process, named by its window, is waited for instead.
        wait "$desk_pid" || true
        desk_process=$(xdotool getwindowpid "$desk_window")
        keys_to "$desk_window" alt+q
        if process_ends "$desk_process"; then
            pass "Alt+Q ends the desk started through the shortcut (wine's start gives no exit status)"
        else
            fail "Alt+Q did not end the desk started through the shortcut"
        fi
    fi
else
    fail "the Start-menu shortcut started no desk: $(tr -d '\r' <"$work/desk.log")"
fi

# The ZIP: the installed files, without the uninstaller.
files=$(cd "$installed" && find . -type f ! -name Uninstall.exe | sed 's|^\./||' | LC_ALL=C sort)
zipped=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort)
expect "the ZIP holds the installed files" "$files" "$zipped"

# The uninstaller copies itself away and returns at once; its copy removes the files, then
# the entry. Every program started from the installation has ended before.
wineserver -w
wine "$installed/Uninstall.exe" /S
for _ in $(seq 60); do
    [ ! -e "$installed" ] && ! has_key "$key" /reg:64 && break
    sleep 0.5
done
nothing_left "the silent uninstall"

# --- Through the pages, by keys. Without a window manager focus follows the pointer; each
# page is pictured once it has been drawn and stays the same.
page=0
setup_window=""
# show_page <name>: waits for the page after the last one, until its picture stays the same
# for half a second, and keeps that picture.
show_page() {
    page=$((page + 1))
    local picture previous changed="" _
    picture=$work/pages/$(printf '%02d' "$page")-$1.png
    previous=$(find "$work/pages" -name "$(printf '%02d' $((page - 1)))-*.png" | head -n1)
    for _ in $(seq 40); do
        sleep 0.5
        # ImageMagick's import asks for a click when the window is gone: it is looked for first.
        xdotool getwindowname "$setup_window" >/dev/null 2>&1 || break
        timeout 10 "${im_command[@]}" import -window "$setup_window" "$work/page.png" 2>/dev/null || continue
        # A window being drawn anew is black for a moment.
        [ "$(im convert "$work/page.png" -format '%[fx:mean>0.05]' info:)" == 1 ] || continue
        if [ -n "$changed" ] &&
            [ "$(im compare -metric AE "$picture" "$work/page.png" null: 2>&1 || true)" == 0 ]; then
            echo "page $page: $1 ($picture)"
            return 0
        fi
        if [ -z "$previous" ] ||
            [ "$(im compare -metric AE "$previous" "$work/page.png" null: 2>&1 || true)" != 0 ]; then
            changed=yes
            mv "$work/page.png" "$picture"
        fi
    done
    fail "the page \"$1\" did not appear"
    return 1
}

wine "$installer" >"$work/setup.log" 2>&1 &
setup_pid=$!
setup_window=$(find_window "^$product Setup")
if [ -z "$setup_window" ]; then
    fail "the installer shows no window"
else
    show_page welcome && keys_to "$setup_window" Return
    show_page licence && keys_to "$setup_window" Return
    # The components: the program, always; the desktop shortcut below it, chosen with Space.
    show_page components && keys_to "$setup_window" Down space
    show_page components-desktop-shortcut && keys_to "$setup_window" Return
    # The folder's box has the focus, its text selected: typed over.
    show_page folder && xdotool type --delay 30 "$chosen_folder"
    show_page folder-typed && keys_to "$setup_window" Return
    show_page installed && keys_to "$setup_window" Return
    # The finish page offers to start the desk, ticked; Enter is Finish.
    show_page finish && keys_to "$setup_window" Return
    wait "$setup_pid" || fail "the installer ended with exit status $?"
    desk_window=$(find_window '^athletedesk$')
    if [ -n "$desk_window" ]; then
        pass "the finish page starts the desk"
        sleep 1
        keys_to "$desk_window" alt+q
        gone "$desk_window" || fail "Alt+Q did not close the desk started by the installer"
    else
        fail "the finish page started no desk"
    fi
    installed_into "install through the pages" "$chosen_folder"
    if [ -e "$desktop/$shortcut_name" ]; then
        pass "the desktop shortcut, as chosen"
    else
        fail "no desktop shortcut, though it was chosen"
    fi
    check_shortcuts "$folder"

    wine "$folder\\Uninstall.exe" >"$work/uninstall.log" 2>&1 &
    setup_window=$(find_window "^$product Uninstall")
    if [ -z "$setup_window" ]; then
        fail "the uninstaller shows no window"
    else
        show_page uninstall-confirm && keys_to "$setup_window" Return
        show_page uninstalled && keys_to "$setup_window" Return
        show_page uninstall-finish && keys_to "$setup_window" Return
        gone "$setup_window" || fail "the uninstaller's window stays"
        for _ in $(seq 60); do
            [ ! -e "$(unix_path "$folder")" ] && ! has_key "$key" /reg:64 && break
            sleep 0.5
        done
        nothing_left "the uninstall through its pages"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "the Windows packages failed $failures check(s)" >&2
    exit 1
fi
echo "the Windows packages passed; the pictures of the pages are in $work/pages"
