#!/usr/bin/env bash
# The Windows packages under wine: the NSIS installer installs silently (/S) under Program
# Files with a Start-menu shortcut and an entry in Add/Remove Programs; the installed desk
# starts and ends with Alt+Q; the silent uninstaller removes its files and its entry; the
# ZIP holds the same files.
#   installer-under-wine.sh <installer .exe> <.zip> <work folder> <source folder>
# Needs WINEPREFIX (with wine's 32-bit half: Debian's NSIS makes 32-bit installers) and
# DISPLAY set.
set -euo pipefail
installer=$1
zip=$2
work=$3
source_dir=$4
mkdir -p "$work"
source "$source_dir/scripts/lib/wine-window.sh"

drive_c=$WINEPREFIX/drive_c
target="$drive_c/Program Files/athletedesk"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/athletedesk/athletedesk.lnk"
# The installer is a 32-bit program: its registry writes land in the 32-bit view.
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\athletedesk'
entry() { wine reg query "$key" /reg:32 2>/dev/null | tr -d '\r'; }
has_entry() { wine reg query "$key" /reg:32 >/dev/null 2>&1; }

# A run before this one may have left an installation behind.
if [ -x "$target/Uninstall.exe" ]; then
    wine "$target/Uninstall.exe" /S || true
    sleep 3
fi
rm -rf "$target"

wine "$installer" /S
[ -f "$target/athletedesk.exe" ] && pass "the installer puts athletedesk.exe under Program Files" ||
    fail "no $target/athletedesk.exe after a silent install"
[ -f "$shortcut" ] && pass "a Start-menu shortcut" || fail "no Start-menu shortcut at $shortcut"
has_entry || fail "no uninstall entry under $key"
listing=$(entry)
uninstaller=$(sed -n 's/^ *UninstallString *REG_SZ *//p' <<<"$listing")
if grep -q 'DisplayName *REG_SZ *athletedesk' <<<"$listing" && [ -n "$uninstaller" ]; then
    pass "Add/Remove Programs lists athletedesk with its uninstaller"
else
    fail "no uninstall entry under $key: $listing"
fi

if start_desk "$target/athletedesk.exe" athletedesk LC_ALL=en_US.UTF-8; then
    pass "the installed desk starts"
    quit_desk || true
fi

# The ZIP: the installed files, without the uninstaller.
installed=$(cd "$target" && find . -type f ! -name Uninstall.exe | sed 's|^\./||' | sort)
zipped=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort)
expect "the ZIP holds the installed files" "$installed" "$zipped"

# The uninstaller copies itself away and returns at once; its copy removes the files, then
# the entry.
wine "$target/Uninstall.exe" /S
for tries in $(seq 60); do
    [ ! -e "$target" ] && ! has_entry && break
    sleep 0.5
done
[ ! -e "$target" ] && pass "the silent uninstall removes the files" ||
    fail "left behind: $(find "$target" | head -n 5 | tr '\n' ' ')"
[ ! -e "$shortcut" ] && pass "and the Start-menu shortcut" || fail "the shortcut is left"
! has_entry && pass "and its Add/Remove Programs entry" || fail "the uninstall entry is left"

if [ "$failures" -ne 0 ]; then
    echo "the Windows packages failed $failures check(s)" >&2
    exit 1
fi
echo "the Windows packages passed"
