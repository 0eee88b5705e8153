# shellcheck shell=bash
# Sourced by the checks under wine that need given Region settings (the Windows reader's
# table, the real window). Needs WINEPREFIX set.

# set_region <LC_ALL> [<sDecimal> <sThousand> <sCurrency> <iCurrency> <iNegCurr>]: wine takes
# its locale from LC_ALL and, when that changes, rewrites the user's Region settings
# (HKCU\Control Panel\International) with the locale's own values; the values given are then
# written over them through a .reg file in UTF-16, which carries every character whatever the
# shell's encoding. Run the program afterwards with the same LC_ALL.
set_region() {
    local locale=$1
    LC_ALL=$locale wine reg query 'HKCU\Control Panel\International' /v sDecimal >/dev/null
    [ $# -gt 1 ] || return 0
    local reg=$WINEPREFIX/drive_c/region.reg
    printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\International]\r\n"sDecimal"="%s"\r\n"sThousand"="%s"\r\n"sCurrency"="%s"\r\n"iCurrency"="%s"\r\n"iNegCurr"="%s"\r\n' \
        "${@:2}" | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
    LC_ALL=$locale wine regedit /S 'C:\region.reg'
    rm -f "$reg"
}
