#!/usr/bin/env bash
# A Windows program's Authenticode signature: osslsigncode verifies it against the given CA
# certificates and names the signer; a copy with one byte changed in its middle must fail.
#   check-signature.sh <file.exe> <CA certificates (PEM)> <work folder>
set -euo pipefail
file=$1
ca=$2
work=$3
mkdir -p "$work"
name=$(basename "$file")

if ! report=$(osslsigncode verify -CAfile "$ca" -in "$file" 2>&1); then
    printf '%s\n' "$report" >&2
    echo "FAILED: the signature of $name does not verify" >&2
    exit 1
fi
grep -q '^Signature verification: ok' <<<"$report" || {
    printf '%s\n' "$report" >&2
    echo "FAILED: osslsigncode does not say the signature of $name is good" >&2
    exit 1
}
signer=$(sed -n '/Signer.s certificate/,/Subject/s/^[[:space:]]*Subject: //p' <<<"$report" | head -n1)
echo "passed: $name is signed by $signer: $(grep -m1 '^Signature verification' <<<"$report")"

tampered=$work/tampered-$name
cp "$file" "$tampered"
size=$(stat -c %s "$tampered")
middle=$((size / 2))
byte=$(od -An -tu1 -j "$middle" -N1 "$tampered" | tr -d ' ')
printf '%b' "$(printf '\\0%03o' $(((byte + 1) % 256)))" |
    dd of="$tampered" bs=1 seek="$middle" count=1 conv=notrunc status=none
if tampered_report=$(osslsigncode verify -CAfile "$ca" -in "$tampered" 2>&1); then
    printf '%s\n' "$tampered_report" >&2
    echo "FAILED: a copy of $name with byte $middle changed still verifies" >&2
    exit 1
fi
echo "passed: a copy of $name with byte $middle changed fails: $(grep -m1 -i -E 'mismatch|failed' <<<"$tampered_report")"
rm -f "$tampered"
