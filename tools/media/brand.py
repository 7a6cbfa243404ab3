"""Brand pictures and icons as SVG documents: the mark, the logos, the web-app and application icons,
and the two site icons. generate.sh renders the raster ones at their sizes.

Usage: brand.py OUT_DIR
  writes mark.svg (rounded square), icon-any.svg, icon-maskable.svg (full bleed), logo.svg,
  intranet-light.svg, intranet-dark.svg, and hub-icon.svg, kivesta-icon.svg (shipped as they are)
"""

import os
import sys

from tovik import Pose, figure, defs

GREEN_TOP, GREEN_BOTTOM = "#2FA37A", "#0D513D"
WORD = "#0C1410"
FONT = "DejaVu Sans, Verdana, sans-serif"
HEAD = Pose(eyes="happy", cheeks=0.8)


def _doc(w, h, body, extra_defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + defs() + (f"<defs>{extra_defs}</defs>" if extra_defs else "") + body + "</svg>\n")


def _tile_defs():
    return (f'<linearGradient id="tile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{GREEN_TOP}"/>'
            f'<stop offset="1" stop-color="{GREEN_BOTTOM}"/></linearGradient>')


FULL_BOX = "-12 18 224 224"


def tile_body(bleed):
    """The app's tile in 512 units: a green square with Tovik. The rounded tile shows the head and
    shoulders, cut off by the tile's own edge; the full-bleed (maskable) one shows the whole figure
    inside the central safe circle."""
    if bleed:
        return ('<rect width="512" height="512" fill="url(#tile)"/>'
                '<ellipse cx="256" cy="392" rx="112" ry="16" fill="#000" opacity=".18"/>'
                f'<svg x="86" y="66" width="340" height="340" viewBox="{FULL_BOX}">' + figure(HEAD) + '</svg>')
    return ('<clipPath id="tile-edge"><rect x="16" y="16" width="480" height="480" rx="112"/></clipPath>'
            '<rect x="16" y="16" width="480" height="480" rx="112" fill="url(#tile)"/>'
            '<g clip-path="url(#tile-edge)">'
            '<svg x="36" y="64" width="440" height="560" viewBox="22 46 156 198">' + figure(HEAD) + '</svg></g>')


def tile(size, bleed):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 512 512">'
            + defs() + f"<defs>{_tile_defs()}</defs>" + tile_body(bleed) + "</svg>\n")


def _mark(x, y, size):
    return f'<svg x="{x}" y="{y}" width="{size}" height="{size}" viewBox="0 0 512 512">' + tile_body(False) + '</svg>'


def logo():
    text = (f'<text x="184" y="104" font-family="{FONT}" font-weight="bold" font-size="76" fill="{WORD}" '
            f'letter-spacing="-1">Pelicorva</text>')
    return _doc(640, 160, _mark(0, 0, 160) + text, _tile_defs())


def intranet(dark):
    ink = "#F2F5F3" if dark else WORD
    accent = "#3FD68C" if dark else "#0B8537"
    text = (f'<text x="112" y="60" font-family="{FONT}" font-weight="bold" font-size="44" fill="{ink}">Pelicorva</text>'
            f'<text x="114" y="96" font-family="{FONT}" font-size="26" letter-spacing="5" fill="{accent}">PORTAL</text>')
    return _doc(440, 112, _mark(0, 8, 96) + text, _tile_defs())


def hub_icon():
    # the management site: a hub with four linked nodes
    nodes = ((32, 16), (48, 32), (32, 48), (16, 32))
    lines = "".join(f'<path d="M32 32L{x} {y}" stroke="#fff" stroke-width="3.4" stroke-linecap="round"/>' for x, y in nodes)
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#fff"/>' for x, y in nodes)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">'
            '<rect width="64" height="64" rx="14" fill="#0D513D"/>' + lines + dots
            + '<circle cx="32" cy="32" r="8.5" fill="#3FD68C" stroke="#fff" stroke-width="3"/></svg>\n')


def kivesta_icon():
    # a sprouting leaf over a rising line, in the site's warm colours
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">'
            '<defs><linearGradient id="k" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#F08A4B"/>'
            '<stop offset="1" stop-color="#C2410C"/></linearGradient></defs>'
            '<rect width="64" height="64" rx="14" fill="url(#k)"/>'
            '<path d="M14 46l11-11 8 7 15-17" fill="none" stroke="#fff" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M48 25c-8-1-13 3-13 10 8 1 13-3 13-10z" fill="#FFE4C7"/>'
            '<path d="M44 16c-5 0-8 3-8 8 5 0 8-3 8-8z" fill="#fff"/></svg>\n')


def write(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    files = {
        "icon-any.svg": tile(512, bleed=False),
        "icon-maskable.svg": tile(512, bleed=True),
        "logo.svg": logo(),
        "intranet-light.svg": intranet(dark=False),
        "intranet-dark.svg": intranet(dark=True),
        "hub-icon.svg": hub_icon(),
        "kivesta-icon.svg": kivesta_icon(),
    }
    for name, text in files.items():
        with open(os.path.join(out_dir, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    write(sys.argv[1])
