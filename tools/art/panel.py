"""Level end panel pictures: card, headings, stars, medals, badge, buttons, offers, coin
counter and share buttons. The tick is the HUD's."""
import math

from common import sheet, star_points, poly, lin, rad, blur, text_outlined, FONT
from ui import TEXT_DEFS, STAR_DEFS, label, star, sparkle
from hud import PLAQUE_DEFS, plaque

# ---------------------------------------------------------------- card and headings

def lvl_over():
    W, H = 680, 660
    defs = "\n".join([
        lin("eRim", [(0, "#ff9ccb"), (0.5, "#ff5fa2"), (1, "#d63c82")]),
        lin("eFace", [(0, "#fff6fb"), (1, "#ffe6f2")]),
        lin("eGloss", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)]),
        blur("esh", 8, 0.1),
        '<pattern id="eDots" width="40" height="40" patternUnits="userSpaceOnUse">'
        '<circle cx="10" cy="10" r="3.5" fill="#ffd6ea" opacity="0.55"/>'
        '<circle cx="30" cy="30" r="3.5" fill="#fff0b8" opacity="0.6"/></pattern>',
    ])
    p = [
        f'<rect x="14" y="22" width="{W - 28}" height="{H - 30}" rx="54" fill="#5a1a46" '
        'opacity="0.35" filter="url(#esh)"/>',
        f'<rect x="10" y="10" width="{W - 20}" height="{H - 24}" rx="52" fill="url(#eRim)" '
        'stroke="#a8205e" stroke-width="4"/>',
        f'<rect x="21" y="21" width="{W - 42}" height="{H - 46}" rx="42" fill="none" '
        'stroke="#ffffff" stroke-width="5" stroke-dasharray="14 16" stroke-linecap="round" '
        'opacity="0.55"/>',
        f'<path d="M62,16 H{W - 62}" stroke="url(#eGloss)" stroke-width="6" '
        'stroke-linecap="round" opacity="0.8"/>',
        f'<rect x="34" y="34" width="{W - 68}" height="{H - 72}" rx="32" fill="url(#eFace)" '
        'stroke="#c7387a" stroke-width="3"/>',
        f'<rect x="34" y="34" width="{W - 68}" height="{H - 72}" rx="32" fill="url(#eDots)"/>',
        # a darker well behind the score so its white digits read
        f'<rect x="{W / 2 - 150}" y="{H / 2 - 70}" width="300" height="100" rx="30" '
        'fill="#b8336f" stroke="#7a1a56" stroke-width="3"/>',
        f'<rect x="{W / 2 - 140}" y="{H / 2 - 64}" width="280" height="30" rx="15" '
        'fill="#ffffff" opacity="0.18"/>',
    ]
    return sheet("lvl_over", 1, W, H, defs, ["".join(p)],
                 f"Level end panel, {W}x{H}, origin at the centre; the score sits in its well.")


def headings():
    label("level_complete", "Level complete!", 600, 110, 58, "tMint",
          "End panel heading of a won level, 600x110, origin at the centre.", stroke="#0e5a36")
    label("level_failed", "Level failed", 600, 110, 58, "tOrange",
          "End panel heading of a lost level, 600x110, origin at the centre.", stroke="#7a2a0a")
    label("scoreit", "Score", 220, 70, 44, "tPink",
          "End panel score label, 220x70, origin at the centre.")
    label("timesup", "Time's up!", 420, 80, 50, "tOrange",
          "Lost on time, 420x80, origin at the centre.", stroke="#7a2a0a")
    label("nomovesleft", "No moves left", 480, 80, 50, "tBlue",
          "Lost on moves, 480x80, origin at the centre.", stroke="#12407a")


# ---------------------------------------------------------------- stars, medal, badge

def star_large():
    W = 150
    bodies = []
    for f in range(12):
        shadow = (f'<g opacity="0.35" filter="url(#ssh)" transform="translate(0,5)">'
                  f'<path d="{poly(star_points(75, 78, 62, 30))}" fill="#3a0a30"/></g>')
        if f == 0:
            bodies.append(shadow + star(75, 78, 62, False))
        else:
            glow = 0.9 if f == 11 else 0.5
            body = shadow + star(75, 78, 62, True, glow)
            if f == 11:
                body += sparkle(120, 30, 14) + sparkle(28, 110, 9)
            bodies.append(body)
    return sheet("star_large", 12, W, W, STAR_DEFS, bodies,
                 "End panel star: 0 empty grey, 1 to 11 gold (11 with its shine); 150x150, "
                 "origin at the centre.")


def medal_score():
    W, H = 140, 150
    defs = "\n".join([
        rad("mGold", [(0, "#fffbe0"), (0.45, "#ffd83a"), (1, "#d88a00")], cx=0.4, cy=0.35, r=0.7),
        lin("mRib", [(0, "#ff6fae"), (1, "#c22a6c")]),
        lin("mBand", [(0, "#fff6d0"), (1, "#ffe08a")]),
        blur("msh", 2.5, 0.3),
    ])
    cx, cy = 70, 70
    petals = "".join(
        f'<circle cx="{cx + 52 * math.cos(i * 0.5236):.1f}" '
        f'cy="{cy + 52 * math.sin(i * 0.5236):.1f}" r="16" fill="#f0a000" '
        'stroke="#a85a00" stroke-width="2"/>' for i in range(12))
    p = [
        # ribbon tails
        f'<path d="M46,{cy + 30} L30,{H - 4} L48,{H - 16} L62,{H - 2} L66,{cy + 30} Z" '
        'fill="url(#mRib)" stroke="#7a1040" stroke-width="2"/>',
        f'<path d="M94,{cy + 30} L110,{H - 4} L92,{H - 16} L78,{H - 2} L74,{cy + 30} Z" '
        'fill="url(#mRib)" stroke="#7a1040" stroke-width="2"/>',
        f'<circle cx="{cx}" cy="{cy + 4}" r="60" fill="#3a0a30" opacity="0.3" filter="url(#msh)"/>',
        petals,
        f'<circle cx="{cx}" cy="{cy}" r="52" fill="url(#mGold)" stroke="#a85a00" stroke-width="3"/>',
        f'<circle cx="{cx}" cy="{cy}" r="42" fill="none" stroke="#fff6b0" stroke-width="2" '
        'opacity="0.8"/>',
        # the band the caption is written on, 15 above the centre
        f'<rect x="6" y="{cy - 30}" width="128" height="30" rx="10" fill="url(#mBand)" '
        'stroke="#a85a00" stroke-width="2"/>',
        f'<path d="{poly(star_points(cx, cy + 24, 16, 7))}" fill="#fff6b0" stroke="#a85a00" '
        'stroke-width="1.5"/>',
    ]
    return sheet("medal_score", 1, W, H, defs, ["".join(p)],
                 f"Best-score rosette, {W}x{H}, origin ({cx},{cy}); the game writes on its band.")


def cityunlock():
    W, H = 200, 120
    defs = "\n".join([
        lin("cuRib", [(0, "#8ff0c0"), (0.5, "#2fc07a"), (1, "#168a52")]),
        lin("cuSky", [(0, "#bfe8ff"), (1, "#fff0f8")]),
        blur("cush", 3, 0.2),
    ])
    p = [
        '<path d="M8,44 H44 V100 H8 L22,72 Z" fill="#0f6a3e" stroke="#0a4a2a" stroke-width="2"/>',
        f'<path d="M{W - 8},44 H{W - 44} V100 H{W - 8} L{W - 22},72 Z" fill="#0f6a3e" '
        'stroke="#0a4a2a" stroke-width="2"/>',
        f'<rect x="26" y="10" width="{W - 52}" height="88" rx="18" fill="#1a3a28" opacity="0.35" '
        'filter="url(#cush)" transform="translate(0,4)"/>',
        f'<rect x="26" y="10" width="{W - 52}" height="88" rx="18" fill="url(#cuRib)" '
        'stroke="#0a4a2a" stroke-width="3"/>',
        f'<rect x="38" y="18" width="{W - 76}" height="46" rx="10" fill="url(#cuSky)"/>',
        # a little skyline of sweet-topped towers
        '<g fill="#c23a7a"><rect x="48" y="40" width="16" height="24"/>'
        '<rect x="68" y="30" width="14" height="34"/><rect x="86" y="36" width="18" height="28"/>'
        '<rect x="108" y="26" width="14" height="38"/><rect x="126" y="42" width="18" height="22"/>'
        '</g>',
        '<g fill="#ffe14a"><circle cx="56" cy="38" r="6"/><circle cx="75" cy="28" r="5"/>'
        '<circle cx="115" cy="24" r="5"/><circle cx="135" cy="40" r="6"/></g>',
        text_outlined(W / 2, 88, "NEW CITY", 20, "#ffffff", "#0a4a2a", 5),
        sparkle(40, 16, 8) + sparkle(W - 40, 20, 7),
    ]
    return sheet("cityunlock", 1, W, H, TEXT_DEFS + "\n" + defs, ["".join(p)],
                 f"City-unlocked badge, {W}x{H}, origin at the centre.")


# ---------------------------------------------------------------- buttons and counter

def pill(name, top, mid, bottom, rim, comment):
    W, H = 180, 84
    defs = "\n".join([
        lin(name + "B", [(0, top), (0.5, mid), (1, bottom)]),
        lin(name + "G", [(0, "#ffffff", 0.85), (1, "#ffffff", 0.05)]),
        blur(name + "S", 3, 0.2),
    ])
    p = [
        f'<rect x="8" y="14" width="{W - 16}" height="{H - 18}" rx="{(H - 18) / 2}" '
        f'fill="#1e1010" opacity="0.35" filter="url(#{name}S)"/>',
        f'<rect x="6" y="6" width="{W - 12}" height="{H - 14}" rx="{(H - 14) / 2}" fill="{rim}"/>',
        f'<rect x="11" y="10" width="{W - 22}" height="{H - 22}" rx="{(H - 22) / 2}" '
        f'fill="url(#{name}B)"/>',
        f'<rect x="26" y="13" width="{W - 52}" height="20" rx="10" fill="url(#{name}G)"/>',
    ]
    return sheet(name, 1, W, H, defs, ["".join(p)], comment)


def buttons():
    pill("EndoflevelButton", "#b6f77a", "#5fd23a", "#2f9a1e", "#17560c",
         "End panel button pill (caption drawn by the game), 180x84, origin at the centre.")
    pill("coins_offer", "#ffd08a", "#ff9a2a", "#d85a08", "#7a2a00",
         "Continue offer pill (captions drawn by the game), 180x84, origin at the centre.")


# A gold coin with a wrapped sweet stamped on it, around (0, 0), about one unit in radius.
COIN = ('<circle r="0.98" fill="#b06a00"/><circle r="0.82" fill="url(#gold)" stroke="#c07a00" '
        'stroke-width="0.08"/><ellipse rx="0.36" ry="0.24" fill="#fff0a0" stroke="#a05a00" '
        'stroke-width="0.08"/><path d="M-0.36,0 L-0.62,-0.2 V0.2 Z M0.36,0 L0.62,-0.2 V0.2 Z" '
        'fill="#fff0a0" stroke="#a05a00" stroke-width="0.06" stroke-linejoin="round"/>')


def display_coins():
    W, H = 150, 40
    body = plaque(W, H, COIN)
    return sheet("display_coins", 2, W, H, PLAQUE_DEFS, [body, body],
                 f"Coin counter plaque, {W}x{H}, origin (88,5): the number goes at (+5,+14); the "
                 "HUD's plaque style, frame 1 in play.")


def share(name, colour, rim, glyph, comment):
    W = 72
    defs = "\n".join([
        rad(name + "F", [(0, "#ffffff"), (0.3, colour), (1, rim)], cx=0.4, cy=0.3, r=0.8),
        blur(name + "S", 2, 0.3),
    ])
    bodies = []
    for f in range(2):
        op = "1" if f == 0 else "0.45"
        bodies.append(
            f'<g opacity="{op}">'
            f'<circle cx="36" cy="39" r="31" fill="#1e1030" opacity="0.35" filter="url(#{name}S)"/>'
            f'<circle cx="36" cy="36" r="31" fill="url(#{name}F)" stroke="{rim}" stroke-width="3"/>'
            f'{glyph}</g>')
    return sheet(name, 2, W, W, defs, bodies, comment)


def share_buttons():
    bubble = ('<path d="M18,24 Q18,16 26,16 H48 Q56,16 56,24 V40 Q56,48 48,48 H34 L24,58 '
              'L26,48 Q18,48 18,40 Z" fill="#ffffff" stroke="#1a5a9a" stroke-width="2"/>'
              '<circle cx="28" cy="32" r="3" fill="#2a7ee0"/><circle cx="37" cy="32" r="3" '
              'fill="#2a7ee0"/><circle cx="46" cy="32" r="3" fill="#2a7ee0"/>')
    heart = ('<path d="M36,54 C20,42 16,34 20,26 C24,18 33,19 36,26 C39,19 48,18 52,26 '
             'C56,34 52,42 36,54 Z" fill="#ffffff" stroke="#7a1a56" stroke-width="2"/>'
             '<path d="M30,34 V44 H42 Q45,44 45,41 L46,36 Q46,33 43,33 H38 L39,28 Q39,25 36,26 '
             'Z" fill="#e0246e"/>')
    share("tweet", "#6cc8ff", "#1a5a9a", bubble,
          "Share button (speech bubble): 0 ready, 1 used; 72x72, origin at the centre.")
    share("facebook", "#ff8fc0", "#a8205e", heart,
          "Share button (heart and thumb): 0 ready, 1 used; 72x72, origin at the centre.")


if __name__ == "__main__":
    lvl_over()
    headings()
    star_large()
    medal_score()
    cityunlock()
    buttons()
    display_coins()
    share_buttons()
