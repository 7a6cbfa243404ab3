"""Holiday pictures for the home hero: one flat illustration per holiday (its colours, shapes and
motif), drawn as SVG of 1440 x 540 with the motif on the right so the left stays calm for text.

Usage: hero.py OUT_DIR   (writes SLUG.svg; generate.sh renders SLUG.jpg and SLUG-kecil.jpg)
"""

import math
import os
import random
import sys

W, H = 1440, 540


def star(x, y, r, fill, points=5, inner=0.45, rot=-90, extra=""):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" {extra}/>'


def crescent(x, y, r, fill, bg=None):
    """A crescent moon: the disc with an offset disc cut out of it (a mask, so any sky shows through)."""
    mid = f"moon{x}x{y}"
    return (f'<mask id="{mid}"><circle cx="{x}" cy="{y}" r="{r}" fill="#fff"/>'
            f'<circle cx="{x + r * 0.42:.1f}" cy="{y - r * 0.22:.1f}" r="{r * 0.86:.1f}" fill="#000"/></mask>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" mask="url(#{mid})"/>')


def sky_stars(seed, n, color="#FFFFFF", top=0, bottom=H * 0.7):
    rnd = random.Random(seed)
    return "".join(
        f'<circle cx="{rnd.uniform(0, W):.0f}" cy="{rnd.uniform(top, bottom):.0f}" r="{rnd.uniform(1.2, 3.2):.1f}" '
        f'fill="{color}" opacity="{rnd.uniform(0.4, 0.95):.2f}"/>' for _ in range(n))


def bokeh(seed, colors, n=14):
    rnd = random.Random(seed)
    return "".join(
        f'<circle cx="{rnd.uniform(0, W):.0f}" cy="{rnd.uniform(0, H):.0f}" r="{rnd.uniform(30, 140):.0f}" '
        f'fill="{rnd.choice(colors)}" opacity="{rnd.uniform(0.06, 0.16):.2f}"/>' for _ in range(n))


def hills(color, y, amp=40, opacity=1.0):
    return (f'<path d="M0 {y} C {W*0.2} {y-amp} {W*0.35} {y+amp} {W*0.55} {y} S {W*0.85} {y-amp} {W} {y+amp/2} '
            f'L {W} {H} L 0 {H} Z" fill="{color}" opacity="{opacity}"/>')


def lantern(x, y, s, body, cap="#FFC93C", string=True):
    out = []
    if string:
        out.append(f'<path d="M{x} 0V{y - 30 * s:.0f}" stroke="{cap}" stroke-width="{2 * s:.1f}" opacity=".8"/>')
    out.append(f'<rect x="{x - 18 * s:.1f}" y="{y - 34 * s:.1f}" width="{36 * s:.1f}" height="{10 * s:.1f}" rx="{3 * s:.1f}" fill="{cap}"/>')
    out.append(f'<ellipse cx="{x}" cy="{y + 8 * s:.1f}" rx="{38 * s:.1f}" ry="{36 * s:.1f}" fill="{body}"/>')
    for k in (-0.5, 0, 0.5):
        out.append(f'<ellipse cx="{x}" cy="{y + 8 * s:.1f}" rx="{abs(k) * 38 * s + 0.1:.1f}" ry="{36 * s:.1f}" fill="none" '
                   f'stroke="{cap}" stroke-width="{1.6 * s:.1f}" opacity=".55"/>')
    out.append(f'<rect x="{x - 16 * s:.1f}" y="{y + 40 * s:.1f}" width="{32 * s:.1f}" height="{9 * s:.1f}" rx="{3 * s:.1f}" fill="{cap}"/>')
    out.append(f'<path d="M{x} {y + 49 * s:.1f}v{26 * s:.1f}" stroke="{cap}" stroke-width="{4 * s:.1f}" stroke-linecap="round"/>')
    return "".join(out)


def firework(x, y, r, color, rays=16):
    out = []
    for i in range(rays):
        a = 2 * math.pi * i / rays
        x1, y1 = x + r * 0.3 * math.cos(a), y + r * 0.3 * math.sin(a)
        x2, y2 = x + r * math.cos(a), y + r * math.sin(a)
        out.append(f'<path d="M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}" stroke="{color}" stroke-width="5" stroke-linecap="round"/>')
        out.append(f'<circle cx="{x2 + 10 * math.cos(a):.1f}" cy="{y2 + 10 * math.sin(a):.1f}" r="4" fill="{color}"/>')
    return "".join(out)


def mosque(x, base, s, color):
    """A mosque silhouette standing on base, centred on x."""
    d = (f'<rect x="{x - 150 * s:.0f}" y="{base - 110 * s:.0f}" width="{300 * s:.0f}" height="{110 * s:.0f}" fill="{color}"/>'
         f'<path d="M{x - 95 * s:.0f} {base - 110 * s:.0f} C {x - 95 * s:.0f} {base - 230 * s:.0f} {x + 95 * s:.0f} {base - 230 * s:.0f} '
         f'{x + 95 * s:.0f} {base - 110 * s:.0f} Z" fill="{color}"/>'
         f'<path d="M{x} {base - 236 * s:.0f}v-30" stroke="{color}" stroke-width="{6 * s:.1f}"/>')
    for mx in (x - 200 * s, x + 200 * s):
        d += (f'<rect x="{mx - 16 * s:.0f}" y="{base - 260 * s:.0f}" width="{32 * s:.0f}" height="{260 * s:.0f}" fill="{color}"/>'
              f'<path d="M{mx - 22 * s:.0f} {base - 260 * s:.0f} L {mx} {base - 320 * s:.0f} L {mx + 22 * s:.0f} {base - 260 * s:.0f} Z" fill="{color}"/>')
    return d


def heart(x, y, s, fill):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M0 30 C -60 -10 -40 -60 0 -30 C 40 -60 60 -10 0 30 Z" '
            f'fill="{fill}"/>')


def flower(x, y, r, petal, center="#FFC93C", n=5):
    out = [f'<ellipse cx="{x}" cy="{y - r * 0.6:.1f}" rx="{r * 0.42:.1f}" ry="{r * 0.62:.1f}" fill="{petal}" '
           f'transform="rotate({i * 360 / n:.0f} {x} {y})"/>' for i in range(n)]
    out.append(f'<circle cx="{x}" cy="{y}" r="{r * 0.3:.1f}" fill="{center}"/>')
    return "".join(out)


def gear(x, y, r, fill, teeth=10):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.8
        pts.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'


def cloud(x, y, s, fill, opacity=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})" fill="{fill}" opacity="{opacity}">'
            '<circle cx="-50" cy="10" r="40"/><circle cx="0" cy="-10" r="55"/><circle cx="55" cy="8" r="42"/>'
            '<rect x="-90" y="10" width="185" height="40" rx="20"/></g>')


def egg(x, y, s, fill, band):
    return (f'<g transform="translate({x} {y}) scale({s})"><ellipse rx="40" ry="52" fill="{fill}"/>'
            f'<path d="M-38 -6 Q -20 -18 0 -6 T 38 -6" stroke="{band}" stroke-width="9" fill="none"/>'
            f'<path d="M-36 18 Q -18 6 0 18 T 36 18" stroke="#FFFFFF" stroke-width="6" fill="none" opacity=".8"/></g>')


def book(x, y, s, cover, page="#FFFDF5"):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M-150 0 Q -75 -30 0 0 Q 75 -30 150 0 V 90 Q 75 60 0 90 Q -75 60 -150 90 Z" fill="{cover}"/>'
            f'<path d="M-140 -8 Q -70 -36 0 -8 V 80 Q -70 52 -140 80 Z" fill="{page}"/>'
            f'<path d="M140 -8 Q 70 -36 0 -8 V 80 Q 70 52 140 80 Z" fill="{page}"/>'
            + "".join(f'<path d="M{sx * 20} {10 + k * 14} Q {sx * 70} {-10 + k * 14} {sx * 120} {4 + k * 14}" stroke="#C9C2B0" '
                      'stroke-width="4" fill="none"/>' for sx in (-1, 1) for k in range(4)) + '</g>')


def bunting(colors, y=40, n=16):
    out = [f'<path d="M0 {y} Q {W / 2} {y + 50} {W} {y}" stroke="#FFFFFF" stroke-width="3" fill="none" opacity=".9"/>']
    for i in range(n):
        t = (i + 0.5) / n
        x = W * t
        yy = y + 50 * 4 * t * (1 - t) * 0.5
        out.append(f'<path d="M{x - 26:.0f} {yy:.0f} L {x + 26:.0f} {yy:.0f} L {x:.0f} {yy + 52:.0f} Z" fill="{colors[i % len(colors)]}"/>')
    return "".join(out)


def kawung(x, y, r, fill, line):
    out = []
    for a in (0, 90, 180, 270):
        out.append(f'<ellipse cx="{x}" cy="{y - r * 0.5:.1f}" rx="{r * 0.3:.1f}" ry="{r * 0.5:.1f}" fill="{fill}" stroke="{line}" '
                   f'stroke-width="3" transform="rotate({a + 45} {x} {y})"/>')
    out.append(f'<circle cx="{x}" cy="{y}" r="{r * 0.1:.1f}" fill="{line}"/>')
    return "".join(out)


def torch(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            '<path d="M-22 0 L 22 0 L 10 170 L -10 170 Z" fill="#6B3E26"/>'
            '<rect x="-30" y="-14" width="60" height="20" rx="6" fill="#C9A227"/>'
            '<path d="M0 -150 C 50 -90 40 -40 0 -18 C -40 -40 -50 -90 0 -150 Z" fill="#FF6B57"/>'
            '<path d="M0 -100 C 26 -70 20 -40 0 -26 C -20 -40 -26 -70 0 -100 Z" fill="#FFC93C"/></g>')


def tree(x, base, s, fill, star_fill):
    out = [f'<rect x="{x - 18 * s:.0f}" y="{base - 40 * s:.0f}" width="{36 * s:.0f}" height="{40 * s:.0f}" fill="#6B3E26"/>']
    for k, (w, top) in enumerate(((170, 190), (135, 270), (100, 340))):
        out.append(f'<path d="M{x - w * s:.0f} {base - (40 + k * 70) * s:.0f} L {x} {base - (40 + top) * s:.0f} '
                   f'L {x + w * s:.0f} {base - (40 + k * 70) * s:.0f} Z" fill="{fill}"/>')
    out.append(star(x, base - 395 * s, 34 * s, star_fill))
    for bx, by, c in ((-70, 70, "#FF6B57"), (50, 120, "#FFC93C"), (-30, 190, "#6EC1FF"), (40, 250, "#FF8FB1"), (-90, 140, "#FFFFFF")):
        out.append(f'<circle cx="{x + bx * s:.0f}" cy="{base - by * s:.0f}" r="{12 * s:.0f}" fill="{c}"/>')
    return "".join(out)


def lotus(x, y, s, petal, inner):
    out = []
    for a, c in ((-60, petal), (60, petal), (-30, inner), (30, inner), (0, inner)):
        out.append(f'<ellipse cx="{x}" cy="{y - 60 * s:.0f}" rx="{28 * s:.0f}" ry="{64 * s:.0f}" fill="{c}" '
                   f'transform="rotate({a} {x} {y})" stroke="#FFFFFF" stroke-width="3" stroke-opacity=".5"/>')
    return "".join(out)


def sky_lantern(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            '<path d="M-30 -40 L 30 -40 L 22 40 L -22 40 Z" fill="#FFB347"/>'
            '<path d="M-22 40 L 22 40 L 16 52 L -16 52 Z" fill="#E58A12"/>'
            '<ellipse cx="0" cy="30" rx="10" ry="8" fill="#FFF3B0"/></g>')


def background(top, bottom, extra=""):
    return (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0.35" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>{extra}</defs>'
            f'<rect width="{W}" height="{H}" fill="url(#sky)"/>')


def hari_batik():
    tiles = "".join(kawung(60 + i * 120, 60 + j * 120, 96, "#8B5E34", "#3B2414") for i in range(12) for j in range(5))
    return (background("#5C3A1E", "#2E1B0E") + f'<g opacity=".28">{tiles}</g>'
            + '<circle cx="1080" cy="270" r="210" fill="#F3E3C3"/>'
            + kawung(1080, 270, 300, "#B5773A", "#3B2414") + '<circle cx="1080" cy="270" r="210" fill="none" stroke="#3B2414" stroke-width="10"/>')


def hari_buruh():
    return (background("#E0412F", "#8E1B12") + bokeh(2, ["#FFC93C", "#FFFFFF"])
            + gear(1010, 300, 170, "#FFC93C") + '<circle cx="1010" cy="300" r="70" fill="#B8261A"/>'
            + gear(1250, 150, 90, "#FFFFFF") + '<circle cx="1250" cy="150" r="36" fill="#C22F20"/>'
            + '<g transform="rotate(-35 1150 380)"><rect x="1020" y="365" width="300" height="34" rx="16" fill="#2B2D42"/>'
            '<circle cx="1320" cy="382" r="46" fill="#2B2D42"/><rect x="1318" y="366" width="60" height="32" fill="#C22F20"/></g>'
            + hills("#6E140D", 470, 30, 0.7))


def hari_ibu():
    flowers = "".join(flower(x, y, r, c) for x, y, r, c in ((880, 420, 60, "#FFFFFF"), (1320, 400, 70, "#FFFFFF"),
                                                            (1230, 130, 50, "#FFE1EC"), (900, 150, 40, "#FFE1EC")))
    return (background("#FFB5C8", "#F47C9C") + bokeh(3, ["#FFFFFF"])
            + heart(1100, 280, 4.2, "#E83E6C") + heart(1100, 270, 2.6, "#FF8FB1") + flowers)


def hari_pahlawan():
    return (background("#8E1B1B", "#3D0A0A") + bokeh(4, ["#FFC93C"])
            + '<path d="M1010 0 L 1060 0 L 1100 250 L 1050 250 Z" fill="#FFFFFF"/><path d="M1150 0 L 1200 0 L 1150 250 L 1100 250 Z" fill="#E23B3B"/>'
            + '<circle cx="1100" cy="330" r="120" fill="#C9A227"/><circle cx="1100" cy="330" r="96" fill="#E6C45A"/>'
            + star(1100, 334, 80, "#8E1B1B") + hills("#2A0606", 490, 24, 0.8))


def hut_ri():
    return (background("#7CC6FF", "#E9F6FF") + bunting(["#E23B3B", "#FFFFFF"])
            + firework(760, 150, 80, "#FFC93C") + firework(1340, 110, 70, "#E23B3B")
            + '<rect x="1000" y="110" width="12" height="430" fill="#5B5F6B"/><circle cx="1006" cy="106" r="12" fill="#C9A227"/>'
            + '<path d="M1012 120 C 1110 90 1180 160 1300 120 L 1300 210 C 1180 250 1110 180 1012 210 Z" fill="#E23B3B"/>'
            + '<path d="M1012 210 C 1110 180 1180 250 1300 210 L 1300 300 C 1180 340 1110 270 1012 300 Z" fill="#FFFFFF"/>'
            + hills("#4FB477", 480, 30))


def idul_adha():
    bg = "#0E5A4A"
    return (background("#1F8A70", bg) + sky_stars(6, 50) + crescent(1300, 110, 60, "#FFE08A", "#167563")
            + mosque(1040, 540, 1.1, "#08352B") + lantern(780, 200, 1.0, "#FFC93C", "#FFFFFF"))


def idul_fitri():
    def ketupat(x, y, s):
        return (f'<g transform="translate({x} {y}) scale({s}) rotate(45)"><rect x="-60" y="-60" width="120" height="120" fill="#C7D94A"/>'
                + "".join(f'<path d="M{-60 + k * 30} -60 V 60 M -60 {-60 + k * 30} H 60" stroke="#7A9A1E" stroke-width="6"/>' for k in range(1, 4))
                + '</g>' + f'<path d="M{x} 0 V {y - 85 * s:.0f}" stroke="#7A9A1E" stroke-width="4"/>'
                + f'<path d="M{x} {y + 85 * s:.0f} q -20 40 0 70 q 20 -40 0 -70" fill="#7A9A1E"/>')
    return (background("#2FA37A", "#0D513D") + bokeh(7, ["#FFE08A", "#FFFFFF"])
            + crescent(1280, 160, 90, "#FFE08A", "#1F8A62") + star(1215, 110, 22, "#FFE08A")
            + ketupat(900, 240, 1.0) + ketupat(1090, 320, 0.8))


def imlek():
    blossoms = "".join(flower(x, y, 24, "#FFC1D6", "#FFC93C") for x, y in ((720, 120), (800, 80), (880, 140), (660, 60)))
    return (background("#D7261E", "#7A0E0A") + bokeh(8, ["#FFC93C"])
            + '<path d="M600 40 Q 760 120 940 100" stroke="#4A2511" stroke-width="10" fill="none" stroke-linecap="round"/>' + blossoms
            + lantern(1020, 200, 1.5, "#E8352B") + lantern(1240, 260, 1.9, "#E8352B") + lantern(1380, 150, 1.1, "#E8352B"))


def isra_miraj():
    bg = "#1B1746"
    return (background("#3A2A7A", bg) + sky_stars(10, 90) + crescent(1180, 150, 80, "#FFF3B0", "#2E2466")
            + '<path d="M300 540 C 600 300 900 200 1180 150" stroke="#FFF3B0" stroke-width="6" fill="none" stroke-dasharray="2 18" stroke-linecap="round" opacity=".7"/>'
            + mosque(980, 540, 0.8, "#0F0C2E"))


def kartini():
    jasmine = "".join(flower(x, y, 26, "#FFFFFF", "#FFE08A", 6) for x, y in ((820, 160), (1330, 190), (1280, 420), (860, 430)))
    return (background("#C9B6F2", "#8E6CCF") + bokeh(11, ["#FFFFFF"])
            + book(1080, 300, 1.6, "#5B3B9C")
            + '<g transform="rotate(30 1200 200)"><rect x="1185" y="80" width="24" height="190" rx="4" fill="#2B2D42"/>'
            '<path d="M1185 270 L 1209 270 L 1197 300 Z" fill="#C9A227"/></g>' + jasmine)


def kenaikan():
    rays = "".join(f'<path d="M1080 60 L {1080 + 900 * math.cos(math.radians(a)):.0f} {60 + 900 * math.sin(math.radians(a)):.0f} '
                   f'L {1080 + 900 * math.cos(math.radians(a + 5)):.0f} {60 + 900 * math.sin(math.radians(a + 5)):.0f} Z" fill="#FFFFFF" opacity=".22"/>'
                   for a in range(20, 170, 14))
    dove = ('<g transform="translate(1080 250) scale(1.4)" fill="#FFFFFF"><ellipse cx="0" cy="0" rx="60" ry="26"/>'
            '<path d="M-10 -10 C -40 -90 30 -110 40 -40 Z"/><circle cx="58" cy="-12" r="18"/><path d="M74 -14 L 92 -8 L 74 -4 Z" fill="#FFB52E"/>'
            '<path d="M-56 0 L -110 -20 L -100 18 Z"/></g>')
    return (background("#5DB6F0", "#D8F0FF") + rays + cloud(820, 420, 1.4, "#FFFFFF", 0.95)
            + cloud(1300, 460, 1.2, "#FFFFFF", 0.95) + dove)


def maulid():
    pattern = "".join(star(80 + i * 160, 80 + j * 160, 60, "none", 8, 0.7, -90,
                           'stroke="#FFE08A" stroke-width="3" opacity=".25"') for i in range(9) for j in range(4))
    return (background("#0F7A55", "#074430") + pattern + crescent(1250, 140, 70, "#FFE08A", "#0D6A4A")
            + lantern(1000, 220, 1.6, "#FFC93C", "#FFFFFF") + lantern(820, 160, 1.0, "#3FD68C", "#FFE08A"))


def natal():
    gifts = ('<rect x="1180" y="420" width="110" height="90" fill="#E23B3B"/><rect x="1225" y="420" width="20" height="90" fill="#FFC93C"/>'
             '<rect x="880" y="440" width="90" height="70" fill="#6EC1FF"/><rect x="915" y="440" width="18" height="70" fill="#FFFFFF"/>')
    return (background("#0F4D3A", "#06261C") + sky_stars(13, 70) + tree(1080, 510, 1.1, "#2FA37A", "#FFC93C")
            + gifts + '<rect y="505" width="1440" height="35" fill="#E8F4EF"/>')


def nyepi():
    gate = ('<g fill="#1B2552"><path d="M820 540 L 820 260 L 860 230 L 880 160 L 920 140 L 960 160 L 980 230 L 1020 260 L 1020 540 Z"/>'
            '<path d="M1120 540 L 1120 260 L 1160 230 L 1180 160 L 1220 140 L 1260 160 L 1280 230 L 1320 260 L 1320 540 Z"/></g>')
    return (background("#101A44", "#03050F") + sky_stars(14, 140) + '<circle cx="1070" cy="150" r="56" fill="#F3F0DC"/>'
            + gate + '<rect y="520" width="1440" height="20" fill="#05081A"/>')


def pancasila():
    shield = ('<path d="M960 110 L 1200 110 L 1200 300 Q 1200 420 1080 470 Q 960 420 960 300 Z" fill="#FFFFFF" stroke="#C9A227" stroke-width="14"/>'
              '<path d="M1080 110 V 470 M 960 280 H 1200" stroke="#2B2D42" stroke-width="6"/>'
              '<circle cx="1080" cy="280" r="58" fill="#2B2D42"/>')
    rice = "".join(f'<ellipse cx="{860 + (k % 2) * 14}" cy="{140 + k * 28}" rx="10" ry="16" fill="#FFC93C"/>' for k in range(10))
    cotton = "".join(f'<circle cx="{1300 - (k % 2) * 14}" cy="{150 + k * 40}" r="16" fill="#FFFFFF"/>' for k in range(8))
    return (background("#C0262D", "#6D0E12") + bokeh(15, ["#FFC93C"]) + rice + cotton + shield + star(1080, 286, 44, "#FFC93C"))


def paskah():
    grass = "".join(f'<path d="M{x} 540 q 8 -60 16 0" fill="#6CC070"/>' for x in range(0, 1440, 14))
    return (background("#FFF1B8", "#C8F0C8") + '<circle cx="1100" cy="470" r="220" fill="#FFD36B" opacity=".6"/>'
            + egg(900, 430, 1.1, "#9A8CF5", "#FFC93C") + egg(1060, 450, 1.3, "#FF8FB1", "#6EC1FF")
            + egg(1240, 440, 1.15, "#6EC1FF", "#FF8FB1") + grass
            + flower(1350, 200, 60, "#FFFFFF", "#FFC93C", 6) + flower(820, 170, 44, "#FFFFFF", "#FFC93C", 6))


def pendidikan():
    books = "".join(f'<rect x="{900 + k * 8}" y="{470 - k * 46}" width="{300 - k * 16}" height="42" rx="6" fill="{c}"/>'
                    for k, c in enumerate(("#FF6B57", "#FFC93C", "#3FD68C", "#6EC1FF")))
    cap = ('<path d="M1060 150 L 1240 210 L 1060 270 L 880 210 Z" fill="#1F2533"/>'
           '<path d="M960 240 V 300 Q 1060 340 1160 300 V 240 L 1060 272 Z" fill="#2B3245"/>'
           '<path d="M1220 214 V 300" stroke="#FFC93C" stroke-width="6"/><circle cx="1220" cy="306" r="10" fill="#FFC93C"/>')
    return (background("#2F7BD8", "#123B7A") + bokeh(16, ["#FFFFFF", "#FFC93C"]) + books + cap)


def ramadan():
    bg = "#3B2A6B"
    return (background("#FF9E6B", bg) + sky_stars(17, 60, bottom=H * 0.45)
            + crescent(1280, 130, 80, "#FFF3B0", "#B9607A")
            + lantern(900, 230, 1.3, "#FFC93C", "#8A5A1A") + lantern(1080, 170, 1.0, "#FF6B57", "#8A5A1A")
            + lantern(1180, 300, 1.5, "#3FD68C", "#8A5A1A") + mosque(700, 540, 0.6, "#221845"))


def sumpah_pemuda():
    return (background("#E8533F", "#7A1F14") + '<circle cx="1080" cy="540" r="260" fill="#FFC93C" opacity=".35"/>'
            + '<rect x="0" y="470" width="1440" height="35" fill="#E23B3B"/><rect x="0" y="505" width="1440" height="35" fill="#FFFFFF"/>'
            + torch(1080, 280, 1.2) + star(880, 170, 40, "#FFE08A") + star(1280, 170, 40, "#FFE08A") + star(1080, 70, 34, "#FFE08A"))


def tahun_baru_islam():
    pattern = "".join(star(1080 + 200 * math.cos(math.radians(a)), 270 + 200 * math.sin(math.radians(a)), 24, "#FFE08A", 8, 0.6)
                      for a in range(0, 360, 30))
    return (background("#0F6E7A", "#0B2547") + sky_stars(18, 60) + pattern
            + crescent(1080, 270, 120, "#FFE08A", "#0D4C62") + star(1130, 240, 30, "#FFE08A"))


def tahun_baru():
    rnd = random.Random(19)
    skyline = "".join(f'<rect x="{x}" y="{540 - h}" width="{w}" height="{h}" fill="#0A0F2A"/>'
                      for x, w, h in ((x, rnd.randint(50, 90), rnd.randint(80, 230)) for x in range(0, 1440, 70)))
    windows = "".join(f'<rect x="{rnd.randint(0, 1430)}" y="{rnd.randint(380, 530)}" width="6" height="8" fill="#FFE08A" opacity=".7"/>'
                      for _ in range(90))
    return (background("#1C1F5E", "#3F1C6B") + sky_stars(20, 60)
            + firework(900, 170, 110, "#FFC93C") + firework(1180, 120, 80, "#FF6B8A") + firework(1330, 250, 70, "#6EC1FF")
            + firework(700, 110, 60, "#3FD68C") + skyline + windows)


def waisak():
    stupa = ('<g fill="#2A1838"><path d="M300 540 Q 300 380 420 360 Q 540 380 540 540 Z"/><rect x="412" y="300" width="16" height="70"/>'
             '<path d="M200 540 L 640 540 L 600 500 L 240 500 Z"/></g>')
    lanterns = "".join(sky_lantern(x, y, s) for x, y, s in ((900, 200, 1.2), (1040, 120, 0.9), (1180, 240, 1.4), (1320, 110, 0.8), (780, 90, 0.7)))
    return (background("#FFB36B", "#5A2A6B") + sky_stars(21, 30, bottom=H * 0.4) + stupa + lanterns
            + '<ellipse cx="1080" cy="500" rx="240" ry="26" fill="#3A6B8C" opacity=".5"/>'
            + lotus(1080, 500, 1.2, "#FF8FB1", "#FFC1D6"))


HOLIDAYS = {
    "hari-batik": hari_batik, "hari-buruh": hari_buruh, "hari-ibu": hari_ibu, "hari-pahlawan": hari_pahlawan,
    "hut-ri": hut_ri, "idul-adha": idul_adha, "idul-fitri": idul_fitri, "imlek": imlek, "isra-miraj": isra_miraj,
    "kartini": kartini, "kenaikan": kenaikan, "maulid": maulid, "natal": natal, "nyepi": nyepi,
    "pancasila": pancasila, "paskah": paskah, "pendidikan": pendidikan, "ramadan": ramadan,
    "sumpah-pemuda": sumpah_pemuda, "tahun-baru-islam": tahun_baru_islam, "tahun-baru": tahun_baru, "waisak": waisak,
}


def write(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for slug, draw in HOLIDAYS.items():
        with open(os.path.join(out_dir, f"{slug}.svg"), "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">{draw()}</svg>\n')


if __name__ == "__main__":
    write(sys.argv[1])
