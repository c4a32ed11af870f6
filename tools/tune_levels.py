#!/usr/bin/env python3
"""One tuning step for assets/levels.ini from a casual level-bot CSV played at a person's pace.

    build-rel/bonbonia bot --levels 1-75 --runs 64 --jobs 6 --seed 1 --policy casual --think 1 \\
        --csv casual.csv
    tools/tune_levels.py casual.csv assets/levels.ini

Run the two in turn until the pass rates sit near the wanted curve: within each city the casual
pass rate falls from 95 % at the first level to 40 % at the finale, every hard level is followed
by an easier one, the tutorials stay near 95 %. Each step

- eases or stiffens the goals where they, not the score, decide the level (the share of runs
  that met every goal but the score): a move or five seconds more or fewer, within 15 to 40
  moves and 45 to 120 seconds, then a match or a cherry fewer or more; on a level with bombs
  alone, fewer moves are easier, as a bomb goes off ten moves after it lands;
- moves the target score toward the wanted pass rate, never below half the casual median, so
  that the score always counts;
- on a level with both limits, moves the clock until each limit ends a fair share of the lost
  runs.

Only the values of existing keys change; comments and the order of the file stay.
"""
import csv
import math
import re
import sys

CITIES = [(1, 16), (17, 36), (37, 56), (57, 75)]
TUTORIALS = {1, 2, 3, 4, 5, 6, 7, 9, 11, 12}
HARD_KINDS = ("colours", "cherries", "bombs")
MIN_MOVES, MAX_MOVES = 15, 40
MIN_SECONDS, MAX_SECONDS = 45, 120
TUTORIAL_RATE = 0.95


def wanted_rates(kinds):
    """The wanted casual pass rate of every level."""
    wanted = {}
    for first, last in CITIES:
        low_before = False
        for n in range(first, last + 1):
            base = 0.95 - 0.50 * (n - first) / (last - first)
            hard = any(k in kinds.get(n, "") for k in HARD_KINDS)
            if n == first:
                wanted[n], low_before = 0.95, False
            elif n == last:
                wanted[n] = 0.40
            elif hard and not low_before:
                wanted[n], low_before = base, True
            else:
                wanted[n], low_before = min(0.95, base + 0.25), False
        if wanted[last - 1] < 0.65:
            wanted[last - 1] = min(0.95, wanted[last - 1] + 0.25)
    for n in TUTORIALS:
        wanted[n] = TUTORIAL_RATE
    return wanted


def logit(p):
    p = min(max(p, 0.02), 0.98)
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


def number(lines, where, n, key):
    value = get(lines, where, n, key)
    return -1 if value is None else int(value)


def put(lines, where, n, key, value):
    lines[where[(n, key)]] = f'{key}="{value}"'


def change_goals(lines, where, n, step):
    """One match more or fewer on every colour goal, else one cherry; False when at its bound."""
    goals = get(lines, where, n, "level_block_matches")
    if goals and goals != "-1":
        counts = [int(g) for g in goals.split(",")]
        new = [min(12, max(2, g + step)) for g in counts]
        if new != counts:
            put(lines, where, n, "level_block_matches", ",".join(map(str, new)))
            return True
    cherries = number(lines, where, n, "level_magic_blocks")
    if cherries > 0 and 1 <= cherries + step <= 3:
        put(lines, where, n, "level_magic_blocks", cherries + step)
        return True
    return False


def change_limit(lines, where, n, easier, bombs_only):
    """A move or five seconds more (easier) or fewer; False when the limit is at its bound."""
    moves, seconds = number(lines, where, n, "level_moves"), number(lines, where, n, "level_time")
    more = easier != bombs_only  # on a bomb level fewer moves are the easier
    if moves > 0:
        new = min(MAX_MOVES, max(MIN_MOVES, moves + (1 if more else -1)))
        if new != moves:
            put(lines, where, n, "level_moves", new)
            if seconds > 0:  # keep the clock in step, so that both limits still bind
                put(lines, where, n, "level_time", max(MIN_SECONDS, round(seconds * new / moves)))
            return True
        return False
    new = min(MAX_SECONDS, max(MIN_SECONDS, seconds + (5 if more else -5)))
    if new != seconds:
        put(lines, where, n, "level_time", new)
        return True
    return False


def tune_goals(row, lines, where, n, wanted):
    """Where the goals decide the level, moves the limit or the goals toward the wanted rate."""
    kind = row["kind"]
    if not any(k in kind for k in HARD_KINDS):
        return
    runs = int(row["runs"])
    goal_rate = int(row["goals"]) / runs
    bombs_only = "bombs" in kind and "colours" not in kind and "cherries" not in kind
    if goal_rate < wanted + 0.08:
        if not change_limit(lines, where, n, True, bombs_only) and not bombs_only:
            change_goals(lines, where, n, -1)
    elif goal_rate > min(0.99, wanted + 0.3) and not bombs_only:
        if not change_goals(lines, where, n, +1):
            change_limit(lines, where, n, False, False)


def tune_clock(row, lines, where, n):
    """On a level with both limits, each should end a fair share of the lost runs."""
    moves, seconds = number(lines, where, n, "level_moves"), number(lines, where, n, "level_time")
    lost = int(row["lost_moves"]) + int(row["lost_time"])
    if moves <= 0 or seconds <= 0 or lost < 3:
        return
    time_share = int(row["lost_time"]) / lost
    if time_share < 0.3:
        put(lines, where, n, "level_time", max(MIN_SECONDS, round(seconds * 0.94)))
    elif time_share > 0.7:
        put(lines, where, n, "level_time", min(MAX_SECONDS, round(seconds * 1.06)))


def tune_target(row, lines, where, n, wanted):
    rate, median = float(row["pass_rate"]), float(row["score_median"])
    target = number(lines, where, n, "level_target_score")
    gap = logit(wanted) - logit(rate)
    if abs(wanted - rate) > 0.03:
        target *= min(max(math.exp(-0.1 * gap), 0.85), 1.15)
    target = max(target, median / 2)
    put(lines, where, n, "level_target_score", max(50, round(target / 50) * 50))


def step(rows, lines, where):
    kinds = {int(r["level"]): r["kind"] for r in rows}
    wanted = wanted_rates(kinds)
    for row in rows:
        n = int(row["level"])
        tune_goals(row, lines, where, n, wanted[n])
        tune_clock(row, lines, where, n)
        tune_target(row, lines, where, n, wanted[n])


def main():
    rows = list(csv.DictReader(open(sys.argv[1])))
    lines, where = read_sections(sys.argv[2])
    step(rows, lines, where)
    open(sys.argv[2], "w").write("\n".join(lines))


if __name__ == "__main__":
    main()
