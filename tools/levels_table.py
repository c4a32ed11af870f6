#!/usr/bin/env python3
"""The per-level table of docs/levels.md from a greedy and a lookahead level-bot CSV.

    build-play/bonbonia bot --levels 1-75 --runs 64 --jobs 7 --seed 1 --csv greedy.csv
    build-play/bonbonia bot --levels 1-75 --runs 40 --jobs 7 --seed 1 --policy lookahead --csv lookahead.csv
    tools/levels_table.py greedy.csv lookahead.csv assets/levels.ini

Prints the Markdown table, then the figures the text around it quotes: the lowest pass rates,
the median / target range on the levels without colour or cherry goals, and the lowest
lookahead 3-star rate with its 95 % Wilson interval.
"""
import csv
import math
import sys

from tune_levels import get, read_sections


def limits(ini_path):
    """Each level's limits as text: "25 moves", "60 s", "30 moves, 105 s"."""
    lines, where = read_sections(ini_path)
    found = {}
    for n in sorted({n for n, _ in where}):
        parts = [f"{v} {unit}" for key, unit in (("level_moves", "moves"), ("level_time", "s"))
                 if (v := get(lines, where, n, key)) is not None and int(v) > 0]
        if parts:
            found[str(n)] = ", ".join(parts)
    return found


def wilson(k, n, z=1.96):
    if n == 0:
        return 0.0, 1.0
    p = k / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return max(0.0, centre - half), min(1.0, centre + half)


def pct(x):
    return f"{100 * x:.0f} %"


def main():
    greedy = list(csv.DictReader(open(sys.argv[1])))
    lookahead = {r["level"]: r for r in csv.DictReader(open(sys.argv[2]))}
    limit = limits(sys.argv[3])
    g_runs, l_runs = greedy[0]["runs"], next(iter(lookahead.values()))["runs"]
    print(f"| level | kind | limits | greedy pass | greedy 3 stars | greedy median / target "
          f"| lookahead pass | lookahead 3 stars (95 % interval) |")
    print("|---:|---|---|---:|---:|---:|---:|---:|")
    for g in greedy:
        la = lookahead[g["level"]]
        low, high = wilson(int(la["stars3"]), int(la["runs"]))
        print(f"| {g['level']} | {g['kind']} | {limit[g['level']]} | {pct(float(g['pass_rate']))} "
              f"| {pct(float(g['three_star_rate']))} | {float(g['median_to_target']):.2f} "
              f"| {pct(float(la['pass_rate']))} | {pct(float(la['three_star_rate']))} "
              f"({pct(low)}-{pct(high)}) |")
    print(f"\ngreedy {g_runs} runs a level, lookahead {l_runs}")
    lowest = sorted(greedy, key=lambda r: float(r["pass_rate"]))[:4]
    print("lowest greedy pass:", ", ".join(f"{r['level']} ({pct(float(r['pass_rate']))})" for r in lowest))
    plain = [float(r["median_to_target"]) for r in greedy
             if "colours" not in r["kind"] and "cherries" not in r["kind"]]
    print(f"median / target without goals: {min(plain):.2f}-{max(plain):.2f} on {len(plain)} levels")
    worst = min(lookahead.values(), key=lambda r: float(r["three_star_rate"]))
    low, high = wilson(int(worst["stars3"]), int(worst["runs"]))
    print(f"lowest lookahead 3-star rate: level {worst['level']}, {worst['stars3']} of "
          f"{worst['runs']} ({pct(float(worst['three_star_rate']))}, 95 % interval {pct(low)}-{pct(high)})")


if __name__ == "__main__":
    main()
