"""The pet's sprite atlas: 8 x 6 cells of 200 x 240, cells 0-43 in the pet page's poses.

Writes one SVG of 1600 x 1440; generate.sh renders it to a WebP with transparency.
Cell i lies in column i % 8 and row i // 8; cells 44-47 stay empty.
"""

import math
import sys

from tovik import Pose, figure, svg_document, with_

CELL_W, CELL_H, COLS, ROWS = 200, 240, 8, 6
# Tovik is drawn a little larger in the cells than elsewhere, growing from the feet, so that the
# pet fills its window; the widest and tallest poses still keep clear of the cell's edges.
SCALE = 1.1

STAND = Pose()
SIT = Pose(legs="sit", arm_l=18, arm_r=18)


def standing():
    return [
        STAND,
        with_(STAND, eyes="blink"),
        with_(STAND, look=(-4, 1), face=-0.15),
        with_(STAND, dy=1.5, sy=0.985, arm_l=20, arm_r=20, look=(0, 2)),
    ]


def waving():
    # the right wing goes up and swings from side to side
    return [with_(STAND, arm_r=a, beak=b, eyes="open" if i < 2 else "happy", tilt=-2, cheeks=0.7)
            for i, (a, b) in enumerate(((138, 0.2), (150, 0.45), (162, 0.5), (174, 0.5)))]


def cheering():
    return [
        with_(STAND, dy=4, sx=1.04, sy=0.94, arm_l=25, arm_r=25, eyes="happy", beak=0.3),
        with_(STAND, dy=0, arm_l=145, arm_r=145, eyes="happy", beak=0.6),
        with_(STAND, dy=-4, sx=0.96, sy=1.04, arm_l=155, arm_r=155, eyes="sparkle", beak=0.9, extras=("sparkles",)),
        with_(STAND, dy=-6, sx=0.95, sy=1.06, arm_l=172, arm_r=172, eyes="sparkle", beak=1.0,
              extras=("sparkles",), cheeks=0.8),
    ]


def looking():
    return [
        STAND,
        with_(STAND, face=-0.9, look=(-5, 0), tilt=-4, arm_l=22),
        with_(STAND, face=0, look=(0, -3), brows="up"),
        with_(STAND, face=0.9, look=(5, 0), tilt=4, arm_r=22),
    ]


def sitting_down():
    # from standing to sitting: the body sinks and the legs fold forward
    return [
        with_(STAND, dy=3, sx=1.02, sy=0.97, arm_l=18, arm_r=18),
        with_(STAND, dy=8, sx=1.04, sy=0.93, arm_l=22, arm_r=22, eyes="happy"),
        with_(SIT, dy=-6, arm_l=20, arm_r=20),
        SIT,
    ]


def sitting():
    return [
        SIT,
        with_(SIT, eyes="blink"),
        with_(SIT, face=-0.5, look=(-4, 0), tilt=-3),
        with_(SIT, eyes="happy", tilt=3, cheeks=0.75, beak=0.2),
    ]


def scratching():
    return [
        with_(SIT, arm_r=150, look=(3, -4), brows="up"),
        with_(SIT, arm_r=162, eyes="squint_r", look=(2, -3), extras=("scratch",), tilt=2),
        with_(SIT, arm_r=172, eyes="happy", extras=("scratch",), tilt=4, beak=0.15),
        with_(SIT, arm_r=158, look=(4, -4), brows="up", tilt=1),
    ]


def asleep():
    return [with_(SIT, eyes="closed", tilt=-6, dy=0, sy=0.97, tuft=0.6, arm_l=8, arm_r=8, cheeks=0.7)]


def in_air():
    return [with_(STAND, dy=-8, sy=1.03, sx=0.96, arm_l=150, arm_r=150, eyes="wide", beak=0.5, step=(-4, 0, 4, 0))]


def landing():
    return [
        with_(STAND, dy=8, sx=1.06, sy=0.88, arm_l=26, arm_r=26, eyes="closed", step=(-8, 0, 8, 0)),
        with_(STAND, dy=3, sx=1.03, sy=0.96, arm_l=24, arm_r=24, eyes="happy"),
    ]


def walking(direction):
    """Six steps facing left (-1) or right (1): the feet take turns, the body bobs, the wings swing."""
    frames = []
    for i in range(6):
        ph = i / 6 * 2 * math.pi
        s = math.sin(ph)
        lead = 9 * s * direction
        lift_l = max(0.0, 7 * math.sin(ph)) if direction < 0 else max(0.0, -7 * math.sin(ph))
        lift_r = max(0.0, -7 * math.sin(ph)) if direction < 0 else max(0.0, 7 * math.sin(ph))
        frames.append(with_(
            STAND,
            face=0.85 * direction,
            look=(4 * direction, 0),
            dy=-2.5 * abs(math.sin(ph)),
            tilt=2.5 * direction,
            arm_l=14 + 14 * s,
            arm_r=14 - 14 * s,
            step=(lead, lift_l, -lead, lift_r),
            beak=0.0,
        ))
    return frames


def poses():
    cells = (standing() + waving() + cheering() + looking() + sitting_down() + sitting()
             + scratching() + asleep() + in_air() + landing() + walking(-1) + walking(1))
    assert len(cells) == 44, len(cells)
    return cells


def atlas_svg():
    parts = []
    for i, p in enumerate(poses()):
        x, y = (i % COLS) * CELL_W, (i // COLS) * CELL_H
        grow = f"translate(100 236) scale({SCALE}) translate(-100 -236)"
        parts.append(f'<g transform="translate({x} {y}) {grow}">{figure(p)}</g>')
    return svg_document(CELL_W * COLS, CELL_H * ROWS, "".join(parts))


if __name__ == "__main__":
    sys.stdout.write(atlas_svg())
