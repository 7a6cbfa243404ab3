#!/usr/bin/env bash
# Makes every picture and sound the program ships from our own drawings (SVG written by the Python
# modules beside this script) and our own synthesis, into ui/ and icons/. Rerun it by hand after
# changing a drawing and commit the outputs. Needs the Debian packages in scripts/packages/media.txt.
#
#   tools/media/generate.sh            everything
#   tools/media/generate.sh atlas      only some parts: atlas moods faces brand icons hero song
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
ui="$root/ui"
py="${PYTHON:-/usr/bin/python3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

parts=("$@")
[ "${#parts[@]}" -gt 0 ] || parts=(atlas moods faces brand icons hero song)
wants() { local p; for p in "${parts[@]}"; do [ "$p" = "$1" ] && return 0; done; return 1; }

# PNGs without time stamps or comments, so an unchanged drawing gives an unchanged file.
png() { # svg out [width [height]]
  local size=()
  [ -n "${3:-}" ] && size+=(-w "$3")
  [ -n "${4:-}" ] && size+=(-h "$4")
  rsvg-convert "${size[@]}" "$1" -o "$work/render.png"
  convert "$work/render.png" -strip -define png:compression-level=9 -define png:exclude-chunks=date,time "$2"
}

cd "$here"

if wants atlas; then
  echo "sprite atlas"
  mkdir -p "$ui/moods/tovik/pet"
  "$py" atlas.py > "$work/atlas.svg"
  rsvg-convert "$work/atlas.svg" -o "$work/atlas.png"
  cwebp -quiet -q 82 -alpha_q 100 -m 6 -metadata none "$work/atlas.png" -o "$ui/moods/tovik/pet/tovik-pet.webp"
fi

if wants moods; then
  echo "mascot mood faces"
  "$py" moods.py "$work/moods"
  for svg in "$work"/moods/*.svg; do
    png "$svg" "$ui/moods/tovik/$(basename "${svg%.svg}").png"
  done
fi

if wants faces; then
  echo "mood face sets"
  "$py" facesets.py "$ui/moods"
fi

if wants brand || wants icons; then
  "$py" brand.py "$work/brand"
fi

if wants brand; then
  echo "brand pictures"
  mkdir -p "$ui/brand"
  png "$work/brand/logo.svg" "$ui/brand/pelicorva-logo.png"
  png "$work/brand/intranet-light.svg" "$ui/brand/intranet-logo.png"
  png "$work/brand/intranet-dark.svg" "$ui/brand/intranet-logo-dark.png"
  rsvg-convert -w 256 -h 256 "$work/brand/icon-any.svg" -o "$work/mark.png"
  cwebp -quiet -q 85 -alpha_q 100 -m 6 -metadata none "$work/mark.png" -o "$ui/brand/pelicorva-mark.webp"
  cp "$work/brand/hub-icon.svg" "$work/brand/kivesta-icon.svg" "$ui/brand/"
fi

if wants icons; then
  echo "web-app and application icons"
  mkdir -p "$ui/icons" "$root/icons"
  for s in 192 512; do
    png "$work/brand/icon-any.svg" "$ui/icons/icon-$s.png" "$s" "$s"
    png "$work/brand/icon-maskable.svg" "$ui/icons/maskable-$s.png" "$s" "$s"
  done
  png "$work/brand/icon-maskable.svg" "$ui/icons/apple-touch-icon.png" 180 180
  png "$work/brand/icon-any.svg" "$root/icons/32x32.png" 32 32
  png "$work/brand/icon-any.svg" "$root/icons/64x64.png" 64 64
  png "$work/brand/icon-any.svg" "$root/icons/128x128.png" 128 128
  png "$work/brand/icon-any.svg" "$root/icons/128x128@2x.png" 256 256
  ico=()
  for s in 16 24 32 48 64 256; do
    png "$work/brand/icon-any.svg" "$work/ico-$s.png" "$s" "$s"
    ico+=("$work/ico-$s.png")
  done
  convert "${ico[@]}" "$root/icons/icon.ico"
  icns=()
  for s in 16 32 48 128 256 512; do
    png "$work/brand/icon-any.svg" "$work/icns-$s.png" "$s" "$s"
    icns+=("$work/icns-$s.png")
  done
  png2icns "$root/icons/icon.icns" "${icns[@]}" > /dev/null
fi

if wants hero; then
  echo "holiday pictures"
  mkdir -p "$ui/hero/hari-besar"
  "$py" hero.py "$work/hero"
  for svg in "$work"/hero/*.svg; do
    slug="$(basename "${svg%.svg}")"
    rsvg-convert "$svg" -o "$work/hero.png"
    convert "$work/hero.png" -strip -sampling-factor 4:2:0 -quality 80 -interlace JPEG "$ui/hero/hari-besar/$slug.jpg"
    convert "$work/hero.png" -strip -resize 480x180 -sampling-factor 4:2:0 -quality 76 "$ui/hero/hari-besar/$slug-kecil.jpg"
  done
fi

if wants song; then
  echo "birthday song"
  mkdir -p "$ui/sounds"
  "$py" song.py "$work/song.wav"
  sox -R "$work/song.wav" "$work/song-room.wav" reverb 30 50 70 gain -n -1
  lame --quiet -m m -V 6 --tt "Selamat ulang tahun" "$work/song-room.wav" "$ui/sounds/selamat-ulang-tahun.mp3"
fi
