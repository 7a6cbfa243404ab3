"""The four other mood-picture styles as small SVG files: bulat, cuaca, kucing, robot, tunas.

Each style draws the same five moods (tegang, lelah, biasa, tenang, semangat) in a 100 x 100 box.
Usage: facesets.py UI_MOODS_DIR   (writes STYLE/MOOD.svg)
"""

import os
import sys

INK = "#2B2D42"
MOODS = ("tegang", "lelah", "biasa", "tenang", "semangat")


def svg(body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">'
            f'{("<defs>" + defs + "</defs>") if defs else ""}{body}</svg>\n')


def eyes(mood, cx=50, y=44, gap=15, r=5.5, color=INK):
    """Eyes for a mood, centred on cx, at height y."""
    out = []
    for x in (cx - gap, cx + gap):
        if mood == "tenang":
            out.append(f'<path d="M{x-6} {y+1}q6 -7 12 0" fill="none" stroke="{color}" stroke-width="3.2" stroke-linecap="round"/>')
        elif mood == "lelah":
            out.append(f'<path d="M{x-6} {y}h12" stroke="{color}" stroke-width="3.2" stroke-linecap="round"/>'
                       f'<path d="M{x-5} {y}a5 4 0 0 0 10 0z" fill="{color}"/>')
        elif mood == "tegang":
            out.append(f'<circle cx="{x}" cy="{y}" r="{r+1.5}" fill="#fff" stroke="{color}" stroke-width="2.4"/>'
                       f'<circle cx="{x}" cy="{y}" r="2.2" fill="{color}"/>')
        elif mood == "semangat":
            out.append(f'<path d="M{x} {y-7}l2 5 5 .5-4 3.5 1.3 5-4.3-2.8-4.3 2.8 1.3-5-4-3.5 5-.5z" fill="{color}"/>')
        else:
            out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{color}"/>'
                       f'<circle cx="{x-1.6}" cy="{y-1.8}" r="1.6" fill="#fff"/>')
    if mood == "tegang":
        out.append(f'<path d="M{cx-gap-7} {y-11}l9 -3M{cx+gap+7} {y-11}l-9 -3" stroke="{color}" stroke-width="2.6" stroke-linecap="round"/>')
    return "".join(out)


def mouth(mood, cx=50, y=64, w=14, color=INK, fill="#8C2F39"):
    if mood == "tegang":
        return (f'<path d="M{cx-w} {y+2}l{w/3.5:.1f} -4 {w/3.5:.1f} 4 {w/3.5:.1f} -4 {w/3.5:.1f} 4 {w/3.5:.1f} -4 {w/3.5:.1f} 4 {w/3.5:.1f} -4 {w/3.5:.1f} 4" '
                f'fill="none" stroke="{color}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')
    if mood == "lelah":
        return f'<path d="M{cx-w*0.6} {y+3}q{w*0.6} -5 {w*1.2} 0" fill="none" stroke="{color}" stroke-width="3" stroke-linecap="round"/>'
    if mood == "biasa":
        return f'<path d="M{cx-w*0.7} {y}h{w*1.4}" stroke="{color}" stroke-width="3.2" stroke-linecap="round"/>'
    if mood == "tenang":
        return f'<path d="M{cx-w*0.8} {y-2}q{w*0.8} 9 {w*1.6} 0" fill="none" stroke="{color}" stroke-width="3.2" stroke-linecap="round"/>'
    return (f'<path d="M{cx-w} {y-4}q{w} 20 {w*2} 0z" fill="{fill}" stroke="{color}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{cx-w*0.45} {y+5}q{w*0.45} -4 {w*0.9} 0q-{w*0.45} 5 -{w*0.9} 0z" fill="#FF7A8A"/>')


def cheeks(cx=50, y=56, gap=26, color="#FF8FB1", opacity=0.55):
    return "".join(f'<ellipse cx="{x}" cy="{y}" rx="6" ry="4" fill="{color}" opacity="{opacity}"/>'
                   for x in (cx - gap, cx + gap))


def sweat(x=80, y=24):
    return f'<path d="M{x} {y}q6 9 0 12q-6 -3 0 -12z" fill="#8FD3FF" stroke="{INK}" stroke-width="1.8"/>'


# --- bulat: round faces ---------------------------------------------------------------------

BULAT_COLORS = {"tegang": ("#FFB199", "#FF7A59"), "lelah": ("#D9D4F7", "#A79CE8"), "biasa": ("#FFE08A", "#FFC93C"),
                "tenang": ("#A8EBC8", "#3FD68C"), "semangat": ("#FFD36B", "#FF9F1C")}


def bulat(mood):
    light, dark = BULAT_COLORS[mood]
    defs = (f'<radialGradient id="g" cx=".38" cy=".32" r=".75"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></radialGradient>')
    body = (f'<circle cx="50" cy="50" r="44" fill="url(#g)" stroke="{INK}" stroke-width="3.5"/>'
            + cheeks() + eyes(mood) + mouth(mood) + (sweat() if mood == "tegang" else ""))
    return svg(body, defs)


# --- cuaca: the weather of the mood ---------------------------------------------------------------

def cloud(x, y, s, fill, stroke=INK):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M-30 14h60a14 14 0 0 0 -2 -27.8a20 20 0 0 0 -37 -4a16 16 0 0 0 -21 31.8z" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{3.2/s:.2f}" stroke-linejoin="round"/>')


def sun(x, y, r, rays=True):
    out = []
    if rays:
        for i in range(12):
            out.append(f'<path d="M{x} {y-r-4}v-8" stroke="#FF9F1C" stroke-width="4" stroke-linecap="round" transform="rotate({i*30} {x} {y})"/>')
    out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFC93C" stroke="{INK}" stroke-width="3.2"/>')
    return "".join(out)


def cuaca(mood):
    sky = {"tegang": "#5B6785", "lelah": "#9AA8C4", "biasa": "#CFE6FA", "tenang": "#BFE8FF", "semangat": "#8FD3FF"}[mood]
    out = [f'<rect x="4" y="4" width="92" height="92" rx="24" fill="{sky}"/>']
    if mood == "semangat":
        out.append(sun(50, 52, 24))
        out.append(eyes(mood, y=48, gap=9, r=3.5) + mouth(mood, y=60, w=8))
    elif mood == "tenang":
        out.append(sun(62, 38, 17))
        out.append(cloud(44, 62, 0.95, "#FFFFFF"))
        out.append(eyes(mood, cx=44, y=62, gap=10) + mouth(mood, cx=44, y=70, w=6))
    elif mood == "biasa":
        out.append(cloud(50, 56, 1.15, "#FFFFFF"))
        out.append(eyes(mood, y=55, gap=11, r=4) + mouth(mood, y=64, w=7))
    elif mood == "lelah":
        out.append(cloud(50, 46, 1.1, "#E4E8F0"))
        for x, y in ((34, 70), (50, 76), (66, 70)):
            out.append(f'<path d="M{x} {y}q4 6 0 9q-4 -3 0 -9z" fill="#6EC1FF" stroke="{INK}" stroke-width="1.8"/>')
        out.append(eyes(mood, y=46, gap=11) + mouth(mood, y=53, w=6))
    else:
        out.append(cloud(50, 44, 1.15, "#8E96AD"))
        out.append('<path d="M52 58l-10 14h8l-6 14 16-19h-8l6-9z" fill="#FFC93C" stroke="#2B2D42" stroke-width="2.4" stroke-linejoin="round"/>')
        out.append(eyes(mood, y=42, gap=11, r=4) + mouth(mood, y=52, w=7))
    return svg("".join(out))


# --- kucing: a cat ------------------------------------------------------------------------------

def kucing(mood):
    fur, inner = "#F6B26B", "#FFD9B3"
    droop = mood == "lelah"
    ears = ("M18 44 L22 10 L44 28 Z", "M82 44 L78 10 L56 28 Z") if not droop else \
        ("M16 48 L10 22 L40 30 Z", "M84 48 L90 22 L60 30 Z")
    out = [f'<path d="{d}" fill="{fur}" stroke="{INK}" stroke-width="3.2" stroke-linejoin="round"/>' for d in ears]
    out.append(f'<ellipse cx="50" cy="56" rx="40" ry="36" fill="{fur}" stroke="{INK}" stroke-width="3.4"/>')
    out.append(f'<ellipse cx="50" cy="70" rx="20" ry="14" fill="{inner}"/>')
    out.append('<path d="M42 26q8 6 16 0M40 32q10 6 20 0" stroke="#D9822B" stroke-width="3" fill="none" stroke-linecap="round"/>')
    out.append(cheeks(y=62, gap=24))
    out.append(eyes(mood, y=50, gap=15))
    out.append(f'<path d="M46 60h8l-4 4z" fill="#FF7A8A" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    out.append(mouth(mood, y=70, w=9))
    for s in (-1, 1):
        for dy in (-3, 3):
            x0 = 50 + s * 24
            out.append(f'<path d="M{x0} {64+dy}l{s*16} {dy*1.5}" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>')
    if mood == "tegang":
        out.append(sweat(84, 32))
    return svg("".join(out))


# --- robot ---------------------------------------------------------------------------------------

def robot(mood):
    glow = {"tegang": "#FF6B57", "lelah": "#9A8CF5", "biasa": "#6EC1FF", "tenang": "#3FD68C", "semangat": "#FFC93C"}[mood]
    out = [
        f'<path d="M50 20v-9" stroke="{INK}" stroke-width="3.2"/><circle cx="50" cy="10" r="5" fill="{glow}" stroke="{INK}" stroke-width="2.6"/>',
        f'<rect x="6" y="42" width="8" height="20" rx="3" fill="#AEB7C6" stroke="{INK}" stroke-width="2.8"/>',
        f'<rect x="86" y="42" width="8" height="20" rx="3" fill="#AEB7C6" stroke="{INK}" stroke-width="2.8"/>',
        f'<rect x="13" y="20" width="74" height="66" rx="16" fill="#D5DBE5" stroke="{INK}" stroke-width="3.4"/>',
        f'<rect x="22" y="30" width="56" height="46" rx="10" fill="#26304A"/>',
    ]
    out.append(eyes(mood, y=47, gap=13, r=5, color=glow))
    out.append(mouth(mood, y=64, w=10, color=glow, fill=glow))
    if mood == "lelah":
        out.append(f'<rect x="58" y="34" width="14" height="6" rx="1.5" fill="none" stroke="{glow}" stroke-width="1.6"/>'
                   f'<rect x="60" y="36" width="3" height="2" fill="{glow}"/>')
    if mood == "tegang":
        out.append(sweat(88, 18))
    return svg("".join(out))


# --- tunas: a sprout in its pot ------------------------------------------------------------------

def tunas(mood):
    leaf = "#3FD68C"
    out = []
    if mood == "lelah":
        out.append(f'<path d="M50 62q0-14 -6 -22" stroke="#2FA37A" stroke-width="4" fill="none" stroke-linecap="round"/>')
        out.append(f'<path d="M44 40q-18 -2 -24 12q16 4 24 -12z" fill="#9CCB8A" stroke="{INK}" stroke-width="2.6"/>')
        out.append(f'<path d="M46 44q14 4 18 18q-16 0 -18 -18z" fill="#9CCB8A" stroke="{INK}" stroke-width="2.6"/>')
    elif mood == "tegang":
        out.append(f'<path d="M50 62v-26" stroke="#2FA37A" stroke-width="4" stroke-linecap="round"/>')
        out.append(f'<path d="M50 40q-16 -14 -26 -4q12 12 26 4z" fill="{leaf}" stroke="{INK}" stroke-width="2.6"/>')
        out.append(f'<path d="M50 36q14 -16 26 -8q-10 14 -26 8z" fill="{leaf}" stroke="{INK}" stroke-width="2.6"/>')
        out.append(sweat(80, 40))
    else:
        tall = {"biasa": 26, "tenang": 30, "semangat": 34}[mood]
        out.append(f'<path d="M50 62v-{tall}" stroke="#2FA37A" stroke-width="4" stroke-linecap="round"/>')
        top = 62 - tall
        out.append(f'<path d="M50 {top+8}q-18 -16 -30 -6q12 16 30 6z" fill="{leaf}" stroke="{INK}" stroke-width="2.6"/>')
        out.append(f'<path d="M50 {top+6}q18 -18 30 -8q-12 16 -30 8z" fill="{leaf}" stroke="{INK}" stroke-width="2.6"/>')
        if mood == "semangat":
            for i in range(5):
                out.append(f'<ellipse cx="50" cy="{top-7}" rx="5" ry="8" fill="#FF8FB1" stroke="{INK}" stroke-width="2" '
                           f'transform="rotate({i*72} 50 {top})"/>')
            out.append(f'<circle cx="50" cy="{top}" r="5" fill="#FFC93C" stroke="{INK}" stroke-width="2"/>')
        elif mood == "tenang":
            out.append(f'<circle cx="50" cy="{top-3}" r="6" fill="#FFD36B" stroke="{INK}" stroke-width="2.2"/>')
    out.append(f'<path d="M24 60h52l-7 34h-38z" fill="#E07A4F" stroke="{INK}" stroke-width="3.2" stroke-linejoin="round"/>')
    out.append(f'<rect x="20" y="56" width="60" height="10" rx="4" fill="#F08A4B" stroke="{INK}" stroke-width="3.2"/>')
    out.append(cheeks(y=82, gap=16, opacity=0.6))
    out.append(eyes(mood, y=76, gap=10, r=3.6))
    out.append(mouth(mood, y=87, w=6))
    return svg("".join(out))


STYLES = {"bulat": bulat, "cuaca": cuaca, "kucing": kucing, "robot": robot, "tunas": tunas}


def write(moods_dir):
    for style, draw in STYLES.items():
        os.makedirs(os.path.join(moods_dir, style), exist_ok=True)
        for mood in MOODS:
            with open(os.path.join(moods_dir, style, f"{mood}.svg"), "w") as f:
                f.write(draw(mood))


if __name__ == "__main__":
    write(sys.argv[1])
