#!/usr/bin/env bash
# Draws the athlete picture and the icons with ImageMagick. The outputs are committed;
# run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")"

grey='#d4d4d4'
# A running figure in a 101 x 93 frame: head, torso, two arms, two legs.
figure=(
    -fill black -stroke none -draw "circle 63,14 63,5"
    -fill none -stroke black -strokewidth 9
    -draw "stroke-linecap round stroke-linejoin round polyline 59,26 47,53"
    -draw "stroke-linecap round stroke-linejoin round polyline 57,31 41,39 31,31"
    -draw "stroke-linecap round stroke-linejoin round polyline 57,31 71,42 84,35"
    -draw "stroke-linecap round stroke-linejoin round polyline 47,53 64,63 61,83"
    -draw "stroke-linecap round stroke-linejoin round polyline 47,53 35,70 16,71"
)

convert -size 101x93 "xc:$grey" "${figure[@]}" -strip -interlace none -quality 92 \
    -sampling-factor 2x2 -units PixelsPerInch -density 96 JPEG:athlete.jpg

mkdir -p icons
# The window icon: a plain light-grey square, all six sizes in one icon file.
window_sizes=()
for size in 16 32 48 64 128 256; do
    window_sizes+=(\( -size "${size}x${size}" "xc:#d4d0c8" \))
done
convert "${window_sizes[@]}" -strip icons/window.ico

# The application icon: the runner in white on an orange rounded square.
convert -size 101x101 xc:none -fill '#e8590c' -stroke none -draw "roundrectangle 0,0 100,100 18,18" \
    \( -size 101x93 xc:none "${figure[@]/black/white}" \) -geometry +0+4 -composite \
    -resize 256x256 -strip PNG32:icons/athletedesk-256.png
for size in 16 32 48 64 128; do
    convert icons/athletedesk-256.png -resize "${size}x${size}" -strip "PNG32:icons/athletedesk-$size.png"
done
# The PNGs go to the icon theme when installed; the program carries one icon file with the
# sizes Windows draws (small icons 16 and 24, the taskbar and lists 32 and 48, Explorer's
# large views 256, which ICO keeps as a PNG), read once the first frame is on the screen.
convert icons/athletedesk-16.png \( icons/athletedesk-256.png -resize 24x24 \) \
    icons/athletedesk-{32,48,256}.png -strip icons/athletedesk.ico

# The installer's welcome and finish pages: the runner on the orange of the icon, in the
# 164 x 314 column NSIS's pages keep for a picture (BMP, which NSIS reads).
convert -size 164x314 "xc:#e8590c" \( icons/athletedesk-256.png -resize 120x120 \) \
    -gravity north -geometry +0+48 -composite -strip -type TrueColor BMP3:icons/installer.bmp
