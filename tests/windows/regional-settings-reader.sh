#!/usr/bin/env bash
# The Windows reader of the regional settings against the user's own Region settings in wine's
# registry, a table of cases: for each, wine's locale and the values in
# HKCU\Control Panel\International are set, then the probe prints what the reader returns
# (the texts as the hex of their UTF-8 bytes), and each expected field must be among its lines.
# A CTest test (RUN_SERIAL: it changes the prefix's Region settings).
#   regional-settings-reader.sh <regional_settings_probe.exe> <source folder>
# Needs WINEPREFIX set and wine on the PATH.
set -euo pipefail
probe=$1
source_dir=$2
# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/wine-region.sh
source "$source_dir/scripts/lib/wine-region.sh"

failures=0
# check <case> <LC_ALL> <values for set_region, or none> <expected fields>
check() {
    local name=$1 locale=$2 values=$3 expected=$4
    if [ "$values" == none ]; then
        set_region "$locale"
    else
        local fields
        read -r -a fields <<<"$values"
        set_region "$locale" "${fields[@]//_/}"
    fi
    local actual line
    actual=$(LC_ALL=$locale wine "$probe" | tr -d '\r')
    for line in $expected; do
        if ! grep -qx "$line" <<<"$actual"; then
            echo "FAILED: $name: expected $line, got: $(paste -sd ' ' <<<"$actual")" >&2
            failures=$((failures + 1))
            return
        fi
    done
    echo "passed: $name"
}

# Values: decimal, thousands, currency symbol, positive pattern, negative pattern; "_" is an
# empty value.
check "the locale's own values (de_DE)" de_DE.UTF-8 none "decimal=2C symbol=E282AC"
check "overrides read back" de_DE.UTF-8 ". ' R 2 12" \
    "decimal=2E thousand=27 symbol=52 positive=2 negative=12"
check "several-byte values: euro, no-break space, Arabic decimal sign" en_ZA.UTF-8 \
    $'\xd9\xab \xc2\xa0 \xe2\x82\xac 3 8' \
    "decimal=D9AB thousand=C2A0 symbol=E282AC positive=3 negative=8"
check "a thousands separator equal to the decimal one" en_ZA.UTF-8 ", , R 0 1" \
    "decimal=2C thousand=2E symbol=52 positive=0 negative=1"
check "no thousands separator" en_ZA.UTF-8 ". _ R 0 1" "decimal=2E thousand=2C"
check "no currency symbol: the rand, separators kept" fr_FR.UTF-8 $', \xe2\x80\xaf _ 3 8' \
    "decimal=2C thousand=E280AF symbol=52 positive=2 negative=12"
check "patterns outside the tables" fr_FR.UTF-8 $', . \xe2\x82\xac 4 16' \
    "symbol=E282AC positive=2 negative=12"

if [ "$failures" -ne 0 ]; then
    echo "the Windows reader failed $failures case(s)" >&2
    exit 1
fi
echo "7 passed, 0 failed"
