"""Tovik, the portal's mascot, drawn as SVG from a handful of pose parameters.

Tovik is a chubby violet bird: one egg-shaped body that is head and body at once, a cream belly,
big eyes, an orange beak and feet, rosy cheeks, two wings for arms and a three-feather tuft with
green tips. Every picture of Tovik (the pet's sprite cells, the mood faces, the icons) comes from
`figure()`, so the character looks the same everywhere.

Coordinates are those of one sprite cell: 200 wide, 240 high, feet resting on y = 236 (4 px above
the cell's bottom edge).
"""

from dataclasses import dataclass, field, replace
import math

GROUND = 236.0
INK = "#2A2350"
BODY = "#7A68EC"
BODY_DARK = "#5B49D2"
WING = "#5F4DD6"
BELLY = "#FFF3DE"
BEAK = "#FFB52E"
BEAK_DARK = "#E58A12"
FOOT = "#FF9F2E"
CHEEK = "#FF8FB1"
TUFT_TIP = "#3FD68C"
MOUTH = "#5A2140"
TONGUE = "#FF7A8A"
STROKE = 4.0


@dataclass(frozen=True)
class Pose:
    """One drawing of Tovik; every field has a neutral default (standing, looking ahead)."""

    dy: float = 0.0  # body raised (negative) or lowered (positive)
    sx: float = 1.0  # body stretch across
    sy: float = 1.0  # body stretch up
    tilt: float = 0.0  # whole body lean in degrees, positive leans right
    arm_l: float = 12.0  # wing angle from hanging down, degrees; 180 points straight up
    arm_r: float = 12.0
    eyes: str = "open"  # open, blink, happy, half, wide, sparkle, closed, squint_r
    look: tuple = (0.0, 0.0)  # pupil offset
    face: float = 0.0  # features shifted towards a side (-1 left, 1 right), for walking and looking
    beak: float = 0.0  # 0 closed, up to 1 wide open
    brows: str = ""  # "", worry, up, flat, tired
    legs: str = "stand"  # stand, sit, air
    step: tuple = (0.0, 0.0, 0.0, 0.0)  # left foot dx, lift; right foot dx, lift
    tuft: float = 0.0  # 0 upright, 1 drooping
    cheeks: float = 0.55
    extras: tuple = ()  # sparkles, sweat, scratch, bags, hearts, motion


def _f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def defs():
    """Gradients shared by every figure in one SVG document."""
    return (
        '<defs>'
        '<radialGradient id="tv-body" cx="0.38" cy="0.3" r="0.8">'
        f'<stop offset="0" stop-color="#9A8CF5"/><stop offset="0.55" stop-color="{BODY}"/>'
        f'<stop offset="1" stop-color="{BODY_DARK}"/></radialGradient>'
        '<radialGradient id="tv-belly" cx="0.45" cy="0.35" r="0.75">'
        f'<stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="{BELLY}"/></radialGradient>'
        '</defs>'
    )


def _wing(px, py, angle, side):
    """A wing hanging from the shoulder (px, py), turned outwards by angle degrees."""
    rot = angle if side < 0 else -angle
    shape = "M -11 0 C -19 16 -13 40 0 48 C 13 40 19 16 11 0 C 6 -5 -6 -5 -11 0 Z"
    feather = "M -5 30 Q 0 38 5 30"
    return (
        f'<g transform="translate({_f(px)} {_f(py)}) rotate({_f(rot)})">'
        f'<path d="{shape}" fill="{WING}" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>'
        f'<path d="{feather}" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round" opacity=".45"/>'
        '</g>'
    )


def _eye(cx, cy, kind, look, side):
    lx, ly = look
    w = f'stroke="{INK}" stroke-width="3.2" stroke-linecap="round" fill="none"'
    if kind in ("blink", "closed"):
        return f'<path d="M {_f(cx-11)} {_f(cy)} Q {_f(cx)} {_f(cy+8)} {_f(cx+11)} {_f(cy)}" {w}/>'
    if kind == "happy" or (kind == "squint_r" and side > 0):
        return f'<path d="M {_f(cx-11)} {_f(cy+4)} Q {_f(cx)} {_f(cy-9)} {_f(cx+11)} {_f(cy+4)}" {w}/>'
    rx, ry, pr = 12.5, 15.0, 7.5
    if kind == "wide":
        rx, ry, pr = 14.0, 16.5, 5.0
    if kind == "sparkle":
        pr = 9.0
    out = [
        f'<ellipse cx="{_f(cx)}" cy="{_f(cy)}" rx="{_f(rx)}" ry="{_f(ry)}" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>',
        f'<circle cx="{_f(cx+lx)}" cy="{_f(cy+ly+1)}" r="{_f(pr)}" fill="{INK}"/>',
        f'<circle cx="{_f(cx+lx-2.6)}" cy="{_f(cy+ly-2.8)}" r="{_f(pr*0.36)}" fill="#FFFFFF"/>',
    ]
    if kind == "sparkle":
        out.append(f'<circle cx="{_f(cx+lx+3)}" cy="{_f(cy+ly+4)}" r="1.6" fill="#FFFFFF"/>')
    if kind == "half":
        # a heavy eyelid in body colour over the top half of the eye
        out.append(
            f'<path d="M {_f(cx-rx-1.5)} {_f(cy+1)} A {_f(rx+1.5)} {_f(ry+1.5)} 0 0 1 {_f(cx+rx+1.5)} {_f(cy+1)} Z" '
            f'fill="{BODY}" stroke="none"/>'
        )
        out.append(f'<path d="M {_f(cx-rx)} {_f(cy+1)} L {_f(cx+rx)} {_f(cy+1)}" {w}/>')
    return "".join(out)


# Left brow strokes by kind, as points relative to the eye (two: a line, three: a curve); the right
# brow mirrors the left.
BROWS = {
    "worry": ((-9, 0), (7, -6)),
    "up": ((-9, -3), (0, -10), (9, -4)),
    "flat": ((-8, -3), (8, -3)),
    "tired": ((-9, -5), (8, -1)),
}


def _brows(lx, rx, y, kind):
    points = BROWS.get(kind)
    if not points:
        return ""
    w = f'stroke="{INK}" stroke-width="3.2" stroke-linecap="round" fill="none"'

    def stroke(cx, pts):
        (fx, fy), rest = pts[0], pts[1:]
        cmd = "L" if len(rest) == 1 else "Q"
        tail = " ".join(f"{_f(cx+dx)} {_f(y+dy)}" for dx, dy in rest)
        return f'<path d="M {_f(cx+fx)} {_f(y+fy)} {cmd} {tail}" {w}/>'

    return stroke(lx, points) + stroke(rx, tuple((-dx, dy) for dx, dy in reversed(points)))


def _beak(cx, cy, open_, face):
    """The beak seen from the front, pointing a little towards where Tovik faces."""
    tip = face * 7
    out = []
    if open_ > 0:
        h = 5 + 11 * open_
        out.append(f'<ellipse cx="{_f(cx+tip*0.5)}" cy="{_f(cy+3+h/2)}" rx="{_f(10+2*open_)}" ry="{_f(h/2+2)}" '
                   f'fill="{MOUTH}" stroke="{INK}" stroke-width="3"/>')
        out.append(f'<ellipse cx="{_f(cx+tip*0.5)}" cy="{_f(cy+4+h*0.75)}" rx="{_f(6+open_)}" ry="{_f(2+h/6)}" fill="{TONGUE}"/>')
        lower_y = cy + 3 + h + 1
        out.append(f'<path d="M {_f(cx-9+tip*0.5)} {_f(lower_y-3)} Q {_f(cx+tip*0.5)} {_f(lower_y+5)} {_f(cx+9+tip*0.5)} {_f(lower_y-3)} Z" '
                   f'fill="{BEAK_DARK}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
        cy -= 2
    upper = (f"M {_f(cx-13)} {_f(cy-1)} Q {_f(cx)} {_f(cy-11)} {_f(cx+13)} {_f(cy-1)} "
             f"Q {_f(cx+6+tip)} {_f(cy+8)} {_f(cx+tip)} {_f(cy+11)} Q {_f(cx-6+tip)} {_f(cy+8)} {_f(cx-13)} {_f(cy-1)} Z")
    out.append(f'<path d="{upper}" fill="{BEAK}" stroke="{INK}" stroke-width="3.2" stroke-linejoin="round"/>')
    out.append(f'<path d="M {_f(cx-6)} {_f(cy-3)} Q {_f(cx)} {_f(cy-6)} {_f(cx+5)} {_f(cy-3)}" '
               'fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity=".75"/>')
    return "".join(out)


def _tuft(cx, top, droop):
    out = []
    for i, base in enumerate((-28, 0, 28)):
        ang = base * (1 + 1.6 * droop) + (droop * 40 if base == 0 else 0)
        length = 32 if base == 0 else 25
        out.append(
            f'<g transform="translate({_f(cx + base * 0.22)} {_f(top + 7)}) rotate({_f(ang)})">'
            f'<path d="M 0 0 C -9 -8 -7 {-length+4} 0 {-length} C 7 {-length+4} 9 -8 0 0 Z" '
            f'fill="{BODY}" stroke="{INK}" stroke-width="3.2" stroke-linejoin="round"/>'
            f'<path d="M -3.5 {_f(-length+7)} C -3 {-length+2} 3 {-length+2} 3.5 {_f(-length+7)} C 2 {-length+9} -2 {-length+9} -3.5 {_f(-length+7)} Z" fill="{TUFT_TIP}"/>'
            '</g>'
        )
    return "".join(out)


def _foot(cx, lift, face):
    # the outline's outer edge touches GROUND at the sole's lowest point
    toe = face * 4
    return (
        f'<path d="M {_f(cx-15+toe)} {_f(GROUND-4-lift)} Q {_f(cx+toe)} {_f(GROUND-16-lift)} {_f(cx+15+toe)} {_f(GROUND-4-lift)} '
        f'Q {_f(cx+toe)} {_f(GROUND+0.8-lift)} {_f(cx-15+toe)} {_f(GROUND-4-lift)} Z" '
        f'fill="{FOOT}" stroke="{INK}" stroke-width="3.2" stroke-linejoin="round"/>'
    )


def _sparkle(x, y, r, color="#FFC93C"):
    d = (f"M {_f(x)} {_f(y-r)} Q {_f(x+r*0.18)} {_f(y-r*0.18)} {_f(x+r)} {_f(y)} "
         f"Q {_f(x+r*0.18)} {_f(y+r*0.18)} {_f(x)} {_f(y+r)} Q {_f(x-r*0.18)} {_f(y+r*0.18)} {_f(x-r)} {_f(y)} "
         f"Q {_f(x-r*0.18)} {_f(y-r*0.18)} {_f(x)} {_f(y-r)} Z")
    return f'<path d="{d}" fill="{color}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'


def _extras(p, cx, cy, top):
    out = []
    if "sparkles" in p.extras:
        out += [_sparkle(30, top + 6, 10), _sparkle(170, top + 18, 8, "#3FD68C"), _sparkle(160, top - 14, 6, "#FF8FB1")]
    if "sweat" in p.extras:
        x, y = cx + 50, cy - 50
        out.append(f'<path d="M {_f(x)} {_f(y)} Q {_f(x+8)} {_f(y+12)} {_f(x)} {_f(y+16)} Q {_f(x-8)} {_f(y+12)} {_f(x)} {_f(y)} Z" '
                   f'fill="#8FD3FF" stroke="{INK}" stroke-width="2.4"/>')
    if "scratch" in p.extras:
        for i, (dx, dy) in enumerate(((48, -58), (58, -46), (62, -32))):
            out.append(f'<path d="M {_f(cx+dx)} {_f(cy+dy)} l 8 -4" stroke="{INK}" stroke-width="2.6" stroke-linecap="round"/>')
    if "bags" in p.extras:
        for ex in (cx - 21, cx + 21):
            out.append(f'<path d="M {_f(ex-8)} {_f(cy-2)} Q {_f(ex)} {_f(cy+3)} {_f(ex+8)} {_f(cy-2)}" '
                       f'stroke="{BODY_DARK}" stroke-width="2.4" fill="none" stroke-linecap="round"/>')
    if "motion" in p.extras:
        side = 1 if p.face < 0 else -1
        for i, dy in enumerate((-10, 6, 22)):
            x0 = cx + side * (70 + i * 4)
            out.append(f'<path d="M {_f(x0)} {_f(cy+dy)} l {_f(side*14)} 0" stroke="{INK}" stroke-width="3" '
                       'stroke-linecap="round" opacity=".35"/>')
    if "hearts" in p.extras:
        for x, y, s in ((34, top + 10, 1.0), (166, top + 26, 0.8)):
            out.append(f'<path transform="translate({_f(x)} {_f(y)}) scale({s})" d="M 0 6 C -12 -3 -6 -12 0 -5 C 6 -12 12 -3 0 6 Z" '
                       f'fill="#FF6B8A" stroke="{INK}" stroke-width="2"/>')
    return "".join(out)


def figure(p: Pose) -> str:
    """Tovik in pose p, as SVG elements in cell coordinates (uses the ids from defs())."""
    cx = 100.0
    sitting = p.legs == "sit"
    rx, ry = (64.0, 62.0) if sitting else (60.0, 66.0)
    bottom = (GROUND - 4) if sitting else (GROUND - 20)
    bottom += p.dy
    cy = bottom - ry
    top = cy - ry * p.sy
    fx = p.face

    legs = []
    if sitting:
        legs.append(_foot(cx - 24 + fx * 6, 0, fx))
        legs.append(_foot(cx + 24 + fx * 6, 0, fx))
    else:
        (ldx, llift, rdx, rlift) = p.step
        hip = bottom - 4
        for hx, dx, lift in ((cx - 17, ldx, llift), (cx + 17, rdx, rlift)):
            fxp = hx + dx + fx * 3
            leg = f'M {_f(hx)} {_f(hip)} L {_f(fxp)} {_f(GROUND-8-lift)}'
            legs.append(f'<path d="{leg}" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>')
            legs.append(f'<path d="{leg}" stroke="{FOOT}" stroke-width="5" stroke-linecap="round"/>')
            legs.append(_foot(fxp, lift, fx))

    body = [
        f'<ellipse cx="{_f(cx)}" cy="{_f(cy)}" rx="{_f(rx)}" ry="{_f(ry)}" fill="url(#tv-body)" '
        f'stroke="{INK}" stroke-width="{STROKE}"/>',
        f'<ellipse cx="{_f(cx + fx*8)}" cy="{_f(cy+24)}" rx="{_f(rx*0.64)}" ry="{_f(ry*0.62)}" fill="url(#tv-belly)"/>',
        # a few belly feathers
        f'<path d="M {_f(cx-12+fx*8)} {_f(cy+30)} q 6 6 12 0 q 6 6 12 0" stroke="#E8D6BC" stroke-width="2.4" fill="none" stroke-linecap="round"/>',
    ]
    eye_y = cy - 20
    ex = 22.0
    lcx, rcx = cx - ex + fx * 14, cx + ex + fx * 14
    face = [
        f'<ellipse cx="{_f(lcx-10)}" cy="{_f(eye_y+24)}" rx="10" ry="6.5" fill="{CHEEK}" opacity="{_f(p.cheeks)}"/>',
        f'<ellipse cx="{_f(rcx+10)}" cy="{_f(eye_y+24)}" rx="10" ry="6.5" fill="{CHEEK}" opacity="{_f(p.cheeks)}"/>',
        _eye(lcx, eye_y, p.eyes, p.look, -1),
        _eye(rcx, eye_y, p.eyes, p.look, 1),
        _brows(lcx, rcx, eye_y - 19, p.brows),
        _beak(cx + fx * 16, eye_y + 22, p.beak, fx),
    ]
    shoulder_y = cy + 6
    wings = [
        _wing(cx - rx + 8, shoulder_y, p.arm_l, -1),
        _wing(cx + rx - 8, shoulder_y, p.arm_r, 1),
    ]
    # Squash and stretch about the middle of the body's bottom so the feet stay planted.
    squash = (f'translate({_f(cx)} {_f(bottom)}) rotate({_f(p.tilt)}) scale({_f(p.sx)} {_f(p.sy)}) '
              f'translate({_f(-cx)} {_f(-bottom)})')
    upper = (
        f'<g transform="{squash}">'
        + _tuft(cx + fx * 6, cy - ry, p.tuft)
        + "".join(body) + "".join(face) + "".join(wings)
        + _extras(p, cx, cy, top) + '</g>'
    )
    return '<g class="tovik">' + "".join(legs) + upper + '</g>'


def pose(**kw) -> Pose:
    return Pose(**kw)


def with_(p: Pose, **kw) -> Pose:
    return replace(p, **kw)


def svg_document(width, height, content, view_box=None):
    vb = view_box or f"0 0 {width} {height}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{vb}">'
            + defs() + content + '</svg>')
