"""The program's icon: a glossy wrapped cherry sweet on a candy-land tile.

Writes assets/icons/bonbonia.svg (256 x 256); the build bakes it to 48, 128 and 256 px PNGs.
"""
import os

from common import blur, lin, poly, rad, star_points

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "icons",
                   "bonbonia.svg")


def defs():
    return "\n".join([
        lin("sky", [(0, "#bfe6ff"), (0.55, "#ffd3ea"), (1, "#ff9cc9")]),
        lin("rim", [(0, "#ff7fb8"), (1, "#d8407f")]),
        rad("cherry", [(0, "#ffb3bd"), (0.35, "#f0203c"), (1, "#7e0016")], cx=0.38, cy=0.3,
            r=0.8, fx=0.32, fy=0.24),
        lin("wrap", [(0, "#ffe6ee"), (0.5, "#ff8fb0"), (1, "#c8345f")], x2=0, y2=1),
        lin("gloss", [(0, "#ffffff", 0.95), (1, "#ffffff", 0.05)]),
        rad("gold", [(0, "#fffbe0"), (0.4, "#ffd949"), (1, "#d98d00")], cx=0.4, cy=0.35, r=0.7),
        blur("shadow", 5),
        blur("soft", 9, 0.6),
    ])


def wrapper_end(side):
    """A twisted paper end, pointing left (side -1) or right (side 1) from the sweet."""
    x0 = 128 + side * 52
    x1 = 128 + side * 104
    return (f'<path d="M{x0},128 L{x1},84 Q{x1 + side * 10},128 {x1},172 Z" fill="url(#wrap)" '
            f'stroke="#8a1d40" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M{x0 + side * 14},122 L{x1 - side * 8},98 M{x0 + side * 14},134 '
            f'L{x1 - side * 8},158" stroke="#ffffff" stroke-opacity="0.6" stroke-width="4" '
            'stroke-linecap="round" fill="none"/>')


def body():
    star = poly(star_points(196, 62, 26, 11))
    return "".join([
        # the tile: candy-land gradient in a thick pink rim
        '<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#sky)" stroke="url(#rim)" '
        'stroke-width="12"/>',
        # blurred sweets in the background
        '<circle cx="62" cy="200" r="26" fill="#8fe3b0" opacity="0.55" filter="url(#soft)"/>',
        '<circle cx="200" cy="206" r="20" fill="#9fc8ff" opacity="0.55" filter="url(#soft)"/>',
        # the wrapped sweet and its shadow
        '<ellipse cx="132" cy="186" rx="84" ry="16" fill="#5a1a3a" opacity="0.35" '
        'filter="url(#shadow)"/>',
        wrapper_end(-1),
        wrapper_end(1),
        '<circle cx="128" cy="128" r="58" fill="url(#cherry)" stroke="#6a0014" stroke-width="6"/>',
        '<ellipse cx="110" cy="98" rx="30" ry="16" fill="url(#gloss)" '
        'transform="rotate(-25 110 98)"/>',
        '<circle cx="156" cy="112" r="6" fill="#ffffff" opacity="0.85"/>',
        # a sparkle star
        f'<path d="{star}" fill="url(#gold)" stroke="#a86800" stroke-width="4" '
        'stroke-linejoin="round"/>',
    ])


def build():
    svg = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
           'viewBox="0 0 256 256">',
           "<title>Bonbonia</title>",
           "<defs>", defs(), "</defs>",
           body(),
           "</svg>"]
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        f.write("\n".join(svg) + "\n")
    return OUT


if __name__ == "__main__":
    print(build())
