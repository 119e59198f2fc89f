#!/bin/sh
# Renders Chimora's icon sizes, the window icon and the About picture.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -eu
cd "$(dirname "$0")"

# The sizes in sizes.txt. Tray sizes come from the pixel-grid drawing so they stay sharp.
while read -r s; do
    if [ "$s" -le 24 ]; then
        rsvg-convert -i "bell$s" chimora-small.svg -o "chimora-$s.png"
    else
        rsvg-convert -w "$s" -h "$s" chimora.svg -o "chimora-$s.png"
    fi
done <sizes.txt

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Window icon: the bell shaded and hung on a cord, 38 x 46.
cat >"$tmp/window.svg" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="38" height="46" viewBox="0 0 38 46">
  <defs>
    <linearGradient id="body" x1="0" x2="1" y1="0" y2="0">
      <stop offset="0" stop-color="#f7c531"/>
      <stop offset="0.25" stop-color="#ffe07a"/>
      <stop offset="0.5" stop-color="#f6b40e"/>
      <stop offset="1" stop-color="#c07a00"/>
    </linearGradient>
    <linearGradient id="lip" x1="0" x2="0" y1="0" y2="1">
      <stop offset="0" stop-color="#f4ba2a"/>
      <stop offset="1" stop-color="#b56f00"/>
    </linearGradient>
    <radialGradient id="clap" cx="0.35" cy="0.35" r="0.7">
      <stop offset="0" stop-color="#8a5a1c"/>
      <stop offset="1" stop-color="#3b2608"/>
    </radialGradient>
  </defs>
  <g stroke="#3b2608" stroke-width="2" stroke-linejoin="round">
    <path d="M19 0v4" fill="none"/>
    <circle cx="19" cy="6.5" r="2.5" fill="url(#lip)"/>
    <circle cx="19" cy="40" r="4" fill="url(#clap)"/>
    <path fill="url(#body)" d="M19 9C13 9 10 13.3 9.7 19L9.2 25.3C8.8 29.7 6.7 31.3 4.3 32.7H33.7C31.3 31.3 29.2 29.7 28.8 25.3L28.3 19C28 13.3 25 9 19 9Z"/>
    <rect x="2" y="32" width="34" height="5" rx="2.5" fill="url(#lip)"/>
  </g>
  <path d="M14.5 13.5C13 15.5 12.6 18 12.4 21" fill="none" stroke="#fff7d6" stroke-width="1.6" stroke-linecap="round" opacity="0.9"/>
</svg>
EOF
rsvg-convert "$tmp/window.svg" -o window.png

# About picture: a belfry ringing on a hill, 140 x 147, flattened to JPEG.
cat >"$tmp/about.svg" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="140" height="147" viewBox="0 0 140 147">
  <defs>
    <linearGradient id="sky" x1="0" x2="0" y1="0" y2="1">
      <stop offset="0" stop-color="#6fb6e4"/>
      <stop offset="0.55" stop-color="#c4e4f4"/>
      <stop offset="0.8" stop-color="#fde2b4"/>
    </linearGradient>
    <radialGradient id="sun">
      <stop offset="0" stop-color="#fff6c8"/>
      <stop offset="0.45" stop-color="#fff1a8"/>
      <stop offset="0.5" stop-color="#fff1a8" stop-opacity="0.5"/>
      <stop offset="1" stop-color="#fff1a8" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="wall" x1="0" x2="1" y1="0" y2="0">
      <stop offset="0" stop-color="#fbf1dd"/>
      <stop offset="0.6" stop-color="#f0e0c2"/>
      <stop offset="1" stop-color="#d9c29b"/>
    </linearGradient>
    <linearGradient id="gold" x1="0" x2="1" y1="0" y2="0">
      <stop offset="0" stop-color="#f7c531"/>
      <stop offset="0.25" stop-color="#ffe07a"/>
      <stop offset="0.5" stop-color="#f6b40e"/>
      <stop offset="1" stop-color="#c07a00"/>
    </linearGradient>
    <linearGradient id="hill1" x1="0" x2="0" y1="0" y2="1">
      <stop offset="0" stop-color="#a8d77f"/>
      <stop offset="1" stop-color="#86c064"/>
    </linearGradient>
    <linearGradient id="hill2" x1="0" x2="0" y1="0" y2="1">
      <stop offset="0" stop-color="#6dbb59"/>
      <stop offset="1" stop-color="#3f8f3f"/>
    </linearGradient>
    <g id="cloud">
      <circle cx="0" cy="0" r="6"/><circle cx="8" cy="-3" r="8"/><circle cx="17" cy="0" r="6"/>
      <rect x="0" y="-1" width="17" height="7"/>
    </g>
  </defs>
  <rect width="140" height="147" fill="url(#sky)"/>
  <circle cx="26" cy="28" r="22" fill="url(#sun)"/>
  <g fill="#ffffff" opacity="0.9">
    <use xlink:href="#cloud" x="94" y="22"/>
    <use xlink:href="#cloud" x="12" y="70" transform="scale(0.8)" />
  </g>
  <g fill="none" stroke="#4b5a6a" stroke-width="1.2" stroke-linecap="round">
    <path d="M104 48q3 -3 5 0q2 -3 5 0"/>
    <path d="M116 56q2 -2 4 0q2 -2 4 0"/>
  </g>
  <path d="M0 112C30 98 58 104 80 110C104 100 124 98 140 104V147H0Z" fill="url(#hill1)"/>
  <!-- tower -->
  <g stroke="#5a3d22" stroke-width="1.5" stroke-linejoin="round">
    <rect x="49" y="50" width="42" height="92" fill="url(#wall)"/>
    <path d="M44 52L70 17L96 52Z" fill="#c4553d"/>
    <path d="M70 17L96 52H70Z" fill="#a5412d" stroke="none"/>
    <path d="M44 52L70 17L96 52Z" fill="none"/>
    <path d="M56 90V70A14 14 0 0 1 84 70V90Z" fill="#4a3426"/>
    <path d="M54 90H86" fill="none"/>
    <circle cx="70" cy="107" r="10.5" fill="#fffdf6"/>
    <path d="M64 139V127A6 6 0 0 1 76 127V139Z" fill="#8a5a32"/>
  </g>
  <circle cx="70" cy="15" r="2.5" fill="#f6b40e" stroke="#5a3d22" stroke-width="1"/>
  <!-- clock face: ten past ten -->
  <g stroke="#3b2608" stroke-linecap="round">
    <path d="M70 98.5v2M78.5 107h-2M70 115.5v-2M61.5 107h2" stroke-width="1.2"/>
    <path d="M70 107L65 104" stroke-width="1.8"/>
    <path d="M70 107L76 101" stroke-width="1.3"/>
  </g>
  <circle cx="70" cy="107" r="1.2" fill="#c4553d"/>
  <!-- the bell in the belfry -->
  <g stroke="#3b2608" stroke-width="1.2" stroke-linejoin="round">
    <path d="M70 58.5v3" fill="none"/>
    <circle cx="70" cy="83.8" r="2.6" fill="#3b2608"/>
    <path fill="url(#gold)" d="M70 62C65.5 62 63.4 65.5 63.2 70L62.8 75C62.5 78.4 61 79.6 59 80.6H81C79 79.6 77.5 78.4 77.2 75L76.8 70C76.6 65.5 74.5 62 70 62Z"/>
    <rect x="57.5" y="80" width="25" height="3.2" rx="1.6" fill="#e09a00"/>
  </g>
  <!-- ringing -->
  <g fill="none" stroke="#f6b40e" stroke-width="2" stroke-linecap="round">
    <path d="M40 64q-5 6 -3 14"/>
    <path d="M33 60q-7 9 -4 21"/>
    <path d="M100 64q5 6 3 14"/>
    <path d="M107 60q7 9 4 21"/>
  </g>
  <path d="M0 130C28 120 50 138 70 138C90 138 112 120 140 128V147H0Z" fill="url(#hill2)"/>
  <g fill="#fff4a0">
    <circle cx="18" cy="134" r="1.6"/><circle cx="30" cy="140" r="1.6"/><circle cx="112" cy="136" r="1.6"/><circle cx="124" cy="142" r="1.6"/><circle cx="96" cy="141" r="1.6"/>
  </g>
  <g fill="#f28b9a">
    <circle cx="24" cy="138" r="1.6"/><circle cx="118" cy="139" r="1.6"/><circle cx="44" cy="142" r="1.6"/>
  </g>
</svg>
EOF
rsvg-convert "$tmp/about.svg" -o "$tmp/about.png"
convert "$tmp/about.png" -background white -flatten -strip \
    -sampling-factor 1x1 -quality 92 ../about.jpg
