#!/usr/bin/env bash
# The real Windows executable in a real wine window, worked by keys: it starts with its
# window and the focus in the first name box; each question button does what it does on Linux
# (the boxes' texts read back); a bad ID gives the error box titled after the application with
# the message and its full stop; a copy named AthleteDesk.EXE is titled "Athletedesk"; Alt+Q
# ends it with exit status 0; German Region settings give "18,50 €" rows. Leaves a picture of
# the window after a till run and a name tag.
#   desk-under-wine.sh <athletedesk.exe> <work folder> <source folder>
# Needs WINEPREFIX and DISPLAY (an X server without a window manager) set.
set -euo pipefail
exe=$1
work=$2
source_dir=$3
mkdir -p "$work"
# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/wine-window.sh
source "$source_dir/scripts/lib/wine-window.sh"
# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/wine-region.sh
source "$source_dir/scripts/lib/wine-region.sh"

# The default till run, line for line, as the window tests know it.
default_run=$(sed -n 's/^    "\(.*\)",$/\1/p' "$source_dir/tests/DefaultTillRun.h" | while IFS= read -r line; do
    printf '%b\n' "$line"
done)
name_tag=$'Athlete:\tQWELO EP.\n\tFemale'

# check_error_box <what> <title> <message>: an error box of that title opens, holding the
# message and OK, and Enter closes it; fails (and returns 1) otherwise.
check_error_box() {
    local what=$1 title=$2 message=$3 box
    box=$(wait_window "$title")
    if [ -z "$box" ]; then
        fail "$what: no error box titled \"$title\""
        return 1
    fi
    # A Windows message box copies its title, its text and its buttons between rules.
    expect "$what" "$title|$message|OK" \
        "$(copy_from "$box" ctrl+c | sed 's/ *$//' | grep -v '^-*$' | paste -sd '|')"
    keys_to "$box" Return
    gone "$box" || fail "$what: Enter did not close the error box"
}

# --- The desk as it is built, with the rand's Region settings.
english=en_US.UTF-8
set_region $english . , R 2 12
start_desk "$exe" athletedesk LC_ALL=$english
pass "the window appears, titled \"athletedesk\""
expect "the focus starts in the first name box" "Ezivo Pamura " \
    "$(copy_from "$desk_window" ctrl+a ctrl+c)"

snap lblHeading "$work/before.png"
press btnQuestion11
snap lblHeading "$work/after.png"
press btnQuestion11
snap lblHeading "$work/again.png"
before_width=$(im convert "$work/before.png" -trim -format '%w' info:)
after_width=$(im convert "$work/after.png" -trim -format '%w' info:)
changed=$(im compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
unchanged=$(im compare -metric AE "$work/after.png" "$work/again.png" null: 2>&1 || true)
if [ "$changed" != 0 ] && [ "$unchanged" == 0 ] && [ "$after_width" -gt "$before_width" ]; then
    pass "Question 1.1 writes the longer championship name into the heading, once"
else
    fail "Question 1.1: heading pixels changed $changed, then $unchanged; width $before_width to $after_width"
fi

press btnQuestion13
age_group=$'\nAge group: u/15'
read_box redOutput
expect "Question 1.3 before any name tag: an empty line and the age group" "$age_group" \
    "$box_text"
press btnQuestion12
read_box redOutput
expect "Question 1.2 appends the name tag" "$age_group"$'\n'"$name_tag" "$box_text"
press btnQuestion12
read_box redOutput
expect "Question 1.2 twice: two name tags appended" "$age_group"$'\n'"$name_tag"$'\n'"$name_tag" \
    "$box_text"
press btnQuestion13
read_box redOutput
expect "Question 1.3 rewrites the box with the name tag and the age group" \
    "$name_tag"$'\nAge group: u/15' "$box_text"

press btnQuestion14
enter_on_prompts
read_box redOutput
expect "Question 1.4 empties the Name Tag box" "" "$box_text"
if [ -n "$(other_windows athletedesk)" ]; then
    fail "an error box is open after the till run"
fi
# The picture: the till run and a name tag, before the reading below selects the text.
press btnQuestion12
sleep 1
im import -window "$desk_window" "$work/screenshot-windows.png"
read_box redPurchases
expect "Question 1.4 with Enter on the defaults writes the till run" "$default_run" \
    "$box_text"

# A bad ID: the error box, its title, its message with the full stop; the desk carries on.
type_into edtID "9904120.56081"
press btnQuestion12
if check_error_box "the error box's title and message" athletedesk \
    "'0.56' is not a valid integer value."; then
    read_box redOutput
    expect "the Name Tag box is left as it was" "$name_tag" "$box_text"
fi
quit_desk

# --- A copy named AthleteDesk.EXE: the title comes from the executable's file name.
mkdir -p "$work/copy"
cp "$exe" "$work/copy/AthleteDesk.EXE"
if start_desk "$work/copy/AthleteDesk.EXE" Athletedesk LC_ALL=$english; then
    pass "a copy named AthleteDesk.EXE is titled \"Athletedesk\""
    type_into edtID "9.0412"
    press btnQuestion13
    check_error_box "the copy's error box" Athletedesk "'9.' is not a valid integer value." || true
    quit_desk
fi

# --- The user's Region settings: German, set after LC_ALL has picked wine's locale.
german=de_DE.UTF-8
set_region $german , . € 3 8
start_desk "$exe" athletedesk LC_ALL=$german
press btnQuestion14
enter_on_prompts
german_run=$(sed -E 's/R ([0-9]+)\.([0-9]{2})/\1,\2 €/g' <<<"$default_run")
read_box redPurchases
expect "German Region settings: Enter on the three defaults writes 18,50 € rows and the change" \
    "$german_run" "$box_text"
if [ -z "$(other_windows athletedesk)" ]; then
    pass "no error box"
else
    fail "an error box opened"
fi
quit_desk

if [ "$failures" -ne 0 ]; then
    echo "the desk under wine failed $failures check(s)" >&2
    exit 1
fi
echo "the desk under wine passed"
