"""Tovik's five mood faces: a full figure and a head crop per mood, as SVG documents.

Usage: moods.py OUT_DIR   (writes NAME.svg and NAME-head.svg; generate.sh renders them to PNG)
"""

import os
import sys

from tovik import Pose, figure, svg_document

MOODS = {
    "tegang": Pose(eyes="wide", look=(0, 1), brows="worry", arm_l=4, arm_r=4, sx=0.97, beak=0.12,
                   cheeks=0.25, extras=("sweat",)),
    "lelah": Pose(eyes="half", brows="tired", tuft=0.9, tilt=-5, dy=3, sy=0.95, arm_l=3, arm_r=3,
                  cheeks=0.25, extras=("bags",)),
    "biasa": Pose(look=(0, 1)),
    "tenang": Pose(eyes="happy", cheeks=0.8, arm_l=20, arm_r=20, tilt=3),
    "semangat": Pose(eyes="sparkle", beak=0.9, arm_l=158, arm_r=158, dy=-3, cheeks=0.85,
                     extras=("sparkles",)),
}

# Square frames, in sprite-cell coordinates: the whole figure with its raised wings, and the head.
FULL_BOX = "-12 18 224 224"
HEAD_BOX = "26 50 148 148"
FULL_PX = 320
HEAD_PX = 192


def write(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for name, pose in MOODS.items():
        art = figure(pose)
        for suffix, box, px in (("", FULL_BOX, FULL_PX), ("-head", HEAD_BOX, HEAD_PX)):
            with open(os.path.join(out_dir, f"{name}{suffix}.svg"), "w") as f:
                f.write(svg_document(px, px, art, view_box=box))


if __name__ == "__main__":
    write(sys.argv[1])
