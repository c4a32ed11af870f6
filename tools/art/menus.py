"""Main menu, settings and city map pictures: title and map headers, help bubble, cog, settings
panel and its switch, the level's settings fan, city backdrops, level buttons, path trails,
arrows, star plaque and home button."""
import math
import random
from common import sheet, star_points, poly, lin, rad, blur, text_outlined, FONT

TEXT_DEFS = "\n".join([
    blur("softsh", 2.5, 0.2),
    lin("tPink", [(0, "#ffe0f0"), (0.45, "#ff6fae"), (1, "#e0246e")]),
    lin("tYellow", [(0, "#fffbd0"), (0.45, "#ffe14a"), (1, "#ff9a1a")]),
])


def sparkle(x, y, r, fill="#ffffff", op=1):
    return f'<path d="{poly(star_points(x, y, r, r * 0.26, 4, -90))}" fill="{fill}" opacity="{op}"/>'


def ribbon(W, cy, half_h, body, rim, gloss="ribGloss"):
    """A ribbon banner across the frame with folded tails, centred on cy."""
    top, bot = cy - half_h, cy + half_h
    p = []
    for m in ("", f' transform="translate({W},0) scale(-1,1)"'):
        p.append(f'<g{m}><path d="M14,{top + 14} H100 V{bot + 14} H14 L40,{cy + 14} Z" '
                 f'fill="{rim}" stroke="#5a1040" stroke-width="3" stroke-linejoin="round"/></g>')
    p.append(f'<path d="M80,{top} Q{W / 2},{top - 16} {W - 80},{top} V{bot} Q{W / 2},{bot - 16} '
             f'80,{bot} Z" fill="{body}" stroke="#5a1040" stroke-width="3.5" '
             'stroke-linejoin="round"/>')
    p.append(f'<path d="M88,{top + 8} Q{W / 2},{top - 7} {W - 88},{top + 8} V{top + 24} '
             f'Q{W / 2},{top + 9} 88,{top + 24} Z" fill="url(#{gloss})"/>')
    p.append(f'<path d="M90,{bot - 10} Q{W / 2},{bot - 25} {W - 90},{bot - 10}" fill="none" '
             'stroke="#ffffff" stroke-width="3" stroke-dasharray="10 8" opacity="0.6"/>')
    return "".join(p)


def plaque(W, H, cx, cy, w, h, face="url(#plFace)", rim="#d63c82"):
    return (f'<rect x="{cx - w / 2 + 3}" y="{cy - h / 2 + 6}" width="{w}" height="{h}" rx="{h / 2.6}" '
            f'fill="#4a1040" opacity="0.3" filter="url(#psh)"/>'
            f'<rect x="{cx - w / 2}" y="{cy - h / 2}" width="{w}" height="{h}" rx="{h / 2.6}" '
            f'fill="{rim}"/>'
            f'<rect x="{cx - w / 2 + 7}" y="{cy - h / 2 + 7}" width="{w - 14}" height="{h - 14}" '
            f'rx="{(h - 14) / 2.6}" fill="{face}"/>')


def headers():
    W, H = 640, 220
    defs = "\n".join([
        TEXT_DEFS,
        lin("ribGloss", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)]),
        lin("ribMint", [(0, "#a8f5d0"), (0.5, "#3fc890"), (1, "#1f8a5e")]),
        lin("ribPink", [(0, "#ff9bd0"), (0.5, "#f0508f"), (1, "#c22a6c")]),
        lin("plFace", [(0, "#fffaf2"), (1, "#ffe6f2")]),
        blur("psh", 6, 0.2),
    ])
    title = (plaque(W, H, W / 2, 100, 600, 150)
             + text_outlined(W / 2, 128, "Bonbonia", 92, "url(#tPink)", "#7a1a56", 12)
             + sparkle(70, 50, 16) + sparkle(590, 150, 12) + sparkle(560, 40, 9))
    # Both banners hide behind their header until they drop 88 units.
    banner = (ribbon(W, 112, 30, "url(#ribMint)", "#1a7a50")
              + text_outlined(W / 2, 123, "Sweet match three", 30, "#ffffff", "#145a3a", 6))
    map_header = (plaque(W, H, W / 2, 90, 520, 130)
                  + text_outlined(W / 2, 112, "City map", 64, "url(#tYellow)", "#7a3a10", 10)
                  + sparkle(120, 44, 12) + sparkle(520, 130, 10))
    city_banner = ribbon(W, 100, 34, "url(#ribPink)", "#9a1c54")  # the name goes 10 above 110
    return sheet("mainheader", 4, W, H, defs, [title, banner, map_header, city_banner],
                 f"Headers, {W}x{H}, origin at the centre: 0 title, 1 its banner, 2 map header, "
                 "3 city banner (the game writes the name).")


def help_bubble():
    # The body is 186 tall, room for five lines of the bubble's text; its tail reaches down 26
    # more, to just over the counter the bubble explains.
    W, H = 236, 222
    defs = "\n".join([lin("bub", [(0, "#ffffff"), (1, "#ffeaf5")]), blur("psh", 5, 0.2)])
    shape = ('M28,6 H208 Q228,6 228,26 V172 Q228,192 208,192 H158 L134,218 L128,192 '
             'H28 Q8,192 8,172 V26 Q8,6 28,6 Z')
    body = (f'<path d="{shape}" fill="#4a1040" opacity="0.3" transform="translate(3,4)" '
            'filter="url(#psh)"/>'
            f'<path d="{shape}" fill="url(#bub)" stroke="#ff5fa2" stroke-width="6" '
            'stroke-linejoin="round"/>')
    return sheet("MainHelp", 1, W, H, defs, [body],
                 f"Help bubble, {W}x{H}, origin (118,99) at the middle of its body (the game "
                 "writes the text).")


def cog_path(cx, cy, r_out, r_in, teeth, rot):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(rot + i * 360 / (teeth * 4))
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def cog(cx, cy, size, rot, face="url(#cogFace)"):
    return (f'<path d="{cog_path(cx + 2, cy + 4, size, size * 0.78, 8, rot)}" fill="#3a1a40" '
            f'opacity="0.3"/>'
            f'<path d="{cog_path(cx, cy, size, size * 0.78, 8, rot)}" fill="{face}" '
            f'stroke="#5a3a70" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{size * 0.32}" fill="#fff4fa" stroke="#5a3a70" '
            'stroke-width="3"/>')


def show_settings_cog():
    defs = lin("cogFace", [(0, "#e8dcff"), (0.5, "#a88ae8"), (1, "#6a4ac0")])
    bodies = [cog(55, 55, 44, i * 45 / 8) for i in range(8)]
    return sheet("show_settings", 8, 110, 110, defs, bodies,
                 "Settings cog, 110x110, origin at the centre: 8 frames of one tooth's turn.")


def settings_panel():
    # Nearly the canvas's width: the switch's label, in the medium font, runs from 44 to 456
    # and the switch itself to 680, both inside the face (24 to 696 on the canvas).
    W, H = 712, 560
    defs = "\n".join([
        lin("rim", [(0, "#ff9ccb"), (0.5, "#ff5fa2"), (1, "#d63c82")]),
        lin("face", [(0, "#fffaf2"), (1, "#ffeef6")]),
        blur("psh", 8, 0.1),
    ])
    body = (f'<rect x="10" y="22" width="{W - 20}" height="{H - 30}" rx="46" fill="#5a1a46" '
            'opacity="0.35" filter="url(#psh)"/>'
            f'<rect x="4" y="8" width="{W - 8}" height="{H - 20}" rx="46" fill="url(#rim)"/>'
            f'<rect x="20" y="24" width="{W - 40}" height="{H - 52}" rx="32" fill="url(#face)"/>'
            f'<rect x="60" y="96" width="{W - 120}" height="4" rx="2" fill="#ffc2de"/>')
    return sheet("showsettings_select", 1, W, H, defs, [body],
                 f"Settings panel, {W}x{H}, origin at the centre (the game writes the title); its "
                 "face lies 20 in from the sides.")


def close_button():
    W, H = 220, 90
    defs = "\n".join([
        lin("cBody", [(0, "#ffb0b0"), (0.5, "#f0505a"), (1, "#b82030")]),
        lin("cGloss", [(0, "#ffffff", 0.8), (1, "#ffffff", 0.05)]),
        TEXT_DEFS,
    ])
    body = ('<rect x="8" y="8" width="204" height="74" rx="37" fill="#801020"/>'
            '<rect x="13" y="12" width="194" height="64" rx="32" fill="url(#cBody)"/>'
            '<rect x="30" y="16" width="160" height="24" rx="12" fill="url(#cGloss)"/>'
            + text_outlined(110, 57, "Close", 34, "#ffffff", "#801020", 6))
    return sheet("closesettings", 1, W, H, defs, [body],
                 f"Close button, {W}x{H}, origin at the centre.")


def switch():
    W, H = 120, 64
    defs = "\n".join([lin("swOff", [(0, "#d8d0dc"), (1, "#9a90a0")]),
                      lin("swOn", [(0, "#b6f77a"), (1, "#2f9a1e")])])
    bodies = []
    for on in (False, True):
        knob = 88 if on else 32
        bodies.append(f'<rect x="4" y="6" width="112" height="52" rx="26" '
                      f'fill="url(#{"swOn" if on else "swOff"})" stroke="#4a3a50" stroke-width="3"/>'
                      f'<circle cx="{knob}" cy="32" r="22" fill="#ffffff" stroke="#4a3a50" '
                      'stroke-width="3"/>')
    return sheet("achievments", 2, W, H, defs, bodies,
                 f"Online service switch, {W}x{H}, origin at the centre: 0 off, 1 on.")


def round_button(inner, face="url(#rbFace)"):
    return ('<circle cx="49" cy="52" r="42" fill="#3a1a40" opacity="0.3"/>'
            f'<circle cx="48" cy="48" r="42" fill="{face}" stroke="#6a2a70" stroke-width="4"/>'
            '<path d="M18,38 A32,32 0 0 1 78,38 Q48,28 18,38 Z" fill="#ffffff" opacity="0.5"/>'
            + inner)


def fan_buttons():
    defs = "\n".join([
        rad("rbFace", [(0, "#fff6fc"), (0.7, "#ffc2e4"), (1, "#f08ac0")], fx=0.4, fy=0.35),
        lin("cogFace", [(0, "#e8dcff"), (0.5, "#a88ae8"), (1, "#6a4ac0")]),
    ])
    ink = 'fill="#6a2a70"'
    note = (f'<ellipse cx="38" cy="64" rx="11" ry="8" {ink}/>'
            f'<ellipse cx="62" cy="58" rx="11" ry="8" {ink}/>'
            f'<path d="M47,64 V28 L71,22 V58 H67 V30 L51,34 V64 Z" {ink}/>')
    speaker = (f'<path d="M24,40 H36 L52,26 V70 L36,56 H24 Z" {ink}/>'
               '<path d="M60,36 Q68,48 60,60 M66,28 Q80,48 66,68" fill="none" '
               'stroke="#6a2a70" stroke-width="5" stroke-linecap="round"/>')
    door = (f'<rect x="28" y="20" width="34" height="56" rx="4" {ink}/>'
            '<rect x="33" y="25" width="24" height="46" rx="2" fill="#ffe0f0"/>'
            f'<circle cx="52" cy="50" r="3" {ink}/>'
            '<path d="M60,48 H80 M72,40 L80,48 L72,56" fill="none" stroke="#6a2a70" '
            'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    restart = ('<path d="M70,48 A22,22 0 1 1 62,31" fill="none" stroke="#6a2a70" '
               f'stroke-width="8" stroke-linecap="round"/><path d="M54,18 L74,26 L60,40 Z" {ink}/>')
    slash = ('<path d="M18,78 L78,18" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/>'
             '<path d="M18,78 L78,18" stroke="#ffffff" stroke-width="8" stroke-linecap="round" '
             'opacity="0.9"/>')
    bodies = [round_button(cog(48, 48, 30, 0)), round_button(note), round_button(speaker),
              round_button(door), round_button(restart), slash]
    return sheet("settings", 6, 96, 96, defs, bodies,
                 "Level settings, 96x96, origin at the centre: 0 cog, 1 music, 2 sound, 3 quit, "
                 "4 restart, 5 off mark (white, tinted red by the game).")


CITY_PALETTES = [
    # sky top, sky bottom, ground, sweets
    ("#ffe4ef", "#ffc2d8", "#fff6f0", ["#ff5f8a", "#ffffff", "#ff9ab8", "#e0245e"]),
    ("#dcfff0", "#a8ecd0", "#f0fff8", ["#3fc890", "#ffffff", "#8ff0c4", "#1f8a5e"]),
    ("#f6e2c8", "#d8a878", "#fff0dc", ["#8a4a20", "#f0b060", "#5a2a10", "#ffd8a0"]),
    ("#1a2050", "#3a3a8a", "#2a2a6a", ["#6a8aff", "#c0c8ff", "#ffe066", "#9a6aff"]),
]


def city_backdrops():
    W, H = 720, 1280
    defs = []
    bodies = []
    for i, (top, bottom, ground, sweets) in enumerate(CITY_PALETTES):
        defs.append(lin(f"sky{i}", [(0, top), (1, bottom)]))
        defs.append(blur(f"bl{i}", 10, 0.3))
        rnd = random.Random(40 + i)
        p = [f'<rect width="{W}" height="{H}" fill="url(#sky{i})"/>']
        # a skyline of sweet towers along the bottom
        x = -20
        while x < W:
            w = rnd.randint(60, 110)
            h = rnd.randint(120, 300)
            c = rnd.choice(sweets)
            p.append(f'<rect x="{x}" y="{H - h}" width="{w}" height="{h + 10}" rx="{w / 3:.0f}" '
                     f'fill="{c}" opacity="0.35"/>')
            p.append(f'<circle cx="{x + w / 2}" cy="{H - h}" r="{w / 2.4:.0f}" fill="{c}" '
                     'opacity="0.35"/>')
            x += w - 10
        for _ in range(14):
            cx, cy, r = rnd.randint(0, W), rnd.randint(0, H - 200), rnd.randint(18, 46)
            p.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{rnd.choice(sweets)}" '
                     f'opacity="0.28" filter="url(#bl{i})"/>')
        if i == 3:  # blueberry night: stars
            for _ in range(40):
                p.append(sparkle(rnd.randint(0, W), rnd.randint(0, 900), rnd.randint(3, 8),
                                 "#fff8d0", 0.8))
        p.append(f'<rect x="0" y="{H - 140}" width="{W}" height="140" fill="{ground}" '
                 'opacity="0.5"/>')
        bodies.append("".join(p))
    return sheet("levelselect_background", 4, W, H, "\n".join(defs), bodies,
                 "City map backdrops, 720x1280, origin top left: Candy Town, Little Candyville, "
                 "Downtown Candyville, Candyborough.")


def level_buttons():
    defs = "\n".join([
        rad("lbLocked", [(0, "#f0eef2"), (0.7, "#b8b0c0"), (1, "#8a8094")], fx=0.4, fy=0.35),
        rad("lbOpen", [(0, "#fff6fc"), (0.6, "#ff7ab8"), (1, "#d02a78")], fx=0.4, fy=0.35),
        rad("lbGlow", [(0, "#fff6a0", 0.9), (0.7, "#ffe066", 0.5), (1, "#ffe066", 0)]),
        rad("lbWon", [(0, "#fffbe0"), (0.6, "#ffb040"), (1, "#d06a10")], fx=0.4, fy=0.35),
        lin("stG", [(0, "#fff6a0"), (1, "#f0a010")]),
    ])

    def candy(face, rim):
        return (f'<circle cx="62" cy="56" r="40" fill="#3a1a40" opacity="0.3"/>'
                f'<circle cx="60" cy="52" r="40" fill="{face}" stroke="{rim}" stroke-width="4"/>'
                '<path d="M32,42 A30,30 0 0 1 88,42 Q60,30 32,42 Z" fill="#ffffff" opacity="0.55"/>')

    padlock = ('<path d="M48,50 V40 A12,12 0 0 1 72,40 V50" fill="none" stroke="#5a5064" '
               'stroke-width="6"/><rect x="42" y="48" width="36" height="28" rx="6" fill="#5a5064"/>'
               '<circle cx="60" cy="60" r="4" fill="#d8d0dc"/><rect x="58" y="60" width="4" '
               'height="9" fill="#d8d0dc"/>')
    locked = candy("url(#lbLocked)", "#6a6074") + padlock
    open_ = '<circle cx="60" cy="54" r="56" fill="url(#lbGlow)"/>' + candy("url(#lbOpen)", "#8a1a50")
    bodies = [locked, open_]
    for stars in (1, 2, 3):
        s = candy("url(#lbWon)", "#8a4010")
        xs = {1: [60], 2: [46, 74], 3: [34, 60, 86]}[stars]
        for sx in xs:
            s += (f'<path d="{poly(star_points(sx, 102, 14, 6))}" fill="url(#stG)" stroke="#8a4a10" '
                  'stroke-width="2" stroke-linejoin="round"/>')
        bodies.append(s)
    return sheet("level_button", 5, 120, 120, defs, bodies,
                 "Level buttons, 120x120, origin at the centre: 0 locked, 1 open, 2-4 one to three "
                 "stars (the game writes the number).")


def trails():
    dots_h = "".join(f'<circle cx="{x}" cy="20" r="7" fill="#ffffff" stroke="#ff5fa2" '
                     'stroke-width="3"/>' for x in range(38, 130, 22))
    dots_v = "".join(f'<circle cx="20" cy="{y}" r="7" fill="#ffffff" stroke="#ff5fa2" '
                     'stroke-width="3"/>' for y in range(40, 136, 22))
    # The city's last trail, drawn 1.3 times as tall from its button's centre: dots squashed so
    # that they show round, 22 apart on screen as on every trail, from the button's rim down to
    # the unlock text's box 155 lower.
    s = 1 / 1.3
    dots_last = "".join(f'<ellipse cx="20" cy="{y * s:.2f}" rx="7" ry="{7 * s:.2f}" '
                        'fill="#ffffff" stroke="#ff5fa2" stroke-width="3"/>'
                        for y in range(40, 160, 22))
    a = sheet("lineleftright", 1, 152, 40, "", [dots_h],
              "Path trail to the right, 152x40, origin at its left end (0,20).")
    b = sheet("lineupdown", 2, 40, 160, "", [dots_v, dots_last],
              "Path trail downward, 2 frames of 40x160, origin at its top end (20,0): 0 between "
              "two buttons, 1 from the city's last button toward the unlock text.")
    return a, b


def arrows():
    defs = "\n".join([
        lin("arOn", [(0, "#b6f77a"), (0.5, "#5fd23a"), (1, "#2f9a1e")]),
        lin("arOff", [(0, "#e0dce4"), (1, "#a098a8")]),
    ])

    def chevron(face, rim, mirror):
        m = ' transform="translate(120,0) scale(-1,1)"' if mirror else ""
        d = "M30,18 L96,55 L30,92 L30,70 L62,55 L30,40 Z"
        return (f'<g{m}><path d="{d}" fill="#3a1a40" opacity="0.3" transform="translate(3,5)"/>'
                f'<path d="{d}" fill="{face}" stroke="{rim}" stroke-width="5" '
                'stroke-linejoin="round"/></g>')

    nxt = sheet("level_next_city", 2, 120, 110, defs,
                [chevron("url(#arOn)", "#17560c", False), chevron("url(#arOff)", "#6a6074", False)],
                "Next city arrow, 120x110, origin at the centre: 0 active, 1 inactive.")
    prev = sheet("last_city", 2, 120, 110, defs,
                 [chevron("url(#arOn)", "#17560c", True), chevron("url(#arOff)", "#6a6074", True)],
                 "Previous city arrow, 120x110, origin at the centre: 0 active, 1 inactive.")
    return nxt, prev


def star_plaque():
    W, H = 240, 80
    defs = "\n".join([lin("plFace", [(0, "#ff9ccb"), (1, "#c22a6c")]), blur("psh", 4, 0.2),
                      lin("stG", [(0, "#fff6a0"), (1, "#f0a010")])])
    body = (plaque(W, H, W / 2, 38, 228, 66, rim="#7a1a56")
            + f'<path d="{poly(star_points(34, 38, 24, 10))}" fill="url(#stG)" stroke="#8a4a10" '
            'stroke-width="3" stroke-linejoin="round"/>')
    return sheet("level_stars", 1, W, H, defs, [body],
                 f"City star plaque, {W}x{H}, origin at the centre (the game writes the count).")


def home_button():
    defs = rad("rbFace", [(0, "#fff6fc"), (0.7, "#ffc2e4"), (1, "#f08ac0")], fx=0.4, fy=0.35)
    house = ('<circle cx="52" cy="54" r="44" fill="#3a1a40" opacity="0.3"/>'
             '<circle cx="50" cy="50" r="44" fill="url(#rbFace)" stroke="#6a2a70" stroke-width="4"/>'
             '<path d="M26,52 L50,28 L74,52 M34,46 V74 H66 V46" fill="none" stroke="#6a2a70" '
             'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
             '<rect x="44" y="58" width="12" height="16" fill="#6a2a70"/>')
    return sheet("backtomainmenu", 1, 100, 100, defs, [house],
                 "Back to the main menu, 100x100, origin at the centre.")


def splash_logo():
    """The maker's badge on the splash: a wrapped candy whose round face holds the logo text,
    which the game writes in two pieces over it as the badge drops and bounces."""
    W, H = 600, 380
    cx, cy, R, r = 300, 188, 150, 126
    defs = "\n".join([
        rad("lgFace", [(0, "#ffffff"), (0.75, "#fff4fa"), (1, "#ffd6ea")], cx=0.42, cy=0.36,
            r=0.7),
        lin("lgWrap", [(0, "#ffb0d4"), (0.5, "#ff6fae"), (1, "#d63c82")]),
        lin("lgGloss", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)]),
        blur("lgsh", 8, 0.2),
    ])
    p = [f'<ellipse cx="{cx}" cy="{cy + R + 14}" rx="{R * 1.5}" ry="18" fill="#7a1a56" '
         'opacity="0.25" filter="url(#lgsh)"/>']
    # The wrapper's twisted ends, ruffled at their tips.
    for side in (-1, 1):
        base = cx + side * (R - 16)
        tip = cx + side * (R + 128)
        ruffle = " ".join(f"L{tip - side * (14 if k % 2 else 0)},{cy - 96 + k * 24}"
                          for k in range(9))
        d = f"M{base},{cy - 30} {ruffle} L{base},{cy + 30} Z"
        p.append(f'<path d="{d}" fill="url(#lgWrap)" stroke="#a8205e" stroke-width="4" '
                 'stroke-linejoin="round"/>')
        for k in (-1, 0, 1):
            p.append(f'<path d="M{base + side * 14},{cy + k * 10} L{tip - side * 22},'
                     f'{cy + k * 62}" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
                     'opacity="0.55"/>')
    # A rim of candy stripes round a light face.
    p.append(f'<circle cx="{cx}" cy="{cy}" r="{R}" fill="#ff5fa2" stroke="#a8205e" '
             'stroke-width="4"/>')
    for k in range(16):
        a0, a1 = math.radians(k * 22.5), math.radians(k * 22.5 + 11.25)
        pts = [(cx + R * math.cos(a0), cy + R * math.sin(a0)),
               (cx + R * math.cos(a1), cy + R * math.sin(a1)),
               (cx + r * math.cos(a1 + 0.12), cy + r * math.sin(a1 + 0.12)),
               (cx + r * math.cos(a0 + 0.12), cy + r * math.sin(a0 + 0.12))]
        p.append(f'<path d="{poly(pts)}" fill="#ffffff" opacity="0.9"/>')
    p.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#lgFace)" stroke="#c7387a" '
             'stroke-width="4"/>')
    p.append(f'<path d="M{cx - 96},{cy - 52} A{r - 18},{r - 18} 0 0 1 {cx + 20},{cy - r + 20}" '
             'fill="none" stroke="url(#lgGloss)" stroke-width="12" stroke-linecap="round"/>')
    p.append(sparkle(cx + R - 10, cy - R + 22, 16) + sparkle(cx - R - 40, cy - 110, 11)
             + sparkle(cx + R + 70, cy + 120, 9) + sparkle(cx - R + 24, cy + R - 10, 8))
    return sheet("loader", 1, W, H, defs, ["".join(p)],
                 f"Splash badge, {W}x{H}, origin ({cx},{cy}) at the middle of its face (the game "
                 "writes the logo text there).")


if __name__ == "__main__":
    headers()
    help_bubble()
    show_settings_cog()
    settings_panel()
    close_button()
    switch()
    fan_buttons()
    city_backdrops()
    level_buttons()
    trails()
    arrows()
    star_plaque()
    home_button()
    splash_logo()
