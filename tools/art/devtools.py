"""Developer tool buttons: small flat tiles with a mark, one sheet per tool, in the row under
the board. Plain on purpose: they are for the developer, never for a player."""
from common import sheet, FONT

W = H = 60


def tile(face, rim, mark, mark_size=20, ink="#ffffff"):
    return (f'<rect x="3" y="3" width="{W - 6}" height="{H - 6}" rx="12" fill="{face}" '
            f'stroke="{rim}" stroke-width="3"/>'
            f'<text x="{W / 2}" y="{H / 2 + mark_size * 0.36:.1f}" {FONT} font-size="{mark_size}" '
            f'fill="{ink}" text-anchor="middle">{mark}</text>')


GREY, DARK = "#6c6478", "#3a3344"


def main():
    one = {
        "debug": tile(GREY, DARK, "DBG"),
        "makemap": tile("#3f8f6a", "#22573f", "MAP"),
        "tester": tile("#4a74c9", "#29468a", "AUTO", 16),
        # the mark is drawn by the game: "-", "H" or "V"
        "debug_h_v_n_set": tile("#8a5cc2", "#553583", ""),
        # the game writes "+1"
        "debug_skip_level": tile("#c95a4a", "#86342a", ""),
        # the game writes the effect number
        "select_fx": tile("#c98a2a", "#86571a", ""),
    }
    for name, body in one.items():
        sheet(name, 1, W, H, "", [body], f"developer tool {name}")
    # Every player sees this one: a faint sparkle on the backdrop rather than a tool's tile.
    sparkle = ('<path d="M30,8 L35,25 L52,30 L35,35 L30,52 L25,35 L8,30 L25,25 Z" '
               'fill="#ffffff" opacity="0.55" stroke="#ffd6ea" stroke-width="2"/>')
    sheet("tweentest", 1, W, H, "", [sparkle], "tween test: a sparkle")
    sheet("pressable", 2, W, H, "", [tile("#7a6a4a", "#4a3f2a", "BOX"),
                                          tile("#b9b0a0", "#7a6a4a", "BOX", 20, "#4a3f2a")],
          "crate pattern again: 0 idle, 1 busy")
    sheet("debug_item_enable", 3, W, H, "", [tile(GREY, DARK, "OFF", 18),
                                                  tile("#3f8f6a", "#22573f", "COL", 18),
                                                  tile("#c95a4a", "#86342a", "KIND", 16)],
          "block editor: 0 off, 1 colours and lines, 2 other kinds")


if __name__ == "__main__":
    main()
