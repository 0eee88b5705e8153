#!/usr/bin/env bash
# Starts the real executable in environments that name no locale for the character type, as
# a minimal system has them, and in one that does: without one the desk takes C.UTF-8 for
# its character type (its data mapped once the window shows) and Qt says nothing about the
# encoding; the categories the user set (LC_NUMERIC here) and a locale the user named (LANG)
# are kept. (The regional settings' reader maps the numbers' own character type for a moment,
# to read their texts in their character set.) Locales come from a LOCPATH of this test's own, so that each one's files are known.
# A locale the user named that the system lacks is told in one line on standard error, the
# program's name first, and nothing of it on standard output.
set -euo pipefail
app=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

locales=$work/locales
mkdir -p "$locales"
cp -r /usr/lib/locale/C.utf8 "$locales/"
localedef -i en_ZA -f UTF-8 "$locales/en_ZA.UTF-8" 2>/dev/null ||
    { echo "localedef cannot make en_ZA.UTF-8" >&2; exit 1; }
utf8=$locales/C.utf8/LC_CTYPE
user=$locales/en_ZA.UTF-8

# The sanitizers' settings, when a sanitized build is checked.
sanitizers=()
for name_value in "ASAN_OPTIONS=${ASAN_OPTIONS:-}" "LSAN_OPTIONS=${LSAN_OPTIONS:-}" \
    "UBSAN_OPTIONS=${UBSAN_OPTIONS:-}"; do
    [ -n "${name_value#*=}" ] && sanitizers+=("$name_value")
done

failures=0
# check NAME CHECKS... -- ENVIRONMENT...: the desk started with only ENVIRONMENT (and what
# X and the search paths need), CHECKS given to quit-under-xvfb.sh.
check() {
    local name=$1
    shift
    local checks=()
    while [ "$1" != "--" ]; do
        checks+=("$1")
        shift
    done
    shift
    if ! env -i PATH="$PATH" HOME="$work" LOCPATH="$locales" "${sanitizers[@]}" "$@" \
        "$here/quit-under-xvfb.sh" "${checks[@]}" "$app" >"$work/out" 2>"$work/err"; then
        echo "FAILED: $name:" >&2
        sed 's/^/    /' "$work/err" >&2
        failures=$((failures + 1))
        return
    fi
    if grep -q 'which is not UTF-8' "$work/err"; then
        echo "FAILED: $name: Qt warns about the encoding:" >&2
        sed 's/^/    /' "$work/err" >&2
        failures=$((failures + 1))
        return
    fi
    echo "passed: $name"
}

check "no locale variable: C.UTF-8 for the character type" --mapped "$utf8" --
check "empty locale variables count as none" --mapped "$utf8" -- LANG= LC_ALL= LC_CTYPE=
check "LC_NUMERIC set alone: C.UTF-8 beside it, the user's numbers kept" \
    --mapped "$utf8" --mapped "$user/LC_NUMERIC" -- LC_NUMERIC=en_ZA.UTF-8
check "LANG set: the user's locale, not C.UTF-8" \
    --mapped "$user/LC_CTYPE" --mapped "$user/LC_MONETARY" --unmapped "$utf8" -- LANG=en_ZA.UTF-8

# notice NAME LINE -- ENVIRONMENT...: the desk started as check() starts it writes LINE once on
# standard error and says nothing of the locale on standard output. (Qt's own messages may
# come beside it.)
notice() {
    local name=$1 line=$2
    shift 3
    if ! env -i PATH="$PATH" HOME="$work" LOCPATH="$locales" "${sanitizers[@]}" "$@" \
        "$here/quit-under-xvfb.sh" "$app" >"$work/out" 2>"$work/err"; then
        echo "FAILED: $name:" >&2
        sed 's/^/    /' "$work/err" >&2
        failures=$((failures + 1))
        return
    fi
    if [ "$(grep -cxF "$line" "$work/err")" -ne 1 ] || grep -q 'locale' "$work/out"; then
        echo "FAILED: $name: expected on standard error once, and not on standard output:" >&2
        echo "    $line" >&2
        sed 's/^/    standard error: /' "$work/err" >&2
        sed 's/^/    standard output: /' "$work/out" >&2
        failures=$((failures + 1))
        return
    fi
    echo "passed: $name"
}

notice "LC_MONETARY names a locale the system lacks, beside LANG: one line on standard error" \
    "athletedesk: cannot set the locale \"xx_YY.UTF-8\" (LC_MONETARY); numbers and money follow \"C\" instead" \
    -- LANG=en_ZA.UTF-8 LC_MONETARY=xx_YY.UTF-8
[ "$failures" -eq 0 ]
