#!/usr/bin/env python3
"""One tuning step for assets/levels.ini from a greedy level-bot CSV.

    build-rel/bonbonia bot --levels 1-75 --runs 64 --jobs 7 --seed 1 --csv greedy.csv
    tools/tune_levels.py greedy.csv assets/levels.ini [lookahead.csv]

Run the two in turn until the pass rates sit near the wanted curve: within each city the pass
rate falls from 95 % at the first level to 40 % at the last, a level with goals or bombs is
followed by an easier one, the tutorials stay near 97 %. Each step puts the score target where
the greedy median is 1.5 times it (up to 1.6 on a level without goals that passes too seldom),
and moves the limit of a level with goals or bombs toward its wanted pass rate, within moderate
caps. A lookahead CSV, when given, lowers a goal level's target where the lookahead would seldom
reach twice it. Only the values of existing keys change; comments and the order of the file stay.
"""
import csv
import math
import re
import sys

CITIES = [(1, 16), (17, 36), (37, 56), (57, 75)]
# Level 48 would make a second hard level beside 49, whose bomb and cherry make it the harder.
HAND_RATES = {48: 0.9, 49: 0.5}
TUTORIALS = {1, 2, 3, 4, 5, 6, 7, 9, 11, 12}
HARD_KINDS = ("colours", "cherries", "bombs")
RATIO, MAX_RATIO = 1.5, 1.6
STAR_SHARE = 2.0  # three stars take 99 % of twice the target
MAX_MOVES, TUTORIAL_MAX_MOVES, MAX_SECONDS = 40, 30, 120  # longer levels tire a player
CHERRY_MAX_MOVES = 70  # a cherry comes down eight rows, one cleared cell at a time


def wanted_rates(kinds):
    """The wanted greedy pass rate of every level."""
    wanted = {}
    for first, last in CITIES:
        low_before = False
        for n in range(first, last + 1):
            base = 0.95 - 0.55 * (n - first) / (last - first)
            hard = any(k in kinds[n] for k in HARD_KINDS)
            if n == last:
                wanted[n] = 0.40
            elif hard and not low_before:
                wanted[n], low_before = base, True
            else:
                wanted[n], low_before = min(0.95, base + 0.3), False
        if wanted.get(last - 1, 1) < 0.40 + 0.2:
            wanted[last - 1] = min(0.95, wanted[last - 1] + 0.3)
    for n in TUTORIALS:
        wanted[n] = 0.97
    wanted.update(HAND_RATES)
    return wanted


def logit(p):
    p = min(max(p, 0.03), 0.97)
    return math.log(p / (1 - p))


def read_sections(path):
    lines = open(path).read().split("\n")
    where, section = {}, None
    for i, line in enumerate(lines):
        m = re.match(r"\[(\d+)\]$", line)
        if m:
            section = int(m.group(1))
            continue
        m = re.match(r'(\w+)="(.*)"$', line)
        if m and section is not None:
            where[(section, m.group(1))] = i
    return lines, where


def get(lines, where, n, key):
    i = where.get((n, key))
    return None if i is None else re.match(r'\w+="(.*)"$', lines[i]).group(1)


def put(lines, where, n, key, value):
    lines[where[(n, key)]] = f'{key}="{value}"'


def ease_goals(lines, where, n):
    """A level at its longest gets easier goals instead: one cherry fewer, else one match fewer."""
    cherries = int(get(lines, where, n, "level_magic_blocks") or -1)
    if cherries > 1:
        put(lines, where, n, "level_magic_blocks", cherries - 1)
        return
    goals = get(lines, where, n, "level_block_matches")
    if goals and goals != "-1":
        put(lines, where, n, "level_block_matches", ",".join(str(max(2, int(g) - 1)) for g in goals.split(",")))


def lookahead_cap(row):
    """The highest target at which the lookahead still earns 3 stars in about a tenth of its runs."""
    return float(row["score_p90"]) / STAR_SHARE if row else math.inf


def step(rows, lines, where, lookahead):
    kinds = {int(r["level"]): r["kind"] for r in rows}
    wanted = wanted_rates(kinds)
    for r in rows:
        n = int(r["level"])
        rate, median = float(r["pass_rate"]), float(r["score_median"])
        moves, seconds = int(get(lines, where, n, "level_moves")), int(get(lines, where, n, "level_time"))
        has_goals = "colours" in kinds[n] or "cherries" in kinds[n]
        bombs = int(get(lines, where, n, "level_max_bomb_blocks") or -1)
        max_moves = CHERRY_MAX_MOVES if "cherries" in kinds[n] else TUTORIAL_MAX_MOVES if n in TUTORIALS else MAX_MOVES
        scale = 1.0
        if (has_goals or bombs > 0) and abs(wanted[n] - rate) > (0.04 if n in TUTORIALS else 0.06):
            # The goals decide these: the limit moves the pass rate. A bomb goes off ten moves
            # after it lands, so on a bomb level fewer moves are easier.
            gap = logit(wanted[n]) - logit(rate)
            scale = min(max(math.exp(0.12 * gap), 0.8), 1.3)
            if not has_goals:
                scale = 1 / scale
        elif not (has_goals or bombs > 0) and rate < wanted[n] - 0.05:
            scale = 1.1  # more moves narrow the score's spread
        ratio = RATIO
        if scale > 1 and (moves >= max_moves or seconds >= MAX_SECONDS):
            scale = 1.0
            if has_goals:
                ease_goals(lines, where, n)
            else:
                ratio = MAX_RATIO
        if moves > max_moves or seconds > MAX_SECONDS:
            scale = min(max_moves / moves if moves > 0 else 1, MAX_SECONDS / seconds if seconds > 0 else 1)
        if scale != 1.0:
            if moves > 0:
                new = max(8, round(moves * scale))
                new = new if new != moves else moves + (1 if scale > 1 else -1)
                put(lines, where, n, "level_moves", min(new, max_moves))
                scale = min(new, max_moves) / moves
            if seconds > 0:
                new = min(MAX_SECONDS, max(20, round(seconds * scale / 5) * 5))
                put(lines, where, n, "level_time", new)
                if moves <= 0:
                    scale = new / seconds
        # The greedy median sits RATIO above the target, so the score counts and 3 stars are
        # earned; lower where the lookahead would seldom reach twice the target.
        target = median * scale / ratio
        cap = lookahead_cap(lookahead.get(n)) * scale
        target = min(target, cap if has_goals else max(cap, median * scale / MAX_RATIO))
        put(lines, where, n, "level_target_score", max(50, round(target / 50) * 50))


def main():
    csv_path, ini_path = sys.argv[1], sys.argv[2]
    rows = list(csv.DictReader(open(csv_path)))
    lookahead = {int(r["level"]): r for r in csv.DictReader(open(sys.argv[3]))} if len(sys.argv) > 3 else {}
    lines, where = read_sections(ini_path)
    step(rows, lines, where, lookahead)
    open(ini_path, "w").write("\n".join(lines))


if __name__ == "__main__":
    main()
