"""The block pictures: six sweets, line specials, bombs, crates, cherry, multiball, nine-block."""
import math
from common import sheet, star_points, poly, lin, rad, blur

# light, mid, dark, outline
PAL = {
    1: ("#ffa4a4", "#f2324c", "#a80c28", "#6e0418"),  # cherry red
    2: ("#ffe0a0", "#ffa12e", "#e06a00", "#8a3400"),  # tangerine
    3: ("#fffef0", "#ffec50", "#f0bc10", "#9c6a00"),  # lemon
    4: ("#e4fff0", "#66eeaa", "#1fb070", "#0a5e38"),  # mint
    5: ("#c8ecff", "#36a2ec", "#1462b4", "#0a3c78"),  # sky blue
    6: ("#c288ee", "#6a1cae", "#380a68", "#22053f"),  # grape
}


def shape_d(k):
    if k == 1:  # round jelly drop: plump dome
        return ("M45,9 C62,9 79,24 79,48 C79,68 64,80 45,80 C26,80 11,68 11,48 "
                "C11,24 28,9 45,9 Z")
    if k == 2:  # rounded-square caramel
        return ("M27,11 H63 Q79,11 79,27 V63 Q79,79 63,79 H27 Q11,79 11,63 V27 "
                "Q11,11 27,11 Z")
    if k == 3:  # five-point star (rounded by the stroke)
        return poly(star_points(45, 48, 37, 17))
    if k == 4:  # leaf / diamond gum
        return "M45,6 Q64,24 81,45 Q64,66 45,84 Q26,66 9,45 Q26,24 45,6 Z"
    if k == 5:  # ring doughnut (hole cut by even-odd)
        return ("M45,9 A36,36 0 1 1 44.99,9 Z M45,32 A13,13 0 1 0 45.01,32 Z")
    if k == 6:  # heart
        return ("M45,81 C24,66 8,52 8,32 C8,18 18,10 29,10 C37,10 42,15 45,21 "
                "C48,15 53,10 61,10 C72,10 82,18 82,32 C82,52 66,66 45,81 Z")
    raise ValueError(k)


def defs():
    d = [blur("sh", 2.2), blur("glow", 4.5, 0.6), blur("b1", 1.0), blur("b2", 2.0, 0.6),
         blur("b05", 0.6)]
    for k, (li, mi, da, ol) in PAL.items():
        d.append(rad(f"body{k}", [(0, li), (0.45, mi), (1, da)], cx=0.38, cy=0.3, r=0.78,
                     fx=0.35, fy=0.25))
        d.append(f'<clipPath id="clip{k}"><path d="{shape_d(k)}" clip-rule="evenodd"/></clipPath>')
    d.append(lin("gloss", [(0, "#ffffff", 0.95), (1, "#ffffff", 0.05)]))
    d.append(lin("stripe", [(0, "#ffffff"), (1, "#f2f2ff")]))
    d.append(lin("stripev", [(0, "#ffffff"), (1, "#f2f2ff")], x2=1, y2=0))
    # wood
    d.append(lin("wood", [(0, "#e8b679"), (0.5, "#c98b4a"), (1, "#9a5e2a")]))
    d.append(lin("woodv", [(0, "#e8b679"), (0.5, "#c98b4a"), (1, "#9a5e2a")], x2=1, y2=0))
    d.append(lin("woodd", [(0, "#dca56a"), (1, "#a86b33")], x1=0, y1=1, x2=1, y2=0))
    # bomb parts
    d.append(lin("metal", [(0, "#f4f4f8"), (0.5, "#a9aab8"), (1, "#5d5e6e")], x2=1, y2=1))
    d.append(rad("spark", [(0, "#ffffff"), (0.35, "#fff27a"), (0.7, "#ff9d1a", 0.8),
                           (1, "#ff5a00", 0)]))
    d.append(rad("label", [(0, "#ffffff"), (0.7, "#fff8ea"), (1, "#f4e4c8")], cx=0.45, cy=0.4,
                 r=0.65))
    # chocolate, gold, cherry
    d.append(rad("choc", [(0, "#c48a5c"), (0.4, "#7a4322"), (1, "#2f1408")], cx=0.38, cy=0.3,
                 r=0.8, fx=0.35, fy=0.25))
    d.append(rad("gold", [(0, "#fffbe0"), (0.35, "#ffd949"), (0.75, "#e09b0c"), (1, "#a86800")],
                 cx=0.38, cy=0.3, r=0.8, fx=0.35, fy=0.25))
    d.append(lin("goldw", [(0, "#fff3a8"), (0.45, "#f7c431"), (1, "#b77800")], x2=0.3, y2=1))
    d.append(rad("cher", [(0, "#ffb0b8"), (0.35, "#f0203c"), (1, "#8a0018")], cx=0.38, cy=0.32,
                 r=0.75, fx=0.32, fy=0.25))
    d.append(rad("halo", [(0, "#fff6b0", 0.85), (0.6, "#ffd54a", 0.35), (1, "#ffd54a", 0)]))
    d.append(lin("leaf", [(0, "#9cf07a"), (1, "#2f9a2a")], x2=1, y2=1))
    return "\n".join(d)


def sweet(k, extra_over=""):
    """A plain sweet of colour k; extra_over is drawn clipped to its shape before the gloss."""
    li, mi, da, ol = PAL[k]
    d = shape_d(k)
    sw = 5 if k == 3 else 2.4
    p = []
    # soft drop shadow
    p.append(f'<path d="{d}" fill="#3a0a30" fill-opacity="0.38" fill-rule="evenodd" '
             f'stroke="#3a0a30" stroke-opacity="0.38" stroke-width="{sw}" stroke-linejoin="round" '
             f'transform="translate(0,3.5)" filter="url(#sh)"/>')
    # body with outline
    p.append(f'<path d="{d}" fill="url(#body{k})" fill-rule="evenodd" stroke="{ol}" '
             f'stroke-width="{sw}" stroke-linejoin="round"/>')
    if k == 3:  # star: round the points with a same-colour inner stroke
        p.append(f'<path d="{d}" fill="none" stroke="url(#body{k})" stroke-width="2.4" '
                 f'stroke-linejoin="round"/>')
    inner = []
    if k == 1:  # jelly: inner glow at the bottom, sugar specks
        inner.append(f'<ellipse cx="48" cy="66" rx="24" ry="11" fill="{li}" opacity="0.35" '
                     'filter="url(#b2)"/>')
        for x, y in [(30, 50), (58, 40), (52, 62), (36, 66), (64, 58), (42, 40), (24, 60)]:
            inner.append(f'<circle cx="{x}" cy="{y}" r="1.3" fill="#fff" opacity="0.55"/>')
    if k == 2:  # caramel: raised bevelled top
        inner.append(f'<rect x="20" y="18" width="50" height="48" rx="10" fill="{li}" '
                     'opacity="0.35"/>')
        inner.append(f'<rect x="20" y="18" width="50" height="48" rx="10" fill="none" '
                     f'stroke="{da}" stroke-opacity="0.45" stroke-width="2"/>')
        inner.append(f'<path d="M24,70 Q45,76 66,70" fill="none" stroke="{da}" '
                     'stroke-width="3" stroke-opacity="0.4" stroke-linecap="round"/>')
    if k == 3:  # star: inner facets
        inner.append(f'<path d="{poly(star_points(45, 48, 21, 10))}" fill="{li}" opacity="0.45"/>')
    if k == 4:  # gum: facets
        inner.append(f'<path d="M45,20 L66,45 L45,70 L24,45 Z" fill="{li}" opacity="0.35"/>')
        inner.append(f'<path d="M45,8 V82 M11,45 H79" stroke="{da}" stroke-opacity="0.3" '
                     'stroke-width="1.5"/>')
    if k == 5:  # doughnut: dough edge, wavy icing, sprinkles
        inner.append('<path d="M45,9 A36,36 0 1 1 44.99,9 Z" fill="none" stroke="#f0b56a" '
                     'stroke-width="6" transform="translate(0,2)"/>')
        inner.append(f'<circle cx="45" cy="45" r="13" fill="none" stroke="{da}" '
                     'stroke-width="3" stroke-opacity="0.5"/>')
        icing = []
        for i in range(16):
            a = math.radians(i * 22.5)
            r = 31 if i % 2 == 0 else 27.5
            icing.append((45 + r * math.cos(a), 44 + r * math.sin(a)))
        pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in icing)
        inner.append(f'<polygon points="{pts}" fill="none" stroke="{li}" stroke-opacity="0.55" '
                     'stroke-width="2.5" stroke-linejoin="round"/>')
        for x, y, r, c in [(30, 26, 20, "#ff5c8a"), (62, 28, -30, "#ffffff"),
                           (70, 50, 60, "#ffe14a"), (58, 68, 10, "#ff5c8a"),
                           (30, 64, -50, "#ffffff"), (20, 44, 80, "#ffe14a"),
                           (46, 22, 70, "#ffffff"), (40, 70, 40, "#ffe14a")]:
            inner.append(f'<rect x="{x - 3.5}" y="{y - 1.3}" width="7" height="2.6" rx="1.3" '
                         f'fill="{c}" transform="rotate({r} {x} {y})"/>')
    if k == 6:  # heart: inner lobe shine
        inner.append(f'<path d="M45,70 C30,58 20,48 20,35 C20,28 24,23 30,23" fill="none" '
                     f'stroke="{li}" stroke-opacity="0.45" stroke-width="4" '
                     'stroke-linecap="round"/>')
    inner.append(extra_over)
    p.append(f'<g clip-path="url(#clip{k})">' + "".join(inner) + "</g>")
    # gloss: soft top highlight + specular dot
    gl = {1: (38, 24, 20, 9, -20), 2: (38, 22, 22, 7, -10), 3: (40, 30, 9, 6, -25),
          4: (36, 30, 9, 10, -40), 5: (36, 19, 15, 5, -20), 6: (28, 22, 11, 6, -35)}[k]
    cx, cy, rx, ry, rot = gl
    p.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#gloss)" '
             f'transform="rotate({rot} {cx} {cy})"/>')
    dot = {1: (63, 30), 2: (66, 24), 3: (56, 42), 4: (56, 30), 5: (66, 34), 6: (64, 20)}[k]
    p.append(f'<circle cx="{dot[0]}" cy="{dot[1]}" r="2.4" fill="#fff" opacity="0.85"/>')
    return "".join(p)


def line_special(k, horizontal):
    li, mi, da, ol = PAL[k]
    d = shape_d(k)
    if horizontal:
        bars = "".join(
            f'<rect x="-2" y="{y}" width="94" height="9" fill="url(#stripe)" stroke="{ol}" '
            f'stroke-opacity="0.55" stroke-width="1.3"/>'
            f'<rect x="0" y="{y + 9.6}" width="90" height="2" fill="{ol}" opacity="0.3"/>'
            for y in (24, 40.5, 57))
    else:
        bars = "".join(
            f'<rect x="{x}" y="-2" width="9" height="94" fill="url(#stripev)" stroke="{ol}" '
            f'stroke-opacity="0.55" stroke-width="1.3"/>'
            f'<rect x="{x + 9.6}" y="0" width="2" height="90" fill="{ol}" opacity="0.3"/>'
            for x in (24, 40.5, 57))
    glow = (f'<path d="{d}" fill="#ffffff" fill-rule="evenodd" stroke="#ffffff" stroke-width="6" '
            f'stroke-linejoin="round" opacity="0.75" filter="url(#glow)"/>'
            f'<path d="{d}" fill="{li}" fill-rule="evenodd" stroke="{mi}" stroke-width="3" '
            f'stroke-linejoin="round" opacity="0.6" filter="url(#glow)"/>')
    # arrow heads on the two ends say which way the sweep goes
    if horizontal:
        arr = ('<path d="M2,45 L8,39 L8,51 Z M88,45 L82,39 L82,51 Z" fill="#ffffff" '
               f'stroke="{ol}" stroke-width="1.2" stroke-linejoin="round"/>')
    else:
        arr = ('<path d="M45,2 L39,8 L51,8 Z M45,88 L39,82 L51,82 Z" fill="#ffffff" '
               f'stroke="{ol}" stroke-width="1.2" stroke-linejoin="round"/>')
    return glow + sweet(k, bars) + arr


def bomb(k):
    li, mi, da, ol = PAL[k]
    p = []
    p.append('<circle cx="45" cy="52.5" r="31" fill="#3a0a30" opacity="0.38" filter="url(#sh)"/>')
    # fuse
    p.append('<path d="M64,25 C70,18 72,14 78,12" fill="none" stroke="#6b4a2a" stroke-width="4" '
             'stroke-linecap="round"/>')
    p.append('<path d="M64,25 C70,18 72,14 78,12" fill="none" stroke="#d9b07a" stroke-width="2" '
             'stroke-linecap="round" stroke-dasharray="2 2"/>')
    # body
    p.append(f'<circle cx="45" cy="49" r="31" fill="url(#body{k})" stroke="{ol}" '
             'stroke-width="2.4"/>')
    # cap
    p.append('<rect x="55" y="20" width="16" height="12" rx="3" fill="url(#metal)" '
             'stroke="#3b3c48" stroke-width="1.6" transform="rotate(40 63 26)"/>')
    # plain centre label for the count
    p.append(f'<circle cx="45" cy="50" r="18" fill="url(#label)" stroke="{da}" '
             'stroke-width="2.2"/>')
    p.append(f'<circle cx="45" cy="50" r="21" fill="none" stroke="{li}" stroke-width="1.4" '
             'stroke-opacity="0.7"/>')
    # gloss
    p.append('<path d="M22,38 C24,28 32,22 42,20" fill="none" stroke="#ffffff" '
             'stroke-width="4.5" stroke-linecap="round" opacity="0.8"/>')
    p.append('<circle cx="24" cy="46" r="2.2" fill="#fff" opacity="0.8"/>')
    # spark
    p.append('<circle cx="79" cy="11" r="10" fill="url(#spark)"/>')
    p.append(f'<path d="{poly(star_points(79, 11, 9, 3, 4, -90))}" fill="#fffbd0"/>')
    p.append(f'<path d="{poly(star_points(79, 11, 6, 2, 4, -45))}" fill="#ffd23a"/>')
    return "".join(p)


def crate(cracked):
    p = []
    sh = 'stroke="#5e3310" stroke-width="1.6" stroke-linejoin="round"'

    def plank_h(y):
        g = (f'<rect x="4" y="{y}" width="82" height="13" rx="2.5" fill="url(#wood)" {sh}/>'
             f'<path d="M12,{y + 4.5} H40 M50,{y + 8.5} H78" stroke="#8a5325" stroke-width="1" '
             'stroke-opacity="0.7"/>'
             f'<path d="M6,{y + 2} H84" stroke="#ffe0b0" stroke-width="1.2" stroke-opacity="0.6"/>')
        return g

    def plank_v(x):
        return (f'<rect x="{x}" y="4" width="13" height="82" rx="2.5" fill="url(#woodv)" {sh}/>'
                f'<path d="M{x + 4.5},14 V42 M{x + 8.5},52 V76" stroke="#8a5325" '
                'stroke-width="1" stroke-opacity="0.7"/>'
                f'<path d="M{x + 2},7 V83" stroke="#ffe0b0" stroke-width="1.2" '
                'stroke-opacity="0.6"/>')

    # shadow of the frame on the sweet
    p.append('<path d="M4,4 H86 V86 H4 Z M17,17 V73 H73 V17 Z" fill="#2a1200" opacity="0.35" '
             'fill-rule="evenodd" transform="translate(1.5,2.5)" filter="url(#b1)"/>')
    # diagonal brace under the frame
    brace = ('<g transform="rotate(-45 45 45)">'
             '<rect x="1" y="39.5" width="88" height="11" rx="2" fill="url(#woodd)" '
             f'{sh}/><path d="M8,43 H40 M50,47 H82" stroke="#8a5325" stroke-width="1" '
             'stroke-opacity="0.7"/></g>')
    if cracked:
        # the brace is snapped in the middle
        p.append('<defs><clipPath id="brkL"><path d="M0,0 H44 L40,40 L47,46 L42,52 L46,90 H0 Z" '
                 'transform="rotate(-45 45 45)"/></clipPath>'
                 '<clipPath id="brkR"><path d="M90,0 H50 L46,40 L53,46 L48,52 L52,90 H90 Z" '
                 'transform="rotate(-45 45 45)"/></clipPath></defs>')
        p.append('<g transform="rotate(-45 45 45)"><rect x="1" y="39.5" width="88" height="11" '
                 'fill="#2a1200" opacity="0.3" transform="translate(1,2)" filter="url(#b1)"/></g>')
        p.append(f'<g clip-path="url(#brkL)" transform="translate(-1.5,1.5)">{brace}</g>')
        p.append(f'<g clip-path="url(#brkR)" transform="translate(1.5,-1.5)">{brace}</g>')
    else:
        p.append('<g transform="rotate(-45 45 45)"><rect x="1" y="39.5" width="88" height="11" '
                 'fill="#2a1200" opacity="0.3" transform="translate(1,2)" filter="url(#b1)"/></g>')
        p.append(brace)
    p.append(plank_h(4) + plank_h(73) + plank_v(4) + plank_v(73))
    # nails
    for x, y in [(10.5, 10.5), (79.5, 10.5), (10.5, 79.5), (79.5, 79.5)]:
        p.append(f'<circle cx="{x}" cy="{y}" r="2.3" fill="#6e6e78" stroke="#2c2c34" '
                 'stroke-width="0.8"/><circle cx="{0}" cy="{1}" r="0.8" fill="#e8e8f0"/>'
                 .format(x - 0.6, y - 0.6))
    if cracked:
        c = ('fill="none" stroke="#3a1a04" stroke-width="1.8" stroke-linecap="round" '
             'stroke-linejoin="round"')
        p.append(f'<path d="M28,4 L31,9 L27,12 L30,17" {c}/>')
        p.append(f'<path d="M86,58 L80,61 L82,66 L76,70 L73,73" {c}/>')
        p.append(f'<path d="M4,36 L9,39 L7,44 L13,47 L17,46" {c}/>')
        p.append(f'<path d="M60,86 L62,80 L58,77 L61,73" {c}/>')
        p.append('<path d="M76,4 L86,4 L86,13 L80,10 Z" fill="#3a1a04" opacity="0.55"/>')
        # splinters
        p.append('<path d="M44,41 L38,36 M47,47 L53,53" stroke="#e8b679" stroke-width="1.6" '
                 'stroke-linecap="round"/>')
    return "".join(p)


def cherry():
    p = []
    p.append('<circle cx="45" cy="48" r="40" fill="url(#halo)"/>')
    p.append('<g filter="url(#sh)" opacity="0.4" transform="translate(0,3)">'
             '<circle cx="30" cy="61" r="17" fill="#3a0a30"/>'
             '<circle cx="59" cy="63" r="16" fill="#3a0a30"/></g>')
    # stems and leaf
    p.append('<path d="M31,46 C34,32 42,20 53,13 M58,49 C58,36 56,24 53,13" fill="none" '
             'stroke="#2e6b1e" stroke-width="4" stroke-linecap="round"/>')
    p.append('<path d="M31,46 C34,32 42,20 53,13 M58,49 C58,36 56,24 53,13" fill="none" '
             'stroke="#7fc94a" stroke-width="1.6" stroke-linecap="round"/>')
    p.append('<path d="M53,13 C60,4 74,5 80,12 C72,18 60,19 53,13 Z" fill="url(#leaf)" '
             'stroke="#245a18" stroke-width="1.5" stroke-linejoin="round"/>')
    p.append('<path d="M55,13 C62,11 70,11 77,12" stroke="#c8f5a0" stroke-width="1" fill="none"/>')
    for cx, cy, r in [(30, 60, 17), (59, 62, 16)]:
        p.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#cher)" stroke="#5e0010" '
                 'stroke-width="2"/>')
        p.append(f'<ellipse cx="{cx - 5}" cy="{cy - 7}" rx="6" ry="3.6" fill="url(#gloss)" '
                 f'transform="rotate(-30 {cx - 5} {cy - 7})"/>')
        p.append(f'<circle cx="{cx + 7}" cy="{cy - 6}" r="1.8" fill="#fff" opacity="0.8"/>')
    # sparkles
    p.append(f'<path d="{poly(star_points(18, 28, 11, 2.5, 4))}" fill="#ffffff" '
             'stroke="#ffd54a" stroke-width="1" stroke-linejoin="round"/>')
    p.append(f'<path d="{poly(star_points(80, 40, 6, 1.6, 4))}" fill="#ffffff" '
             'stroke="#ffd54a" stroke-width="0.8"/>')
    p.append(f'<path d="{poly(star_points(44, 82, 4.5, 1.2, 4))}" fill="#ffffff"/>')
    return "".join(p)


SPRINKLE_COLOURS = [PAL[k][1] for k in range(1, 7)]


def multiball():
    p = []
    p.append('<circle cx="45" cy="49.5" r="34" fill="#3a0a30" opacity="0.4" filter="url(#sh)"/>')
    p.append('<circle cx="45" cy="46" r="34" fill="url(#choc)" stroke="#1e0c04" '
             'stroke-width="2.2"/>')
    spr = [(30, 24, 30), (50, 20, -20), (66, 30, 70), (22, 42, 100), (40, 38, 10), (60, 46, -50),
           (74, 52, 20), (28, 60, -30), (46, 56, 60), (62, 66, 5), (36, 74, 80), (52, 74, -70),
           (18, 56, 40), (44, 27, 120), (70, 38, 150), (56, 34, 35), (34, 49, -80), (50, 44, 95)]
    for i, (x, y, r) in enumerate(spr):
        c = SPRINKLE_COLOURS[i % 6]
        p.append(f'<g transform="rotate({r} {x} {y})">'
                 f'<rect x="{x - 4.2}" y="{y - 1.6}" width="8.4" height="3.2" rx="1.6" fill="{c}" '
                 'stroke="#1e0c04" stroke-opacity="0.5" stroke-width="0.6"/>'
                 f'<rect x="{x - 3}" y="{y - 1.2}" width="5" height="1" rx="0.5" fill="#fff" '
                 'opacity="0.55"/></g>')
    p.append('<ellipse cx="36" cy="26" rx="16" ry="8" fill="url(#gloss)" opacity="0.7" '
             'transform="rotate(-25 36 26)"/>')
    p.append('<circle cx="64" cy="30" r="2.2" fill="#fff" opacity="0.7"/>')
    return "".join(p)


def nine_block():
    p = []
    p.append('<g opacity="0.4" filter="url(#sh)" transform="translate(0,3.5)">'
             '<path d="M22,40 L5,24 Q2,45 5,66 L22,50 Z M68,40 L85,24 Q88,45 85,66 L68,50 Z" '
             'fill="#3a0a30"/><circle cx="45" cy="45" r="25" fill="#3a0a30"/></g>')
    ol = 'stroke="#7a4a00" stroke-width="1.8" stroke-linejoin="round"'
    # twisted ends
    for m in ("", ' transform="translate(90,0) scale(-1,1)"'):
        p.append(f'<g{m}>'
                 f'<path d="M23,39 L6,23 Q2,30 4,36 Q1,45 4,54 Q2,61 6,67 L23,51 Z" '
                 f'fill="url(#goldw)" {ol}/>'
                 '<path d="M20,42 L8,30 M20,45 L4,45 M20,48 L8,60" stroke="#a86a00" '
                 'stroke-width="1.3" stroke-opacity="0.7" fill="none"/>'
                 '<path d="M9,27 L17,36" stroke="#fffbe0" stroke-width="1.6" '
                 'stroke-linecap="round" opacity="0.8"/>'
                 f'<rect x="19" y="37" width="7" height="16" rx="2.5" fill="url(#goldw)" {ol}/>'
                 '</g>')
    # body with a swirl
    p.append(f'<circle cx="45" cy="45" r="24" fill="url(#gold)" {ol}/>')
    p.append('<path d="M45,45 m-14,0 a14,14 0 0 1 14,-14 a10,10 0 0 1 10,10 a7,7 0 0 1 -7,7 '
             'a4,4 0 0 1 -4,-4" fill="none" stroke="#c47f00" stroke-width="3" '
             'stroke-linecap="round" stroke-opacity="0.55"/>')
    p.append('<ellipse cx="38" cy="32" rx="10" ry="5" fill="url(#gloss)" '
             'transform="rotate(-25 38 32)"/>')
    p.append('<circle cx="57" cy="35" r="2" fill="#fff" opacity="0.9"/>')
    p.append(f'<path d="{poly(star_points(66, 22, 8, 1.8, 4))}" fill="#ffffff"/>')
    return "".join(p)


def frames():
    f = [""] * 28
    for k in range(1, 7):
        f[k] = sweet(k)
        f[6 + k] = line_special(k, True)
        f[12 + k] = line_special(k, False)
    f[19] = bomb(1)
    f[20] = ""
    f[21] = crate(False)
    f[22] = crate(True)
    f[23] = cherry()
    f[24] = multiball()
    f[25] = nine_block()
    f[26] = bomb(5)
    f[27] = bomb(2)
    return f


def build():
    return sheet("match_items", 28, 90, 90, defs(), frames(),
                 "Block pictures, 28 frames of 90x90, origin at the centre.")


if __name__ == "__main__":
    print(build())
