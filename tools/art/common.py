"""Shared helpers for the picture-set generator (kept outside the repo)."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")

FONT = "font-family=\"DejaVu Sans\" font-weight=\"bold\""


def sheet(name, frames, w, h, defs, bodies, comment="", bake_scale=1):
    """Write <name>.svg: frames side by side, each w x h, baked at bake_scale times that."""
    total = frames * w
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{total * bake_scale:g}" height="{h * bake_scale:g}" viewBox="0 0 {total} {h}">',
    ]
    if comment:
        out.append(f"<!-- {comment} -->")
    out.append("<defs>")
    out.append(defs)
    out.append("</defs>")
    assert len(bodies) == frames, (name, len(bodies), frames)
    for i, body in enumerate(bodies):
        out.append(f'<g id="f{i}" transform="translate({i * w},0)">')
        out.append(body.replace("/><", "/>\n<").replace("</g><", "</g>\n<"))
        out.append("</g>")
    out.append("</svg>")
    path = os.path.join(OUT, name + ".svg")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
    return path


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def poly(pts):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + " Z"


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1, extra=""):
    s = "".join(
        f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
        for o, c, a in [(st + (None,))[:3] for st in stops]
    )
    return (f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" {extra}>'
            f"{s}</linearGradient>")


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, extra=""):
    s = "".join(
        f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
        for o, c, a in [(st + (None,))[:3] for st in stops]
    )
    f = ""
    if fx is not None:
        f = f' fx="{fx}" fy="{fy}"'
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}"{f} {extra}>{s}</radialGradient>'


def blur(id_, sd, pad=0.5):
    return (f'<filter id="{id_}" x="-{pad}" y="-{pad}" width="{1 + 2 * pad}" height="{1 + 2 * pad}">'
            f'<feGaussianBlur stdDeviation="{sd}"/></filter>')


def text_outlined(x, y, txt, size, fill, stroke, sw, shadow="#5a1a3a", anchor="middle",
                  rot=0, extra=""):
    """Chunky lettering: soft drop shadow, thick dark outline, gradient face, white inner gloss."""
    tr = f' transform="rotate({rot} {x} {y})"' if rot else ""
    t = (f'x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="{anchor}" '
         f'stroke-linejoin="round" {extra}')
    return (
        f"<g{tr}>"
        f'<text {t} fill="{shadow}" stroke="{shadow}" stroke-width="{sw}" opacity="0.45" '
        f'transform="translate(3,{sw * 0.6 + 2})" filter="url(#softsh)">{txt}</text>'
        f'<text {t} fill="{stroke}" stroke="{stroke}" stroke-width="{sw}">{txt}</text>'
        f'<text {t} fill="#ffffff" stroke="#ffffff" stroke-width="{sw * 0.3:.1f}">{txt}</text>'
        f'<text {t} fill="{fill}">{txt}</text>'
        "</g>"
    )
