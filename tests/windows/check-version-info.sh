#!/usr/bin/env bash
# The version information Explorer's Details tab shows for a Windows program of the desk, read
# back from the file (tests/windows/windows-files.py), against the names and version the build
# was given; for the desk's own executable also its application manifest.
#   check-version-info.sh <file.exe> <version> <athletedesk-version.h> program|installer
set -euo pipefail
file=$1
version=$2
header=$3
kind=$4
here=$(dirname "$0")
define() { sed -n "s/^#define $1 \"\\(.*\\)\"\$/\\1/p" "$header"; }
product=$(define ATHLETEDESK_PRODUCT_NAME)
vendor=$(define ATHLETEDESK_VENDOR)
copyright=$(define ATHLETEDESK_COPYRIGHT)

details=$(python3 "$here/windows-files.py" version "$file")
echo "Version information of $(basename "$file"):"
while IFS= read -r line; do echo "    $line"; done <<<"$details"
if [ "$kind" == program ]; then
    expected=("File description: $product" "Type: Application" "File version: $version.0"
        "Product name: $product" "Product version: $version" "Copyright: $copyright"
        "Original filename: athletedesk.exe" "CompanyName: $vendor" "FileVersion: $version"
        "Fixed product version: $version.0" "Translation: 0409 1200")
else
    expected=("File description: $product Setup" "File version: $version.0"
        "Product name: $product" "Product version: $version" "Copyright: $copyright"
        "CompanyName: $vendor" "FileVersion: $version")
fi
failures=0
for line in "${expected[@]}"; do
    if ! grep -qxF "$line" <<<"$details"; then
        echo "FAILED: $(basename "$file") has no \"$line\"" >&2
        failures=$((failures + 1))
    fi
done

if [ "$kind" == program ]; then
    manifest=$(python3 "$here/windows-files.py" manifest "$file")
    # Windows 10 and 11; per-monitor DPI awareness (v2); UTF-8 as the process code page; no
    # elevation.
    for pattern in 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' \
        '<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>' \
        '<activeCodePage[^>]*>UTF-8</activeCodePage>' 'level="asInvoker"'; do
        if ! grep -q -- "$pattern" <<<"$manifest"; then
            echo "FAILED: the manifest of $(basename "$file") has no $pattern" >&2
            failures=$((failures + 1))
        fi
    done
fi
if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "passed: $(basename "$file") carries the version information${manifest:+ and the manifest}"
