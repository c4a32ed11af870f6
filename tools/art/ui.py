"""Level-play pictures: start panel, labels, button, score bar, stars, pop-ups, coin, sparkle."""
import math
from common import sheet, star_points, poly, lin, rad, blur, text_outlined, FONT

TEXT_DEFS = "\n".join([
    blur("softsh", 2.5, 0.2),
    lin("tYellow", [(0, "#fffbd0"), (0.45, "#ffe14a"), (1, "#ff9a1a")]),
    lin("tPink", [(0, "#ffe0f0"), (0.45, "#ff6fae"), (1, "#e0246e")]),
    lin("tMint", [(0, "#e6fff0"), (0.45, "#6fe8a8"), (1, "#1fa86a")]),
    lin("tBlue", [(0, "#e6f8ff"), (0.45, "#6cc8ff"), (1, "#2a7ee0")]),
    lin("tPurple", [(0, "#f4e0ff"), (0.45, "#c27cff"), (1, "#7a2ad0")]),
    lin("tOrange", [(0, "#fff0d0"), (0.45, "#ffac3a"), (1, "#f06010")]),
    lin("tWhite", [(0, "#ffffff"), (1, "#ffe6f4")]),
])


def sparkle(x, y, r, fill="#ffffff", rot=0, op=1):
    return (f'<path d="{poly(star_points(x, y, r, r * 0.26, 4, rot - 90))}" fill="{fill}" '
            f'opacity="{op}"/>')


# ---------------------------------------------------------------- start panel

PANEL_W, PANEL_H = 680, 660


def panel_card(W, H):
    """The level panels' card: a thick candy-pink rim with candy-cane dashes round a light,
    dotted face. Returns its defs and its body."""
    defs = "\n".join([
        lin("rim", [(0, "#ff9ccb"), (0.5, "#ff5fa2"), (1, "#d63c82")]),
        lin("face", [(0, "#fffaf2"), (1, "#ffeef6")]),
        lin("rimGloss", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)]),
        blur("psh", 8, 0.1),
        '<pattern id="dots" width="36" height="36" patternUnits="userSpaceOnUse">'
        '<circle cx="9" cy="9" r="3.5" fill="#ffd6ea" opacity="0.6"/>'
        '<circle cx="27" cy="27" r="3.5" fill="#d8ecff" opacity="0.6"/></pattern>',
    ])
    p = []
    p.append(f'<rect x="14" y="22" width="{W - 28}" height="{H - 30}" rx="54" fill="#5a1a46" '
             'opacity="0.35" filter="url(#psh)"/>')
    # thick candy rim
    p.append(f'<rect x="10" y="10" width="{W - 20}" height="{H - 24}" rx="52" fill="url(#rim)" '
             'stroke="#a8205e" stroke-width="4"/>')
    # candy-cane dashes along the rim
    p.append(f'<rect x="21" y="21" width="{W - 42}" height="{H - 46}" rx="42" fill="none" '
             'stroke="#ffffff" stroke-width="5" stroke-dasharray="14 16" stroke-linecap="round" '
             'opacity="0.55"/>')
    p.append(f'<path d="M62,16 H{W - 62}" stroke="url(#rimGloss)" stroke-width="6" '
             'stroke-linecap="round" opacity="0.8"/>')
    # light face
    p.append(f'<rect x="34" y="34" width="{W - 68}" height="{H - 72}" rx="32" fill="url(#face)" '
             'stroke="#c7387a" stroke-width="3"/>')
    p.append(f'<rect x="34" y="34" width="{W - 68}" height="{H - 72}" rx="32" fill="url(#dots)"/>')
    p.append(f'<path d="M66,40 H{W - 66}" stroke="#ffffff" stroke-width="5" '
             'stroke-linecap="round" opacity="0.9"/>')
    # inner shadow under the top edge of the face
    p.append(f'<rect x="37" y="37" width="{W - 74}" height="{H - 78}" rx="30" fill="none" '
             'stroke="#e9a8c8" stroke-width="3" opacity="0.6"/>')
    return defs, p


def start_level():
    W, H = PANEL_W, PANEL_H
    defs, p = panel_card(W, H)
    return sheet("StartLevel", 1, W, H, defs, ["".join(p)],
                 f"Level start panel, {W}x{H}, origin at the centre.")


def header_ribbon():
    W, H = 520, 130
    defs = "\n".join([
        lin("rib", [(0, "#ff9bd0"), (0.5, "#f0508f"), (1, "#c22a6c")]),
        lin("ribEnd", [(0, "#e0568e"), (1, "#9a1c54")]),
        lin("ribGloss", [(0, "#ffffff", 0.65), (1, "#ffffff", 0)]),
        blur("rsh", 4, 0.2),
    ])
    p = []
    cy = 62
    # folded tails
    for m in ("", f' transform="translate({W},0) scale(-1,1)"'):
        p.append(f'<g{m}>'
                 f'<path d="M8,{cy - 26} H92 V{cy + 36} H8 L30,{cy + 5} Z" fill="url(#ribEnd)" '
                 'stroke="#7a1040" stroke-width="3" stroke-linejoin="round"/>'
                 f'<path d="M72,{cy + 36} L92,{cy + 50} V{cy + 30} Z" fill="#6e0e3a"/>'
                 '</g>')
    p.append(f'<path d="M76,{cy - 40} Q{W / 2},{cy - 56} {W - 76},{cy - 40} V{cy + 32} '
             f'Q{W / 2},{cy + 16} 76,{cy + 32} Z" fill="#5a1a46" opacity="0.35" '
             'transform="translate(0,6)" filter="url(#rsh)"/>')
    p.append(f'<path d="M76,{cy - 40} Q{W / 2},{cy - 56} {W - 76},{cy - 40} V{cy + 32} '
             f'Q{W / 2},{cy + 16} 76,{cy + 32} Z" fill="url(#rib)" stroke="#7a1040" '
             'stroke-width="3.5" stroke-linejoin="round"/>')
    p.append(f'<path d="M84,{cy - 32} Q{W / 2},{cy - 47} {W - 84},{cy - 32} V{cy - 14} '
             f'Q{W / 2},{cy - 29} 84,{cy - 14} Z" fill="url(#ribGloss)"/>')
    p.append(f'<path d="M84,{cy + 22} Q{W / 2},{cy + 7} {W - 84},{cy + 22}" fill="none" '
             'stroke="#ffffff" stroke-width="3" stroke-dasharray="10 8" opacity="0.6"/>')
    p.append(sparkle(110, cy - 38, 11) + sparkle(W - 108, cy + 26, 8))
    return sheet("messageendlevel_header", 1, W, H, defs, ["".join(p)],
                 f"Panel header ribbon, {W}x{H}, origin at the centre ({W // 2},{cy}).")


def label(name, txt, W, H, size, fill, comment, anchor="middle", x=None, stroke="#7a1a56"):
    x = W / 2 if x is None else x
    body = text_outlined(x, H / 2 + size * 0.36, txt, size, f"url(#{fill})", stroke,
                         max(6, size * 0.22), anchor=anchor)
    return sheet(name, 1, W, H, TEXT_DEFS, [body], comment)


def labels():
    label("levelinfo", "Level", 220, 80, 50, "tWhite",
          "Header label, 220x80, origin at the centre.")
    label("score", "Target score", 380, 70, 42, "tPink",
          "Start panel target label, 380x70, origin at the centre.")
    label("moves", "Moves", 200, 70, 42, "tBlue",
          "Start panel moves label, 200x70, origin at the right edge's middle (200,35).",
          anchor="end", x=194)
    label("time", "Time", 170, 70, 42, "tOrange",
          "Start panel time label, 170x70, origin at the right edge's middle (170,35).",
          anchor="end", x=164)
    label("seconds", "secs", 120, 56, 32, "tOrange",
          "Start panel seconds label, 120x56, origin at the top left.",
          anchor="start", x=6)


def star(cx, cy, R, lit, glow=0.0):
    r = R * 0.48
    d = poly(star_points(cx, cy, R, r))
    p = []
    if glow > 0:
        p.append(f'<circle cx="{cx}" cy="{cy}" r="{R * 1.25:.1f}" fill="url(#sglow)" '
                 f'opacity="{glow:.2f}"/>')
    if lit:
        p.append(f'<path d="{d}" fill="url(#sLit)" stroke="#a85a00" stroke-width="{R * 0.12:.1f}" '
                 'stroke-linejoin="round"/>')
        p.append(f'<path d="{poly(star_points(cx, cy - R * 0.05, R * 0.55, r * 0.55))}" '
                 'fill="#fff6b0" opacity="0.55"/>')
        p.append(f'<ellipse cx="{cx - R * 0.22:.1f}" cy="{cy - R * 0.3:.1f}" rx="{R * 0.22:.1f}" '
                 f'ry="{R * 0.12:.1f}" fill="#ffffff" opacity="0.85" '
                 f'transform="rotate(-30 {cx - R * 0.22:.1f} {cy - R * 0.3:.1f})"/>')
    else:
        p.append(f'<path d="{d}" fill="url(#sOff)" stroke="#6a4a86" '
                 f'stroke-width="{R * 0.12:.1f}" stroke-linejoin="round"/>')
        p.append(f'<path d="{poly(star_points(cx, cy + R * 0.05, R * 0.55, r * 0.55))}" '
                 'fill="#3e2658" opacity="0.35"/>')
    return "".join(p)


STAR_DEFS = "\n".join([
    rad("sLit", [(0, "#fffbe0"), (0.45, "#ffd83a"), (1, "#f08a00")], cx=0.4, cy=0.35, r=0.7),
    rad("sOff", [(0, "#c8b4e0"), (1, "#8a70aa")], cx=0.4, cy=0.35, r=0.7),
    rad("sglow", [(0, "#fff6b0", 0.9), (0.5, "#ffd84a", 0.4), (1, "#ffd84a", 0)]),
    blur("ssh", 1.5, 0.3),
])


def three_stars():
    W, H = 150, 64
    bodies = []
    for f in range(6):
        n = max(0, f - 2)
        p = []
        for i, (cx, cy, R) in enumerate([(28, 37, 22), (75, 30, 27), (122, 37, 22)]):
            p.append(f'<g opacity="0.35" filter="url(#ssh)" transform="translate(0,3)">'
                     f'<path d="{poly(star_points(cx, cy, R, R * 0.48))}" fill="#3a0a30"/></g>')
            p.append(star(cx, cy, R, i < n))
        bodies.append("".join(p))
    return sheet("three_stars", 6, W, H, STAR_DEFS, bodies,
                 f"Best stars: frames 3, 4, 5 show one, two, three lit (0 to 2 none); "
                 f"{W}x{H}, origin at the centre.")


def star_score():
    W = 44
    bodies = []
    for f in range(12):
        t = f / 11
        if f == 0:
            bodies.append(star(22, 23, 17.5, False))
        elif f == 11:
            bodies.append(star(22, 23, 17.5, True, 0.7))
        else:
            # lighting up: gold fades in over the unlit star with a swelling glow
            sc = 0.25 + 0.75 * t
            bodies.append(star(22, 23, 17.5, False) +
                          f'<g transform="translate(22,23) scale({sc:.3f}) translate(-22,-23)">'
                          f'{star(22, 23, 17.5, True, t)}</g>')
    return sheet("star_score", 12, W, W, STAR_DEFS, bodies,
                 "Score bar star marker: 0 unlit, 11 lit (1 to 10 lighting up); 44x44, origin at "
                 "the centre.")


# ---------------------------------------------------------------- button, bar, coin

def start_button():
    W, H = 320, 120
    defs = "\n".join([
        lin("gBody", [(0, "#b6f77a"), (0.5, "#5fd23a"), (1, "#2f9a1e")]),
        lin("gRim", [(0, "#2f8a1a"), (1, "#17560c")]),
        lin("gGloss", [(0, "#ffffff", 0.85), (1, "#ffffff", 0.05)]),
        blur("bsh", 4, 0.2),
    ])
    p = [
        '<rect x="12" y="20" width="296" height="92" rx="46" fill="#1e3a10" opacity="0.4" '
        'filter="url(#bsh)"/>',
        '<rect x="10" y="10" width="300" height="96" rx="48" fill="url(#gRim)"/>',
        '<rect x="16" y="14" width="288" height="84" rx="42" fill="url(#gBody)" '
        'stroke="#8fe860" stroke-width="2"/>',
        '<rect x="36" y="19" width="248" height="32" rx="16" fill="url(#gGloss)"/>',
        '<circle cx="272" cy="74" r="4" fill="#ffffff" opacity="0.6"/>',
        '<circle cx="50" cy="78" r="2.5" fill="#ffffff" opacity="0.5"/>',
    ]
    return sheet("start_button", 1, W, H, defs, ["".join(p)],
                 f"Start button pill (caption drawn by the game), {W}x{H}, origin at the centre.")


def scorebar():
    """The level's own score plaque: its number over a track that fills from the left. The game
    draws frame 0, paints the empty part of the track in the groove colours, then frame 1 (the
    track's rounded corners and its gloss) over both parts."""
    W, H = 236, 96
    ox, oy = 118, 60
    x0, y0, x1, y1 = ox - 96, oy - 2, ox + 96, oy + 24  # the track
    tw, th, tr = x1 - x0, y1 - y0, 11
    defs = "\n".join([
        lin("sbRim", [(0, "#ff9ccb"), (0.5, "#ff5fa2"), (1, "#c2306f")]),
        lin("sbFace", [(0, "#a8306e"), (1, "#6a1446")]),
        lin("sbFill", [(0, "#ff5fa2"), (0.35, "#ff9a3a"), (0.7, "#ffe14a"), (1, "#8ff06a")],
            x2=1, y2=0),
        lin("sbGloss", [(0, "#ffffff", 0.6), (1, "#ffffff", 0)]),
        blur("sbsh", 3, 0.2),
        f'<pattern id="sbStripe" width="18" height="36" patternUnits="userSpaceOnUse" '
        f'patternTransform="skewX(-30)"><rect width="9" height="36" fill="#ffffff" '
        f'opacity="0.22"/></pattern>',
    ])
    slot = "#2a0620"
    body = [
        f'<rect x="4" y="6" width="{W - 8}" height="{H - 12}" rx="26" fill="#3a0a30" '
        'opacity="0.35" filter="url(#sbsh)"/>',
        f'<rect x="3" y="3" width="{W - 6}" height="{H - 10}" rx="26" fill="url(#sbRim)" '
        'stroke="#8e1a52" stroke-width="2"/>',
        f'<rect x="9" y="9" width="{W - 18}" height="{H - 22}" rx="21" fill="url(#sbFace)"/>',
        f'<rect x="26" y="9" width="{W - 52}" height="13" rx="6.5" fill="url(#sbGloss)"/>',
        f'<rect x="{x0 - 4}" y="{y0 - 4}" width="{tw + 8}" height="{th + 8}" rx="{tr + 4}" '
        f'fill="{slot}" stroke="#ffb0d4" stroke-width="1.5"/>',
        f'<rect x="{x0}" y="{y0}" width="{tw}" height="{th}" rx="{tr}" fill="url(#sbFill)"/>',
        f'<rect x="{x0}" y="{y0}" width="{tw}" height="{th}" rx="{tr}" fill="url(#sbStripe)"/>',
    ]
    # The corners outside the rounded track, in the slot's colour, hide the square ends of the
    # empty part; the gloss runs over the filled and the empty part alike.
    rounded = (f"M{x0 + tr},{y0} H{x1 - tr} A{tr},{tr} 0 0 1 {x1},{y0 + tr} V{y1 - tr} "
               f"A{tr},{tr} 0 0 1 {x1 - tr},{y1} H{x0 + tr} A{tr},{tr} 0 0 1 {x0},{y1 - tr} "
               f"V{y0 + tr} A{tr},{tr} 0 0 1 {x0 + tr},{y0} Z")
    cover = [
        f'<path d="M{x0},{y0} H{x1} V{y1} H{x0} Z {rounded}" fill="{slot}" '
        'fill-rule="evenodd"/>',
        f'<rect x="{x0 + 6}" y="{y0 + 3}" width="{tw - 12}" height="7" rx="3.5" fill="#ffffff" '
        'opacity="0.35"/>',
    ]
    return sheet("scorebar", 2, W, H, defs, ["".join(body), "".join(cover)],
                 f"Score bar, 2 frames of {W}x{H}, origin ({ox},{oy}): 0 the plaque with its track "
                 f"full, 1 the track's corners and gloss; the track lies at ({x0},{y0})-({x1},{y1}).")


def coin_scored():
    W = 64
    defs = "\n".join([
        rad("coin", [(0, "#fffbe0"), (0.4, "#ffd84a"), (0.85, "#e59a0a"), (1, "#b06a00")],
            cx=0.4, cy=0.35, r=0.7),
        lin("coinRim", [(0, "#ffe98a"), (1, "#b06a00")], x2=1, y2=1),
        blur("csh", 1.6, 0.3),
    ])
    c = 32
    p = [
        f'<circle cx="{c}" cy="{c + 2.5}" r="27" fill="#3a0a30" opacity="0.35" '
        'filter="url(#csh)"/>',
        f'<circle cx="{c}" cy="{c}" r="27" fill="url(#coinRim)" stroke="#8a5000" '
        'stroke-width="2"/>',
        f'<circle cx="{c}" cy="{c}" r="21" fill="url(#coin)" stroke="#c07a00" stroke-width="1.6"/>',
        # a wrapped sweet stamped on the face
        f'<g fill="#c98200" opacity="0.75"><ellipse cx="{c}" cy="{c}" rx="8" ry="7"/>'
        f'<path d="M{c - 7},{c - 2} L{c - 15},{c - 7} L{c - 15},{c + 7} L{c - 7},{c + 2} Z '
        f'M{c + 7},{c - 2} L{c + 15},{c - 7} L{c + 15},{c + 7} L{c + 7},{c + 2} Z"/></g>',
        f'<ellipse cx="{c - 3}" cy="{c - 3}" rx="4" ry="2.5" fill="#fff6c0" opacity="0.9"/>',
        f'<path d="M{c - 18},{c - 10} A21,21 0 0 1 {c + 2},{c - 21}" fill="none" '
        'stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>',
        sparkle(c + 17, c - 17, 7),
    ]
    return sheet("coin_scored", 1, W, W, defs, ["".join(p)],
                 "Flying coin, 64x64, origin at the centre.")


def selected():
    W = 120
    defs = "\n".join([
        rad("selGlow", [(0, "#ffffff", 0.9), (0.4, "#fff2b0", 0.5), (1, "#ffd84a", 0)]),
        blur("selb", 1.2, 0.5),
    ])
    bodies = []
    c = 60
    for t in range(8):
        p = []
        k = t / 7
        p.append(f'<circle cx="{c}" cy="{c}" r="{18 + 30 * k:.1f}" fill="url(#selGlow)" '
                 f'opacity="{(1 - k) * 0.8:.2f}"/>')
        p.append(f'<circle cx="{c}" cy="{c}" r="{24 + 30 * k:.1f}" fill="none" stroke="#ffffff" '
                 f'stroke-width="{4 - 3 * k:.1f}" opacity="{1 - k:.2f}"/>')
        for i in range(8):
            a = math.radians(i * 45 + t * 8)
            d = 16 + 38 * k
            sz = (11 if i % 2 == 0 else 7) * (1 - 0.6 * k) * (0.6 + 0.4 * math.sin(math.pi * (k + 0.15)))
            col = "#ffffff" if i % 2 == 0 else "#fff08a"
            p.append(sparkle(c + d * math.cos(a), c + d * math.sin(a), round(sz, 1), col,
                             rot=t * 12, op=round(1 - k * 0.8, 2)))
        bodies.append("".join(p))
    return sheet("selected", 8, W, W, defs, bodies,
                 "Selection sparkle, 8 frames of 120x120, origin at the centre.")


# ---------------------------------------------------------------- pop-up lettering

def word_picture(name, txt, W, H, size, fill, stroke, deco=True, sub=None):
    p = []
    cy = H / 2 + size * 0.36 - (size * 0.12 if sub else 0)
    if deco:
        p.append(sparkle(20, 22, 16) + sparkle(W - 18, H - 24, 14) +
                 sparkle(W - 40, 14, 9, "#fff08a") + sparkle(44, H - 12, 8, "#fff08a"))
    p.append(text_outlined(W / 2, cy, txt, size, f"url(#{fill})", stroke, size * 0.2,
                           extra='letter-spacing="1"'))
    if sub:
        p.append(text_outlined(W / 2, H - 18, sub, size * 0.4, "url(#tWhite)", stroke, 6))
    return sheet(name, 1, W, H, TEXT_DEFS, ["".join(p)],
                 f"Pop-up lettering \"{txt}\", {W}x{H}, origin at the centre.")


def popups():
    word_picture("niceone", "Nice one!", 560, 150, 86, "tYellow", "#8a2a00")
    word_picture("sweetscore", "Sweet score!", 680, 150, 76, "tPink", "#6e0a3a")
    word_picture("scrumpy", "Scrumpy!", 560, 160, 98, "tMint", "#0a4a2e")
    word_picture("linetastic", "Linetastic!", 680, 160, 86, "tBlue", "#0a2e6a")


def plusplus():
    W, H = 260, 70
    defs = TEXT_DEFS + "\n" + "\n".join([
        lin("ppBody", [(0, "#ff9bd0"), (0.5, "#e0408a"), (1, "#a81c5e")]),
        lin("ppGloss", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)]),
    ])
    p = [
        '<rect x="36" y="12" width="188" height="50" rx="25" fill="#3a0a30" opacity="0.35" '
        'filter="url(#softsh)" transform="translate(0,3)"/>',
        '<rect x="36" y="10" width="188" height="50" rx="25" fill="url(#ppBody)" '
        'stroke="#6e0a3a" stroke-width="3"/>',
        '<rect x="50" y="14" width="160" height="16" rx="8" fill="url(#ppGloss)"/>',
        # little plus signs either side
        '<g stroke="#6e0a3a" stroke-width="11" stroke-linecap="round">'
        '<path d="M18,35 H32 M25,28 V42 M228,35 H242 M235,28 V42"/></g>',
        '<g stroke="#ffe14a" stroke-width="5.5" stroke-linecap="round">'
        '<path d="M18,35 H32 M25,28 V42 M228,35 H242 M235,28 V42"/></g>',
        sparkle(206, 16, 8) + sparkle(56, 56, 6),
    ]
    return sheet("plusplus", 1, W, H, defs, ["".join(p)],
                 "Score pop-up badge behind its number, 260x70, origin at the top left.")


if __name__ == "__main__":
    start_level()
    header_ribbon()
    labels()
    three_stars()
    star_score()
    start_button()
    scorebar()
    coin_scored()
    selected()
    popups()
    plusplus()
