#!/usr/bin/python3
"""Readies the browser page's data from the build's assets folder, in the two parts that
src/app/web/data_parts.cpp lists: the first part goes into the page's packed data, the later
part is served file by file.

  stage_data.py PARTS ASSETS SOURCES FIRST LATER LATER_JS

PNGs are recompressed with optipng and checked pixel for pixel against the baked ones. Fonts
keep only the characters the game can draw: printable ASCII (numbers, names, anything made at
run time) and every other character written in a string literal under SOURCES; the build fails
when a font lacks one of them. LATER_JS, loaded before the game, tells the page the later files
and their sizes; FIRST/../font-chars.txt holds the characters kept, for the page's test.

Debian's python3, with python3-fonttools and python3-pil.
"""

import concurrent.futures
import json
import logging
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont
from PIL import Image

PRINTABLE_ASCII = {chr(c) for c in range(0x20, 0x7F)}
# A C++ string literal (an escape written as \x.. stays unread: shown texts are plain UTF-8).
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def drawn_characters(sources):
    """Printable ASCII, and where every other character of a string literal was written."""
    found = {}
    for path in sorted(Path(sources).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for literal in LITERAL.findall(line):
                for c in literal:
                    if c not in PRINTABLE_ASCII and c >= " ":
                        found.setdefault(c, f"{path}:{number}")
    return PRINTABLE_ASCII | set(found), found


def subset_font(source, target, characters, where):
    font = TTFont(source)
    covered = set(chr(c) for c in font.getBestCmap())
    missing = sorted(c for c in characters if c not in covered)
    if missing:
        lines = [f"  U+{ord(c):04X} {c!r} ({where.get(c, 'printable ASCII')})" for c in missing]
        sys.exit(f"{source.name} cannot draw these characters the game writes:\n" + "\n".join(lines))
    options = subset.Options()
    options.notdef_outline = True  # a character it lacks shows as a box, not as nothing
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(font)
    font.save(target)


def optimise_png(source, target):
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", "-out", str(target), str(source)],
                   check=True)
    with Image.open(source) as a, Image.open(target) as b:
        if a.size != b.size or a.convert("RGBA").tobytes() != b.convert("RGBA").tobytes():
            sys.exit(f"optipng changed the pixels of {source}")


def fresh_folder(path):
    shutil.rmtree(path, ignore_errors=True)
    path.mkdir(parents=True)


def main():
    parts_file, assets, sources, first, later, later_js = sys.argv[1:]
    assets, first, later = Path(assets), Path(first), Path(later)
    parts = [line.split(" ", 1) for line in Path(parts_file).read_text().splitlines() if line]
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    fresh_folder(first)
    fresh_folder(later)
    characters, where = drawn_characters(sources)

    jobs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        for part, name in parts:
            source = assets / name
            target = (first if part == "first" else later) / name
            target.parent.mkdir(parents=True, exist_ok=True)
            if source.suffix == ".png":
                jobs.append(pool.submit(optimise_png, source, target))
            elif source.suffix == ".ttf":
                subset_font(source, target, characters, where)
            else:
                shutil.copyfile(source, target)
        for job in jobs:
            job.result()

    later_files = [{"path": name, "size": (later / name).stat().st_size}
                   for part, name in parts if part == "later"]
    Path(later_js).write_text(
        "// Made by web/stage_data.py: what the page fetches once the menu is up, in order.\n"
        f"Module.bonboniaLater = {json.dumps(later_files, indent=1)};\n")
    (first.parent / "font-chars.txt").write_text("".join(sorted(characters)) + "\n",
                                                 encoding="utf-8")


if __name__ == "__main__":
    main()
