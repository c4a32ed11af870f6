"""In-level HUD and help cards: plaques with icons, goal icons and tick, level header, help card."""
from common import sheet, star_points, poly, lin, rad, blur, text_outlined
import sweets

PLAQUE_DEFS = "\n".join([
    blur("softsh", 2.5, 0.2),
    lin("pqRim", [(0, "#ff9ccb"), (0.5, "#ff5fa2"), (1, "#c2306f")]),
    lin("pqFace", [(0, "#a8306e"), (1, "#6a1446")]),
    lin("pqGloss", [(0, "#ffffff", 0.55), (1, "#ffffff", 0)]),
    rad("pqDisc", [(0, "#fffaf2"), (0.7, "#ffe6f2"), (1, "#f5b8d6")], cx=0.4, cy=0.35, r=0.7),
    rad("gold", [(0, "#fffbe0"), (0.4, "#ffd84a"), (0.85, "#e59a0a"), (1, "#b06a00")],
        cx=0.4, cy=0.35, r=0.7),
    lin("tPink", [(0, "#ffe0f0"), (0.45, "#ff6fae"), (1, "#e0246e")]),
])


def plaque(W, H, icon, label=""):
    """A rounded candy plaque: pink rim, deep berry face for white numbers, an icon disc on the
    left (icon drawn around (0, 0) with radius about 1), an optional small word beside it."""
    r = H / 2
    dr = H / 2 - 4
    p = [
        f'<rect x="3" y="5" width="{W - 6}" height="{H - 6}" rx="{r - 2}" fill="#3a0a30" '
        'opacity="0.35" filter="url(#softsh)"/>',
        f'<rect x="2" y="2" width="{W - 4}" height="{H - 5}" rx="{r - 2}" fill="url(#pqRim)" '
        'stroke="#8e1a52" stroke-width="2"/>',
        f'<rect x="7" y="7" width="{W - 14}" height="{H - 15}" rx="{r - 7}" fill="url(#pqFace)"/>',
        f'<rect x="{r}" y="6" width="{W - 2 * r}" height="{H * 0.22:.1f}" rx="{H * 0.11:.1f}" '
        'fill="url(#pqGloss)"/>',
        f'<circle cx="{r}" cy="{r - 1}" r="{dr}" fill="url(#pqDisc)" stroke="#8e1a52" '
        'stroke-width="2"/>',
        f'<g transform="translate({r},{r - 1}) scale({dr * 0.72:.2f})">{icon}</g>',
    ]
    if label:
        p.append(f'<text x="{2 * r + 4}" y="{H * 0.36:.1f}" font-family="DejaVu Sans" '
                 f'font-weight="bold" font-size="{H * 0.2:.1f}" fill="#ffd6ea">{label}</text>')
    return "".join(p)


# Icons drawn around (0, 0), about one unit in radius.
FLAG = ('<path d="M-0.55,1 V-1" stroke="#6a4a2a" stroke-width="0.16" stroke-linecap="round"/>'
        '<path d="M-0.5,-0.95 Q0,-1.15 0.9,-0.7 Q0.2,-0.35 0.95,0.05 Q0,0.2 -0.5,0 Z" '
        'fill="#f2324c" stroke="#8a0a24" stroke-width="0.08" stroke-linejoin="round"/>'
        '<path d="M-0.4,-0.8 Q0,-0.9 0.5,-0.7" stroke="#ffb0bc" stroke-width="0.08" '
        'fill="none" stroke-linecap="round"/>')

FOOTSTEPS = "".join(
    f'<g transform="translate({dx},{dy}) rotate({rot})">'
    '<ellipse cx="0" cy="0.12" rx="0.26" ry="0.42" fill="#e0246e"/>'
    + "".join(f'<circle cx="{tx}" cy="{ty}" r="0.085" fill="#e0246e"/>'
              for tx, ty in [(-0.2, -0.42), (-0.06, -0.5), (0.08, -0.48), (0.2, -0.38)])
    + "</g>"
    for dx, dy, rot in [(-0.35, 0.3, -12), (0.35, -0.3, 12)])

CLOCK = ('<circle r="0.95" fill="#ffffff" stroke="#2a7ee0" stroke-width="0.16"/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="0.07" fill="#2a7ee0"/>'
                   for x, y in [(0, -0.7), (0.7, 0), (0, 0.7), (-0.7, 0)])
         + '<path d="M0,0 V-0.55 M0,0 L0.4,0.2" stroke="#6a1446" stroke-width="0.14" '
         'stroke-linecap="round"/><circle r="0.1" fill="#e0246e"/>')

STAR = (f'<path d="{poly(star_points(0, 0.05, 1, 0.48))}" fill="url(#gold)" stroke="#a85a00" '
        'stroke-width="0.1" stroke-linejoin="round"/>'
        '<ellipse cx="-0.22" cy="-0.3" rx="0.2" ry="0.11" fill="#fff" opacity="0.85" '
        'transform="rotate(-30 -0.22 -0.3)"/>')

TROPHY = ('<path d="M-0.6,-0.85 H0.6 V-0.35 Q0.6,0.3 0,0.35 Q-0.6,0.3 -0.6,-0.35 Z" '
          'fill="url(#gold)" stroke="#a85a00" stroke-width="0.08"/>'
          '<path d="M-0.6,-0.65 Q-1,-0.65 -0.95,-0.3 Q-0.9,0 -0.5,0.05 M0.6,-0.65 Q1,-0.65 '
          '0.95,-0.3 Q0.9,0 0.5,0.05" fill="none" stroke="#e59a0a" stroke-width="0.12"/>'
          '<path d="M-0.12,0.35 H0.12 V0.65 H-0.12 Z M-0.45,0.65 H0.45 V0.9 H-0.45 Z" '
          'fill="#c07a00"/>'
          '<ellipse cx="-0.3" cy="-0.5" rx="0.1" ry="0.22" fill="#fff" opacity="0.7"/>')


def plaques():
    # Each origin is where the game draws the plaque's number from, so the number lands in
    # the space right of the icon. The small plaques hold five digits at 18 units tall.
    sheet("TargetScore", 1, 150, 40, PLAQUE_DEFS, [plaque(150, 40, FLAG)],
          "Target score plaque, 150x40, origin (81,5): the number goes at (+12,+15).")
    sheet("Moves_show", 1, 150, 70, PLAQUE_DEFS, [plaque(150, 70, FOOTSTEPS)],
          "Moves plaque, 150x70, origin (100,37).")
    sheet("timeleft", 1, 150, 70, PLAQUE_DEFS, [plaque(150, 70, CLOCK)],
          "Seconds plaque, 150x70, origin (100,35).")
    sheet("number_stars", 1, 120, 40, PLAQUE_DEFS, [plaque(120, 40, STAR)],
          "Total stars plaque, 120x40, origin (73,5): the number goes at (+5,+14).")
    sheet("main_score_total", 1, 220, 50, PLAQUE_DEFS, [plaque(220, 50, TROPHY)],
          "Overall score plaque, 220x50, origin (110,20): the number goes at (+20,+5).")


def level_header():
    W, H = 300, 76
    p = [plaque(W, H, STAR),
         f'<rect x="196" y="12" width="92" height="{H - 27}" rx="18" fill="#4a0a30" '
         'opacity="0.45"/>',
         text_outlined(128, 50, "LEVEL", 30, "url(#tPink)", "#6a1446", 6)]
    sheet("levelheader", 1, W, H, PLAQUE_DEFS, ["".join(p)],
          "Level header, 300x76, origin at the centre; the number goes 100 right of it.")


TRAY_DEFS = "\n".join([
    blur("softsh", 2.5, 0.2),
    lin("tray", [(0, "#ffffff", 0.55), (1, "#ffd6ea", 0.4)]),
])


def tray(W, H):
    return (f'<rect x="3" y="4" width="{W - 6}" height="{H - 6}" rx="22" fill="#5a1a46" '
            'opacity="0.25" filter="url(#softsh)"/>'
            f'<rect x="2" y="2" width="{W - 4}" height="{H - 6}" rx="22" fill="url(#tray)" '
            'stroke="#ff6fae" stroke-width="3"/>')


def goal_trays():
    sheet("matchthese", 1, 240, 132, TRAY_DEFS, [tray(240, 132)],
          "Colour-goal tray, 240x132, origin at the centre.")
    sheet("match_special", 1, 110, 132, TRAY_DEFS, [tray(110, 132)],
          "Cherry-goal tray, 110x132, origin at the centre.")


def goal_icons():
    W = 84
    disc = ('<circle cx="42" cy="43" r="39" fill="#5a1a46" opacity="0.25" filter="url(#sh)"/>'
            '<circle cx="42" cy="42" r="38" fill="url(#gdisc)" stroke="#ffffff" '
            'stroke-width="2.5" opacity="0.95"/>')
    defs = sweets.defs() + rad("gdisc", [(0, "#fffaf2"), (1, "#ffc4e0")], cx=0.4, cy=0.35,
                               r=0.7)
    bodies = [""] * 24
    # The sweet itself at 0.8 scale: 72 of its 90 units, centred on the disc.
    place = '<g transform="translate(6,6) scale(0.8)">{}</g>'
    for k in range(1, 7):
        bodies[k] = disc + place.format(sweets.sweet(k))
    bodies[23] = disc + place.format(sweets.cherry())
    sheet("matchthese_icons", 24, W, W, defs, bodies,
          "Goal icons, 24 frames of 84x84 numbered as the blocks (1-6 sweets, 23 the cherry), "
          "origin at the centre.")


def tick():
    W = 64
    check = "M12,34 L26,48 L54,16"
    body = (f'<path d="{check}" fill="none" stroke="#0a5e38" stroke-width="17" '
            'stroke-linecap="round" stroke-linejoin="round" transform="translate(1,2)" '
            'opacity="0.5"/>'
            f'<path d="{check}" fill="none" stroke="#0a5e38" stroke-width="16" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{check}" fill="none" stroke="url(#tk)" stroke-width="10" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M14,32 L25,43" stroke="#e4ffe8" stroke-width="3" stroke-linecap="round" '
            'opacity="0.8"/>')
    defs = lin("tk", [(0, "#9cf07a"), (1, "#1fb070")])
    sheet("tick", 24, W, W, defs, [body] * 24,
          "Goal tick, 24 equal frames of 64x64 (one per block number), origin (20,20) so it "
          "sits over the lower right of what it marks.")


def help_card():
    W, H = 700, 280
    defs = "\n".join([
        blur("psh", 6, 0.1),
        lin("rim", [(0, "#ff9ccb"), (0.5, "#ff5fa2"), (1, "#d63c82")]),
        lin("face", [(0, "#8a2460"), (1, "#541040")]),
    ])
    # A slim rim at the top leaves the title room under it.
    p = [f'<rect x="10" y="10" width="{W - 20}" height="{H - 10}" rx="40" fill="#3a0a30" '
         'opacity="0.4" filter="url(#psh)"/>',
         f'<rect x="6" y="3" width="{W - 12}" height="{H - 3}" rx="38" fill="url(#rim)" '
         'stroke="#a8205e" stroke-width="4"/>',
         f'<rect x="14" y="10" width="{W - 28}" height="{H - 16}" rx="32" fill="none" '
         'stroke="#ffffff" stroke-width="4" stroke-dasharray="12 14" stroke-linecap="round" '
         'opacity="0.5"/>',
         f'<rect x="20" y="17" width="{W - 40}" height="{H - 27}" rx="26" fill="url(#face)" '
         'stroke="#c7387a" stroke-width="3"/>']
    sheet("specials_info", 1, W, H, defs, ["".join(p)],
          "Help card, 700x280, origin (350,150).")


def card_parts():
    W, H = 440, 18
    defs = lin("stripe", [(0, "#ff6fae", 0), (0.2, "#ff6fae"), (0.8, "#ff6fae"),
                          (1, "#ff6fae", 0)], x2=1, y2=0)
    body = (f'<rect x="0" y="5" width="{W}" height="8" rx="4" fill="url(#stripe)"/>'
            + "".join(f'<circle cx="{x}" cy="9" r="2.4" fill="#ffffff" opacity="0.8"/>'
                      for x in range(60, W - 50, 24)))
    sheet("clear_block_footer", 1, W, H, defs, [body],
          "Divider under a help card's title, 440x18, origin at the centre.")
    D = 84
    defs = rad("ib", [(0, "#ffffff", 0.9), (0.7, "#ffe6f2", 0.75), (1, "#ffb0d4", 0.6)],
               cx=0.4, cy=0.35, r=0.7)
    sheet("item_background", 1, D, D, defs,
          [f'<circle cx="42" cy="42" r="40" fill="url(#ib)" stroke="#ffffff" '
           'stroke-width="2.5"/>'],
          "Disc behind a block shown on a help card, 84x84, origin at the centre.")


if __name__ == "__main__":
    plaques()
    level_header()
    goal_trays()
    goal_icons()
    tick()
    help_card()
    card_parts()
