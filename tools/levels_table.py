#!/usr/bin/env python3
"""The tables of docs/levels.md from a level-bot panel.

    build-rel/bonbonia bot --levels 1-75 --runs 64 --jobs 6 --seed 1 --panel panel
    tools/levels_table.py panel assets/levels.ini

Prints, in Markdown: the pass rate of every city for each policy, the tutorials' lesson rates,
one row per level (what it is about, its limits, the pass rate of each policy with the casual
player's 95 % Wilson interval, the 3-star rates of greedy and lookahead, what ended the casual
player's lost runs and the lookahead's runs lost to luck), then the figures the text around the
tables quotes: how the goals are met.
"""
import csv
import math
import os
import re
import sys

from tune_levels import CITIES, TUTORIALS, get, read_sections

POLICIES = ("casual", "greedy", "lookahead", "random", "goals")
CITY_NAMES = ("Candy Town", "Little Candyville", "Downtown Candyville", "Candyborough")


def read_panel(folder):
    return {p: {int(r["level"]): r for r in csv.DictReader(open(os.path.join(folder, p + ".csv")))}
            for p in POLICIES}


def comments(ini_path):
    """Each level's ";" comment: what it is about."""
    found = {}
    for line in open(ini_path):
        m = re.match(r";\s*(\d+):\s*(.*)$", line.strip())
        if m:
            found[int(m.group(1))] = m.group(2)
    return found


def limits(lines, where, n):
    parts = [f"{v} {unit}" for key, unit in (("level_moves", "moves"), ("level_time", "s"))
             if (v := get(lines, where, n, key)) is not None and int(v) > 0]
    grid = get(lines, where, n, "level_grid")
    shape = get(lines, where, n, "level_special_shape")
    board = grid + (f" cut {shape}" if shape else "")
    return ", ".join(parts), board


def wilson(k, n, z=1.96):
    if n == 0:
        return 0.0, 1.0
    p = k / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return max(0.0, centre - half), min(1.0, centre + half)


def pct(x):
    return f"{100 * x:.0f} %"


def rate(row, key="pass_rate"):
    return float(row[key])


def spearman(a, b):
    def ranks(values):
        order = sorted(range(len(values)), key=lambda i: values[i])
        r = [0.0] * len(values)
        i = 0
        while i < len(order):
            j = i
            while j + 1 < len(order) and values[order[j + 1]] == values[order[i]]:
                j += 1
            for k in range(i, j + 1):
                r[order[k]] = (i + j) / 2
            i = j + 1
        return r
    ra, rb = ranks(a), ranks(b)
    ma, mb = sum(ra) / len(ra), sum(rb) / len(rb)
    cov = sum((x - ma) * (y - mb) for x, y in zip(ra, rb))
    return cov / math.sqrt(sum((x - ma) ** 2 for x in ra) * sum((y - mb) ** 2 for y in rb))


def city_table(panel):
    print("| city | levels | " + " | ".join(POLICIES) + " |")
    print("|---|---|" + "---:|" * len(POLICIES))
    for (first, last), name in zip(CITIES, CITY_NAMES):
        cells = []
        for p in POLICIES:
            rows = [panel[p][n] for n in range(first, last + 1)]
            cells.append(pct(sum(int(r["passed"]) for r in rows) / sum(int(r["runs"]) for r in rows)))
        print(f"| {name} | {first}-{last} | " + " | ".join(cells) + " |")
    print()
    for (first, last), name in zip(CITIES, CITY_NAMES):
        for p in POLICIES:
            curve = " ".join(f"{100 * rate(panel[p][n]):.0f}" for n in range(first, last + 1))
            print(f"- {name}, {p}: {curve}")
    print()


def lesson_table(panel, about):
    print("| tutorial | what it teaches | casual lesson (95 % interval) | casual pass | greedy lesson | lookahead lesson |")
    print("|---:|---|---:|---:|---:|---:|")
    for n in sorted(TUTORIALS):
        c = panel["casual"][n]
        low, high = wilson(int(c["lessons"]), int(c["runs"]))
        print(f"| {n} | {about.get(n, '')} | {pct(rate(c, 'lesson_rate'))} ({pct(low)}-{pct(high)}) "
              f"| {pct(rate(c))} | {pct(rate(panel['greedy'][n], 'lesson_rate'))} "
              f"| {pct(rate(panel['lookahead'][n], 'lesson_rate'))} |")
    print()


def level_table(panel, lines, where, about):
    print("| level | about | board | limits | casual pass (95 % interval) | greedy | lookahead | random "
          "| goals | 3 stars greedy / lookahead | casual lost to moves / time / bomb | lookahead lost to luck |")
    print("|---:|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|")
    for n in sorted(panel["casual"]):
        c, look = panel["casual"][n], panel["lookahead"][n]
        low, high = wilson(int(c["passed"]), int(c["runs"]))
        limit, board = limits(lines, where, n)
        print(f"| {n} | {about.get(n, '')} | {board} | {limit} | {pct(rate(c))} ({pct(low)}-{pct(high)}) "
              + " ".join(f"| {pct(rate(panel[p][n]))}" for p in POLICIES[1:])
              + f" | {pct(rate(panel['greedy'][n], 'three_star_rate'))} / {pct(rate(look, 'three_star_rate'))} "
              f"| {c['lost_moves']} / {c['lost_time']} / {c['lost_bomb']} "
              f"| {look['lost_luck']} of {look['runs']} |")
    print()


def figures(panel, lines, where):
    levels = sorted(panel["casual"])
    g = [rate(panel["greedy"][n]) for n in levels]
    la = [rate(panel["lookahead"][n]) for n in levels]
    c = [rate(panel["casual"][n]) for n in levels]
    print(f"- Spearman rank correlation of the pass rates: greedy and lookahead {spearman(g, la):.2f}, "
          f"casual and greedy {spearman(c, g):.2f}, casual and lookahead {spearman(c, la):.2f}")
    others = [n for n in levels if n not in TUTORIALS]
    print("- lowest casual pass rates: " + ", ".join(
        f"{n} ({pct(rate(panel['casual'][n]))})" for n in sorted(others, key=lambda n: rate(panel['casual'][n]))[:5]))
    print("- highest random pass rates outside the tutorials: " + ", ".join(
        f"{n} ({pct(rate(panel['random'][n]))})" for n in sorted(others, key=lambda n: -rate(panel['random'][n]))[:5]))
    greedy_rare = {n for n in levels if rate(panel["greedy"][n], "three_star_rate") < 0.2}
    lookahead_most = {n for n in levels if rate(panel["lookahead"][n], "three_star_rate") > 0.5}
    print(f"- 3 stars: greedy under 20 % on {len(greedy_rare)} of {len(levels)} levels, lookahead "
          f"over 50 % on {len(lookahead_most)}, both on {len(greedy_rare & lookahead_most)}")
    luck = max(levels, key=lambda n: int(panel["lookahead"][n]["lost_luck"]))
    print(f"- most lookahead runs lost to luck: level {luck}, {panel['lookahead'][luck]['lost_luck']} of "
          f"{panel['lookahead'][luck]['runs']}")
    both = []
    for n in levels:
        moves, seconds = get(lines, where, n, "level_moves"), get(lines, where, n, "level_time")
        if int(moves) > 0 and int(seconds) > 0:
            r = panel["casual"][n]
            lost = int(r["lost_moves"]) + int(r["lost_time"]) + int(r["lost_bomb"])
            both.append(f"{n} ({r['lost_moves']} / {r['lost_time']} of {lost})")
    print("- both limits, casual runs lost to moves / time: " + ", ".join(both))


def main():
    panel = read_panel(sys.argv[1])
    lines, where = read_sections(sys.argv[2])
    about = comments(sys.argv[2])
    city_table(panel)
    lesson_table(panel, about)
    level_table(panel, lines, where, about)
    figures(panel, lines, where)


if __name__ == "__main__":
    main()
