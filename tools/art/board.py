"""Board tiles, the level scene background and the bomb explosion."""
import math
import random
from common import sheet, star_points, poly, lin, rad, blur


def backg():
    # One soft translucent panel, tiled; the four corner tiles round their outer corner.
    fill = 'fill="#fff0f8" fill-opacity="0.7"'
    r = 22
    shapes = [
        '<rect x="0" y="0" width="90" height="90" {f}/>',
        f'<path d="M{r},0 H90 V90 H0 V{r} A{r},{r} 0 0 1 {r},0 Z" {{f}}/>',
        f'<path d="M0,0 H{90 - r} A{r},{r} 0 0 1 90,{r} V90 H0 Z" {{f}}/>',
        f'<path d="M0,0 H90 V90 H{r} A{r},{r} 0 0 1 0,{90 - r} Z" {{f}}/>',
        f'<path d="M0,0 H90 V{90 - r} A{r},{r} 0 0 1 {90 - r},90 H0 Z" {{f}}/>',
    ]
    bodies = [s.format(f=fill) for s in shapes]
    return sheet("backg", 5, 90, 90, "", bodies,
                 "Cell background panel: 0 plain, 1 top-left, 2 top-right, 3 bottom-left, "
                 "4 bottom-right corner; 90x90, origin at the centre.")


def item_border():
    defs = "\n".join([
        lin("tileA", [(0, "#2e1860", 0.52), (1, "#22104a", 0.6)]),
        lin("tileB", [(0, "#3a2270", 0.34), (1, "#2c1860", 0.42)]),
        rad("tileG", [(0, "#fffbe0"), (0.45, "#ffe066"), (1, "#f0a818")], r=0.7),
        lin("rimT", [(0, "#ffffff", 0.0), (1, "#ffffff", 0.0)]),
        blur("gb", 3, 0.3),
    ])

    def tile(grad, rim_op):
        return (f'<rect x="4" y="4" width="82" height="82" rx="11" fill="url(#{grad})"/>'
                # inner shadow on the top edge, light catch on the bottom edge
                f'<path d="M9,6.5 H81" stroke="#1a0a2e" stroke-opacity="0.35" stroke-width="2.2" '
                'stroke-linecap="round"/>'
                f'<path d="M10,84 H80" stroke="#ffffff" stroke-opacity="{rim_op}" '
                'stroke-width="1.6" stroke-linecap="round"/>')

    lit = ('<rect x="3" y="3" width="84" height="84" rx="12" fill="#ffd23a" opacity="0.8" '
           'filter="url(#gb)"/>'
           '<rect x="4" y="4" width="82" height="82" rx="11" fill="url(#tileG)" '
           'fill-opacity="0.9" stroke="#fff6c0" stroke-width="2"/>'
           '<rect x="10" y="9" width="70" height="22" rx="9" fill="#ffffff" opacity="0.35"/>')
    return sheet("item_border", 3, 90, 90, defs,
                 [tile("tileA", 0.18), tile("tileB", 0.22), lit],
                 "Cell tiles: 0 and 1 checkerboard shades, 2 lit gold; 90x90, origin at the "
                 "centre.")


def lollipop(x, y, r, c1, c2, stick_len, ang=0):
    arms = []
    for i in range(4):
        a0 = i * 90
        arms.append(
            f'<path d="M0,0 Q{r * 0.9:.1f},{-r * 0.2:.1f} {r * 0.7:.1f},{r * 0.7:.1f} '
            f'Q{r * 0.3:.1f},{r * 0.4:.1f} 0,0 Z" fill="{c2}" transform="rotate({a0})"/>')
    return (f'<g transform="translate({x},{y}) rotate({ang})">'
            f'<rect x="{-r * 0.1:.1f}" y="0" width="{r * 0.2:.1f}" height="{stick_len}" '
            'rx="3" fill="#fffaf0"/>'
            f'<circle r="{r}" fill="{c1}"/>' + "".join(arms) +
            f'<circle cx="{-r * 0.35:.1f}" cy="{-r * 0.4:.1f}" r="{r * 0.25:.1f}" fill="#fff" '
            'opacity="0.6"/></g>')


def gumdrop(x, y, s, c):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            f'<path d="M-30,20 C-30,-10 -16,-28 0,-28 C16,-28 30,-10 30,20 C30,28 -30,28 -30,20 Z" '
            f'fill="{c}"/><ellipse cx="-10" cy="-12" rx="9" ry="6" fill="#fff" opacity="0.5"/>'
            "</g>")


def wrapped(x, y, s, c, ang):
    return (f'<g transform="translate({x},{y}) rotate({ang}) scale({s})">'
            f'<path d="M-20,-6 L-42,-20 L-40,20 L-20,6 Z M20,-6 L42,-20 L40,20 L20,6 Z" '
            f'fill="{c}" opacity="0.85"/>'
            f'<ellipse rx="24" ry="18" fill="{c}"/>'
            '<ellipse cx="-7" cy="-7" rx="9" ry="5" fill="#fff" opacity="0.5"/></g>')


def cloud(x, y, s, op=0.9):
    return (f'<g transform="translate({x},{y}) scale({s})" opacity="{op}" filter="url(#cl)">'
            '<ellipse cx="0" cy="10" rx="80" ry="22" fill="#ffffff"/>'
            '<circle cx="-38" cy="0" r="26" fill="#ffffff"/>'
            '<circle cx="0" cy="-14" r="36" fill="#ffffff"/>'
            '<circle cx="40" cy="-2" r="26" fill="#ffffff"/>'
            '<ellipse cx="0" cy="22" rx="70" ry="10" fill="#e8d8f4" opacity="0.7"/></g>')


def city(base_y, fill, op, seed, scale=1.0):
    rnd = random.Random(seed)
    p = []
    x = -20
    while x < 740:
        w = rnd.randint(40, 80) * scale
        h = rnd.randint(90, 220) * scale
        kind = rnd.choice(["dome", "tower", "cup", "lolly", "tower"])
        top = base_y - h
        if kind == "dome":
            p.append(f'<rect x="{x:.0f}" y="{top + w / 2:.0f}" width="{w:.0f}" '
                     f'height="{h - w / 2:.0f}"/>'
                     f'<circle cx="{x + w / 2:.0f}" cy="{top + w / 2:.0f}" r="{w / 2:.0f}"/>'
                     f'<rect x="{x + w / 2 - 2:.0f}" y="{top - 18 * scale:.0f}" width="4" '
                     f'height="{20 * scale:.0f}"/>'
                     f'<circle cx="{x + w / 2:.0f}" cy="{top - 20 * scale:.0f}" r="{5 * scale:.0f}"/>')
        elif kind == "tower":
            p.append(f'<rect x="{x:.0f}" y="{top:.0f}" width="{w:.0f}" height="{h:.0f}" rx="6"/>'
                     f'<path d="M{x - 6:.0f},{top + 4:.0f} L{x + w / 2:.0f},{top - 40 * scale:.0f} '
                     f'L{x + w + 6:.0f},{top + 4:.0f} Z"/>')
        elif kind == "cup":
            p.append(f'<path d="M{x:.0f},{top + 30 * scale:.0f} L{x + w:.0f},{top + 30 * scale:.0f} '
                     f'L{x + w - 8:.0f},{base_y} L{x + 8:.0f},{base_y} Z"/>'
                     f'<ellipse cx="{x + w / 2:.0f}" cy="{top + 26 * scale:.0f}" '
                     f'rx="{w / 2 + 6:.0f}" ry="{22 * scale:.0f}"/>'
                     f'<circle cx="{x + w / 2:.0f}" cy="{top + 2 * scale:.0f}" r="{10 * scale:.0f}"/>')
        else:
            p.append(f'<rect x="{x + w / 2 - 4:.0f}" y="{top + 20:.0f}" width="8" '
                     f'height="{h - 20:.0f}"/>'
                     f'<circle cx="{x + w / 2:.0f}" cy="{top + 20:.0f}" r="{w / 2.2:.0f}"/>')
        x += w + rnd.randint(-10, 14)
    p.append(f'<rect x="0" y="{base_y - 2}" width="720" height="400"/>')
    return f'<g fill="{fill}" opacity="{op}" filter="url(#cityb)">' + "".join(p) + "</g>"


def hills():
    return (
        # back hill: strawberry cream with an icing drip edge
        '<path d="M0,1080 C120,1020 240,1030 360,1070 C480,1110 600,1040 720,1050 V1280 H0 Z" '
        'fill="url(#hill1)"/>'
        '<path d="M0,1080 C120,1020 240,1030 360,1070 C480,1110 600,1040 720,1050" fill="none" '
        'stroke="#ffffff" stroke-opacity="0.7" stroke-width="5"/>'
        # front hill
        '<path d="M0,1170 C140,1120 260,1130 380,1165 C500,1200 620,1140 720,1150 V1280 H0 Z" '
        'fill="url(#hill2)"/>'
        '<path d="M0,1170 C140,1120 260,1130 380,1165 C500,1200 620,1140 720,1150" fill="none" '
        'stroke="#fff4f8" stroke-width="10" stroke-linecap="round"/>'
        + "".join(
            f'<path d="M{x},{y} q0,{d} 7,{d} q7,0 7,-{d}" fill="#fff4f8"/>'
            for x, y, d in [(60, 1147, 18), (170, 1133, 26), (300, 1148, 14), (420, 1174, 22),
                            (540, 1170, 16), (650, 1148, 24)]))


def room_background():
    defs = "\n".join([
        lin("sky", [(0, "#9fd6ff"), (0.35, "#cfe8ff"), (0.62, "#f4dcf4"), (1, "#ffb3d4")]),
        rad("sun", [(0, "#fffbe6", 0.95), (0.3, "#fff4c4", 0.6), (1, "#fff4c4", 0)]),
        lin("hill1", [(0, "#ffc2dc"), (1, "#ff9ec6")]),
        lin("hill2", [(0, "#ffa8cc"), (1, "#f57fb0")]),
        blur("cl", 2.5, 0.3), blur("cityb", 1.6, 0.1), blur("far", 5, 0.5),
        blur("mid", 3.2, 0.5), blur("bok", 8, 0.5),
    ])
    p = ['<rect width="720" height="1280" fill="url(#sky)"/>',
         '<circle cx="600" cy="120" r="230" fill="url(#sun)"/>']
    # soft rays from the sun
    for a in range(0, 360, 30):
        p.append(f'<path d="M600,120 L{600 + 700 * math.cos(math.radians(a - 5)):.0f},'
                 f'{120 + 700 * math.sin(math.radians(a - 5)):.0f} '
                 f'L{600 + 700 * math.cos(math.radians(a + 5)):.0f},'
                 f'{120 + 700 * math.sin(math.radians(a + 5)):.0f} Z" fill="#ffffff" '
                 'opacity="0.07"/>')
    p.append(cloud(140, 120, 1.0))
    p.append(cloud(520, 260, 0.7, 0.75))
    p.append(cloud(90, 430, 0.55, 0.6))
    p.append(cloud(640, 560, 0.6, 0.55))
    # far candy town
    p.append(city(1010, "#d7c4f2", 0.75, 7, 1.0))
    p.append(city(1050, "#efb8dc", 0.8, 11, 0.8))
    p.append(hills())
    # blurred sweets drifting at the edges
    p.append(f'<g filter="url(#far)" opacity="0.55">'
             f'{lollipop(50, 230, 34, "#ff7fb0", "#ffffff", 90, -15)}'
             f'{gumdrop(675, 420, 0.9, "#8fe0ff")}'
             f'{wrapped(40, 760, 0.9, "#ffd24a", 25)}'
             f'{gumdrop(690, 880, 0.7, "#b58cff")}'
             '</g>')
    p.append(f'<g filter="url(#mid)" opacity="0.8">'
             f'{lollipop(660, 1130, 46, "#8fe08a", "#ffffff", 120, 12)}'
             f'{wrapped(90, 1170, 1.1, "#ff8a5a", -20)}'
             f'{gumdrop(330, 1230, 0.9, "#ff5c7a")}'
             '</g>')
    # bokeh
    rnd = random.Random(3)
    for _ in range(14):
        x, y, r = rnd.randint(0, 720), rnd.randint(0, 1280), rnd.randint(10, 34)
        p.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" '
                 f'opacity="{rnd.uniform(0.12, 0.28):.2f}" filter="url(#bok)"/>')
    return sheet("room_background", 1, 720, 1280, defs, ["".join(p)],
                 "Level scene background, 720x1280, origin at the top left.")


def bomb_explode():
    W = 180
    defs = "\n".join([
        rad("fire", [(0, "#ffffff"), (0.3, "#fff6a0"), (0.6, "#ffb020"), (0.85, "#ff6a10"),
                     (1, "#e02a00", 0)]),
        rad("fire2", [(0, "#fff2a0"), (0.45, "#ff9a1a"), (0.8, "#f0480a"), (1, "#b01800", 0.9)]),
        rad("smoke", [(0, "#d8c8d8"), (0.55, "#a48ca8", 0.9), (1, "#7a6080", 0)]),
        rad("flash", [(0, "#ffffff"), (0.5, "#ffffe0", 0.8), (1, "#ffffe0", 0)]),
        blur("eb", 1.8, 0.5), blur("eb2", 5, 0.6), blur("es", 2.5, 0.6),
    ])
    rnd = random.Random(5)
    spikes = [rnd.uniform(0.55, 1.0) for _ in range(18)]
    spark_dirs = [i * 30 + rnd.uniform(-10, 10) for i in range(12)]
    puffs = [(i * 30 + rnd.uniform(-10, 10), rnd.uniform(0.8, 1.05), rnd.uniform(0.75, 1.1))
             for i in range(12)]
    c = 90
    bodies = []
    for t in range(8):
        p = []
        fire_r = [26, 52, 70, 76, 68, 54, 36, 18][t]
        fire_op = [1, 1, 1, 0.95, 0.85, 0.7, 0.5, 0.3][t]
        smoke_op = [0, 0, 0.45, 0.7, 0.8, 0.75, 0.55, 0.3][t]
        smoke_d = [0, 0, 40, 48, 54, 58, 61, 63][t]
        # irregular fireball with flame tongues
        pts = []
        for i in range(36):
            a = math.radians(i * 10 + t * 3)
            j = i // 2
            r = fire_r * (spikes[j % 18] if i % 2 == 0 else 0.62)
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
        p.append(f'<path d="{poly(pts)}" fill="url(#fire2)" opacity="{fire_op:.2f}" '
                 'filter="url(#eb)"/>')
        p.append(f'<circle cx="{c}" cy="{c}" r="{fire_r * 0.62:.1f}" fill="url(#fire)" '
                 f'opacity="{fire_op:.2f}"/>')
        # shock ring
        if 1 <= t <= 4:
            rr = [0, 58, 74, 82, 86][t]
            p.append(f'<circle cx="{c}" cy="{c}" r="{rr}" fill="none" stroke="#ffffff" '
                     f'stroke-width="{[0, 6, 4, 2.5, 1.5][t]}" opacity="{[0, 0.9, 0.6, 0.35, 0.15][t]}"/>')
        # smoke puffs rolling outward: behind the fire, then over the dying fire
        smoke = []
        if smoke_op > 0:
            for a, d, s in puffs:
                rr = 23 * s * (0.75 + 0.1 * t)
                dist = smoke_d * d
                x = c + dist * math.cos(math.radians(a))
                y = c + dist * math.sin(math.radians(a)) - t
                smoke.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rr:.1f}" fill="url(#smoke)" '
                             f'opacity="{smoke_op:.2f}" filter="url(#es)"/>')
        if t <= 4:
            p[0:0] = smoke
        else:
            p.extend(smoke)
        if t < 3:
            p.append(f'<circle cx="{c}" cy="{c}" r="{[38, 58, 66][t]}" fill="url(#flash)" '
                     f'opacity="{[1, 0.75, 0.4][t]}" filter="url(#eb2)"/>')
        # streaking sparks and candy crumbs
        if 1 <= t <= 6:
            for i, a in enumerate(spark_dirs):
                d0 = 24 + 10 * t + (i % 3) * 4
                d1 = d0 + 14 - t
                ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
                op = 1 - (t - 1) / 6
                if i % 2 == 0:
                    p.append(f'<path d="M{c + d0 * ca:.1f},{c + d0 * sa:.1f} '
                             f'L{c + d1 * ca:.1f},{c + d1 * sa:.1f}" stroke="#fff6a0" '
                             f'stroke-width="3" stroke-linecap="round" opacity="{op:.2f}"/>')
                else:
                    col = ["#ff7ab0", "#7ad8ff", "#ffe14a", "#9af08a", "#c49aff", "#ffffff"][i % 6]
                    x, y = c + d1 * ca, c + d1 * sa
                    p.append(f'<rect x="{x - 4:.1f}" y="{y - 1.6:.1f}" width="8" height="3.2" '
                             f'rx="1.6" fill="{col}" opacity="{op:.2f}" '
                             f'transform="rotate({a + t * 30:.0f} {x:.1f} {y:.1f})"/>')
        bodies.append("".join(p))
    return sheet("BombExplode", 8, W, W, defs, bodies,
                 "Bomb explosion, 8 frames of 180x180, origin at the centre.")


if __name__ == "__main__":
    for f in (backg, item_border, room_background, bomb_explode):
        print(f())
