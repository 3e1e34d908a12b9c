#!/usr/bin/env bash
# Regenerates the sample pictures in examples/ (needs ImageMagick; the committed files are the
# output of this script).
set -euo pipefail
cd "$(dirname "$0")/../examples"
# The sample every first example uses: a frame, a circle, a triangle and "GLCD", each clear of
# the frame. The triangle is dark red: the default threshold compares the whole 0x00BBGGRR
# colour integer, so blue weighs most, and a red with no blue is ink there.
convert -size 128x64 xc:white -fill black -draw "rectangle 2,2 125,61" -fill white \
    -draw "rectangle 5,5 122,58" -fill black -draw "circle 24,32 24,14" -fill '#a01010' \
    -draw "polygon 48,50 66,14 84,50" -fill black -font DejaVu-Sans-Bold -pointsize 11 \
    -draw "text 88,36 'GLCD'" -type TrueColor -depth 8 PNG24:logo.png
# The same drawing with a blue triangle, which the colour integer reads as paper: the sample
# for --tone brightness, whose luma rule sees it.
convert -size 128x64 xc:white -fill black -draw "rectangle 2,2 125,61" -fill white \
    -draw "rectangle 5,5 122,58" -fill black -draw "circle 24,32 24,14" -fill '#2060c0' \
    -draw "polygon 48,50 66,14 84,50" -fill black -font DejaVu-Sans-Bold -pointsize 11 \
    -draw "text 88,36 'GLCD'" -type TrueColor -depth 8 PNG24:logo-azul.png
convert logo.png -type TrueColor BMP3:logo.bmp
frames=()
for i in 0 1 2 3; do
    x=$((8 + i * 6))
    convert -size 32x32 xc:white -fill black -draw "circle $x,16 $x,10" "frame$i.png"
    frames+=("frame$i.png")
done
convert -delay 20 -loop 0 "${frames[@]}" anim.gif
rm "${frames[@]}"
