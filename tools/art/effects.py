"""Special-block effects: beam, shot and hint copies of the blocks, no-moves banner, particles."""
import math
from common import sheet, star_points, poly, lin, rad, blur, text_outlined
import sweets
from ui import TEXT_DEFS, sparkle


def block_variants():
    base = sweets.frames()
    for i in (20, 21, 22):  # not block pictures
        base[i] = ""
    d = sweets.defs() + "\n" + "\n".join([
        rad("auraShot", [(0, "#ffffff", 0.95), (0.35, "#ff9af0", 0.75), (0.7, "#a64cff", 0.4),
                         (1, "#a64cff", 0)]),
        rad("auraHint", [(0, "#ffffff"), (0.6, "#fffbe0", 0.9), (0.8, "#fff2a0", 0.55), (1, "#fff2a0", 0)]),
        blur("vb", 3, 0.4),
        '<filter id="brighten" x="-0.1" y="-0.1" width="1.2" height="1.2">'
        '<feComponentTransfer><feFuncR type="linear" slope="0.88" intercept="0.16"/>'
        '<feFuncG type="linear" slope="0.88" intercept="0.16"/>'
        '<feFuncB type="linear" slope="0.88" intercept="0.16"/></feComponentTransfer></filter>',
    ])
    shot, hint = [], []
    for i, body in enumerate(base):
        if not body:
            shot.append("")
            hint.append("")
            continue
        # crackling ring of energy around the targeted sweet
        bolts = []
        for k in range(8):
            a = math.radians(k * 45 + 20)
            r0, r1 = 30, 43
            mx = 45 + (r0 + r1) / 2 * math.cos(a + 0.12)
            my = 45 + (r0 + r1) / 2 * math.sin(a + 0.12)
            bolts.append(f'M{45 + r0 * math.cos(a):.1f},{45 + r0 * math.sin(a):.1f} '
                         f'L{mx:.1f},{my:.1f} L{45 + r1 * math.cos(a):.1f},'
                         f'{45 + r1 * math.sin(a):.1f}')
        shot.append('<circle cx="45" cy="45" r="45" fill="url(#auraShot)"/>' + body +
                    f'<path d="{" ".join(bolts)}" fill="none" stroke="#ffffff" stroke-width="2" '
                    'stroke-linecap="round" stroke-linejoin="round" opacity="0.9"/>'
                    '<circle cx="45" cy="45" r="40" fill="none" stroke="#f6b8ff" '
                    'stroke-width="2.5" opacity="0.8"/>')
        # hint: the same sweet lit from within with a soft halo
        hint.append('<circle cx="45" cy="45" r="45" fill="url(#auraHint)"/>' +
                    f'<g filter="url(#brighten)">{body}</g>' +
                    sparkle(74, 16, 9) + sparkle(16, 72, 6))
    sheet("multiball_shot", 28, 90, 90, d, shot,
          "Multiball shot: a charged copy of each block picture (numbered as match_items); "
          "90x90, origin at the centre.")
    sheet("hint_flash", 28, 90, 90, d, hint,
          "Hint flash: a glowing copy of each block picture (numbered as match_items); "
          "90x90, origin at the centre.")


def slider():
    W = 120
    defs = "\n".join([
        rad("orb", [(0, "#ffffff"), (0.3, "#fffbe0", 0.95), (0.6, "#ffe680", 0.5),
                    (1, "#ff9af0", 0)]),
        lin("streakH", [(0, "#ffffff", 0), (0.5, "#ffffff", 0.95), (1, "#ffffff", 0)],
            x2=1, y2=0),
        lin("streakV", [(0, "#ffffff", 0), (0.5, "#ffffff", 0.95), (1, "#ffffff", 0)]),
        blur("sb", 3, 0.4),
    ])
    bodies = []
    for vertical in (False, True):
        c = 60
        if vertical:
            streak = (f'<rect x="{c - 9}" y="0" width="18" height="120" rx="9" fill="url(#streakV)" '
                      'filter="url(#sb)"/>'
                      f'<rect x="{c - 3}" y="6" width="6" height="108" rx="3" fill="url(#streakV)"/>')
        else:
            streak = (f'<rect x="0" y="{c - 9}" width="120" height="18" rx="9" fill="url(#streakH)" '
                      'filter="url(#sb)"/>'
                      f'<rect x="6" y="{c - 3}" width="108" height="6" rx="3" fill="url(#streakH)"/>')
        bodies.append(f'<circle cx="{c}" cy="{c}" r="44" fill="url(#orb)"/>' + streak +
                      f'<circle cx="{c}" cy="{c}" r="12" fill="#ffffff"/>' +
                      sparkle(c, c, 30, "#ffffff", rot=0) +
                      sparkle(c, c, 18, "#fff6a0", rot=45))
    return sheet("slider", 2, W, W, defs, bodies,
                 "Line-special beam head: 0 for a horizontal sweep, 1 for a vertical one; "
                 "120x120, origin at the centre.")


def nomatches():
    W, H = 640, 230
    defs = TEXT_DEFS + "\n" + "\n".join([
        lin("nmBody", [(0, "#b38cff"), (0.5, "#7a48e0"), (1, "#5226b0")]),
        lin("nmEnd", [(0, "#6a3ad0"), (1, "#3a1680")]),
        lin("nmGloss", [(0, "#ffffff", 0.55), (1, "#ffffff", 0)]),
        blur("nsh", 5, 0.2),
    ])
    cy = 100
    p = []
    for m in ("", f' transform="translate({W},0) scale(-1,1)"'):
        p.append(f'<g{m}><path d="M6,{cy - 34} H100 V{cy + 46} H6 L34,{cy + 6} Z" '
                 'fill="url(#nmEnd)" stroke="#24084e" stroke-width="3" stroke-linejoin="round"/>'
                 f'<path d="M78,{cy + 46} L100,{cy + 62} V{cy + 40} Z" fill="#24084e"/></g>')
    band = (f'M80,{cy - 52} Q{W / 2},{cy - 70} {W - 80},{cy - 52} V{cy + 42} '
            f'Q{W / 2},{cy + 24} 80,{cy + 42} Z')
    p.append(f'<path d="{band}" fill="#24084e" opacity="0.4" transform="translate(0,8)" '
             'filter="url(#nsh)"/>')
    p.append(f'<path d="{band}" fill="url(#nmBody)" stroke="#24084e" stroke-width="3.5" '
             'stroke-linejoin="round"/>')
    p.append(f'<path d="M90,{cy - 43} Q{W / 2},{cy - 60} {W - 90},{cy - 43} V{cy - 20} '
             f'Q{W / 2},{cy - 37} 90,{cy - 20} Z" fill="url(#nmGloss)"/>')
    p.append(text_outlined(W / 2, cy + 8, "No moves left!", 56, "url(#tYellow)", "#3a0a5a", 11,
                           shadow="#1a0430"))
    # a ticket-style tag below: the board is being shuffled
    p.append(f'<rect x="{W / 2 - 130}" y="{cy + 52}" width="260" height="56" rx="28" '
             'fill="#ff6fae" stroke="#6e0a3a" stroke-width="3"/>'
             f'<rect x="{W / 2 - 118}" y="{cy + 56}" width="236" height="18" rx="9" '
             'fill="#ffffff" opacity="0.35"/>')
    p.append(text_outlined(W / 2, cy + 93, "Shuffling...", 32, "url(#tWhite)", "#6e0a3a", 7))
    p.append(sparkle(W / 2 - 160, cy + 82, 11) + sparkle(W / 2 + 160, cy + 78, 9, "#fff08a"))
    p.append(sparkle(112, 46, 13) + sparkle(W - 110, 150, 10) + sparkle(W - 140, 34, 7, "#fff08a"))
    return sheet("nomatches", 1, W, H, defs, ["".join(p)],
                 f"No-moves banner, {W}x{H}, origin at the centre.")


def particles():
    # Tinted and additive bursts: drawn in white so the burst's colours come through.
    d1 = "\n".join([
        rad("p1g", [(0, "#ffffff"), (0.25, "#ffffff", 0.7), (1, "#ffffff", 0)]),
    ])
    sheet("sfx1", 1, 40, 40, d1,
          ['<circle cx="20" cy="20" r="20" fill="url(#p1g)"/>' +
           sparkle(20, 20, 19) + sparkle(20, 20, 10, rot=45)],
          "Particle sparkle (white, tinted by its bursts), 40x40, origin at the centre.")

    d2 = rad("p3", [(0, "#ffffff", 0.2), (0.6, "#ffffff", 0.45), (0.85, "#ffffff", 0.95),
                    (1, "#ffffff", 0)])
    sheet("sfx2", 1, 48, 48, d2,
          ['<circle cx="24" cy="24" r="23" fill="url(#p3)"/>'
           '<ellipse cx="17" cy="15" rx="6" ry="3.5" fill="#ffffff" opacity="0.9" '
           'transform="rotate(-35 17 15)"/>'],
          "Particle bubble (white, tinted by its burst), baked at 12x12, origin at the centre: "
          "its bursts grow it many times over.", bake_scale=0.25)

    # the growing picture: 0 a sweet, 1 a cherry pair, both in their own colours
    d5 = sweets.defs()
    sweet = ('<g transform="translate(32,32) scale(0.7) translate(-45,-45)">'
             f'{sweets.nine_block()}</g>')
    cher = ('<g transform="translate(32,32) scale(0.7) translate(-45,-45)">'
            f'{sweets.cherry()}</g>')
    sheet("sfx5", 2, 64, 64, d5, [sweet, cher],
          "Growing burst picture: 0 sweet, 1 cherry; 64x64, origin at the centre.")

    d7 = rad("p2g", [(0, "#ffffff"), (0.3, "#ffffff", 0.6), (1, "#ffffff", 0)])
    tw = []
    for t in range(6):
        k = math.sin(math.pi * (t + 0.5) / 6)
        tw.append(f'<circle cx="16" cy="16" r="{6 + 9 * k:.1f}" fill="url(#p2g)" '
                  f'opacity="{0.4 + 0.6 * k:.2f}"/>' +
                  sparkle(16, 16, round(5 + 10 * k, 1), rot=t * 15))
    sheet("sfx7", 6, 32, 32, d7, tw,
          "Particle twinkle, 6 frames (white, tinted by its burst), 32x32, origin at the centre.")

    for name, cols in (("sfx8", ("#ffffff", "#fffbe8", "#fff2c0")),
                       ("sfx8_blue", ("#ffffff", "#9fe0ff", "#3a8cff"))):
        d8 = rad("fl", [(0, cols[0]), (0.2, cols[0], 0.95), (0.5, cols[1], 0.5),
                        (1, cols[2], 0)])
        sheet(name, 1, 32, 32, d8, ['<circle cx="16" cy="16" r="16" fill="url(#fl)"/>'],
              "Soft flare, 32x32, origin at the centre.")


if __name__ == "__main__":
    block_variants()
    slider()
    nomatches()
    particles()
