#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian and what it installs, unpacks it into a
# scratch root and starts the installed program under Xvfb.
set -euo pipefail
build_dir=$1
source_dir=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
case "$depends" in
    *libqt6widgets6*) ;;
    *) echo "the package does not depend on Qt's widgets library" >&2; exit 1 ;;
esac

# The font that draws the mark an error message shows for a quoted NUL.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "recommends: $recommends"
case "$recommends" in
    *fonts-symbola*) ;;
    *) echo "the package does not recommend the font that draws the NUL mark" >&2; exit 1 ;;
esac

maintainer=$(dpkg-deb -f "$deb" Maintainer)
echo "maintainer: $maintainer"
case "$maintainer" in
    *"<"*@*">") ;;
    *) echo "the maintainer has no e-mail address" >&2; exit 1 ;;
esac

# Debian's package checker: no error and no warning; the informational tags are shown.
lintian --fail-on error,warning --display-info --pedantic "$deb" 2> >(grep -v 'root privileges' >&2) ||
    { echo "lintian finds faults in the package" >&2; exit 1; }

root=$work/root
dpkg-deb -x "$deb" "$root"
id=org.vuzavuvaduz.AthleteDesk
for file in usr/bin/athletedesk \
            usr/share/applications/$id.desktop \
            usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/48x48/apps/$id.png \
            usr/share/icons/hicolor/256x256/apps/$id.png \
            usr/share/icons/hicolor/scalable/apps/$id.svg \
            usr/share/doc/athletedesk/copyright \
            usr/share/doc/athletedesk/changelog.gz \
            usr/share/man/man1/athletedesk.1.gz; do
    [ -e "$root/$file" ] || { echo "missing from the package: $file" >&2; exit 1; }
done
# A release build, stripped of its symbols.
case "$(file -b "$root/usr/bin/athletedesk")" in
    *", stripped"*) ;;
    *) echo "the installed program is not stripped: $(file -b "$root/usr/bin/athletedesk")" >&2; exit 1 ;;
esac
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml"
# The changelog's newest entry is the package's own version.
changelog_version=$(gzip -dc "$root/usr/share/doc/athletedesk/changelog.gz" | sed -n '1s/^athletedesk (\([^)]*\)).*/\1/p')
if [ "$changelog_version" != "$(dpkg-deb -f "$deb" Version)" ]; then
    echo "the changelog's newest entry ($changelog_version) is not the package's version" >&2
    exit 1
fi

"$source_dir/tests/smoke/quit-under-xvfb.sh" "$root/usr/bin/athletedesk"
