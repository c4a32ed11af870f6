"""The main menu's game-service buttons, a trophy and a podium on round candy buttons, and the
cards of the game's own service screens and message boxes, in the level panels' style."""
from common import sheet, rad, blur, FONT
from ui import panel_card


def round_button(name, colour, rim, glyph, comment):
    W = 96
    defs = "\n".join([
        rad(name + "F", [(0, "#ffffff"), (0.3, colour), (1, rim)], cx=0.4, cy=0.3, r=0.8),
        blur(name + "S", 2, 0.3),
    ])
    body = (f'<circle cx="48" cy="52" r="42" fill="#1e1030" opacity="0.35" '
            f'filter="url(#{name}S)"/>'
            f'<circle cx="48" cy="48" r="42" fill="url(#{name}F)" stroke="{rim}" '
            f'stroke-width="4"/>{glyph}')
    return sheet(name, 1, W, W, defs, [body], comment)


def trophy():
    glyph = ('<path d="M30,26 H66 V38 Q66,58 48,60 Q30,58 30,38 Z" fill="#ffd84a" '
             'stroke="#8a5a00" stroke-width="3"/>'
             '<path d="M30,30 H20 Q20,46 32,48 M66,30 H76 Q76,46 64,48" fill="none" '
             'stroke="#8a5a00" stroke-width="3"/>'
             '<rect x="44" y="60" width="8" height="8" fill="#e0a800" stroke="#8a5a00" '
             'stroke-width="2"/>'
             '<rect x="34" y="68" width="28" height="8" rx="2" fill="#ffd84a" stroke="#8a5a00" '
             'stroke-width="3"/>')
    round_button("show_achievments", "#c98cff", "#5a1a9a", glyph,
                 "Achievements button (trophy), 96x96, origin at the centre.")


def podium():
    glyph = ('<rect x="38" y="34" width="20" height="40" fill="#ffd84a" stroke="#8a5a00" '
             'stroke-width="3"/>'
             '<rect x="18" y="48" width="20" height="26" fill="#e8e8f0" stroke="#6a6a80" '
             'stroke-width="3"/>'
             '<rect x="58" y="56" width="20" height="18" fill="#f0a060" stroke="#8a4010" '
             'stroke-width="3"/>'
             f'<text x="48" y="58" text-anchor="middle" font-size="16" {FONT} '
             'fill="#8a5a00">1</text>')
    round_button("show_highescores", "#7ce0a0", "#1a7a4a", glyph,
                 "Leaderboard button (podium), 96x96, origin at the centre.")


def service_cards():
    W, H = 680, 1180
    defs, p = panel_card(W, H)
    sheet("service_panel", 1, W, H, defs, ["".join(p)],
          f"Achievements and leaderboard card, {W}x{H}, origin at the centre; its face lies "
          "34 in from its sides.")
    W, H = 560, 330
    defs, p = panel_card(W, H)
    sheet("message_box", 1, W, H, defs, ["".join(p)],
          f"Message box card, {W}x{H}, origin at the centre.")


if __name__ == "__main__":
    trophy()
    podium()
    service_cards()
