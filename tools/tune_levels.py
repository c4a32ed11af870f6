#!/usr/bin/env python3
"""One tuning step for assets/levels.ini from a casual level-bot CSV played at a person's pace.

    build-rel/bonbonia bot --levels 1-75 --runs 64 --jobs 6 --seed 1 --policy casual --think 1 \\
        --csv casual.csv
    tools/tune_levels.py casual.csv assets/levels.ini [greedy.csv lookahead.csv random.csv]

Run the two in turn until the pass rates sit near the wanted curve: within each city the casual
pass rate falls from 95 % at the first level to 40 % at the finale, every hard level is followed
by an easier one, the tutorials stay near 95 %. Each step

- eases or stiffens the goals where they, not the score, decide the level (the share of runs
  that met every goal but the score): a move or five seconds more or fewer, within 15 to 40
  moves and 45 to 120 seconds, then a match fewer or more; on a level with bombs
  alone, fewer moves are easier, as a bomb goes off ten moves after it lands;
- moves the target score toward the wanted pass rate, never below half the casual median, so
  that the score always counts;
- on a level with both limits, moves the clock until each limit ends a fair share of the lost
  runs;
- given the other players' CSVs (named by their policy), keeps the target of a goal level where
  greedy seldom and lookahead mostly reach three stars, and raises the target of a level that
  the random player passes 88 % of the time or more.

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
STAR_SHARE = 1.98  # three stars take 1.98 times the target
# Level 9 keeps its limits: with nine moves its six bombs from Start count down to 1 but cannot
# go off, so the bomb card's countdown is seen without a loss to luck (docs/levels.md).
FIXED_LIMITS = {9}


def wanted_rates():
    """The wanted casual pass rate of every level: in each city every second level is a hard one,
    on the falling line, and the level after it an easier one."""
    wanted = {}
    for first, last in CITIES:
        for n in range(first, last + 1):
            base = 0.95 - 0.50 * (n - first) / (last - first)
            if n == first:
                wanted[n] = 0.95
            elif n == last:
                wanted[n] = 0.40
            elif (n - first) % 2 == 1:
                wanted[n] = base
            else:
                wanted[n] = min(0.95, base + 0.25)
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
    """One match more or fewer on every colour goal; False when at its bound. The cherries stay
    as the level's comment counts them."""
    goals = get(lines, where, n, "level_block_matches")
    if goals and goals != "-1":
        counts = [int(g) for g in goals.split(",")]
        new = [min(12, max(2, g + step)) for g in counts]
        if new != counts:
            put(lines, where, n, "level_block_matches", ",".join(map(str, new)))
            return True
    return False


def change_limit(lines, where, n, easier, bombs_only, far):
    """A move or two (`far`), or five or ten seconds, more (easier) or fewer; False when the
    limit is at its bound."""
    if n in FIXED_LIMITS:
        return False
    moves, seconds = number(lines, where, n, "level_moves"), number(lines, where, n, "level_time")
    more = easier != bombs_only  # on a bomb level fewer moves are the easier
    step = 2 if far else 1
    if moves > 0:
        new = min(MAX_MOVES, max(MIN_MOVES, moves + (step if more else -step)))
        if new != moves:
            put(lines, where, n, "level_moves", new)
            if seconds > 0:  # keep the clock in step, so that both limits still bind
                put(lines, where, n, "level_time",
                    min(MAX_SECONDS, max(MIN_SECONDS, round(seconds * new / moves))))
            return True
        return False
    new = min(MAX_SECONDS, max(MIN_SECONDS, seconds + (5 * step if more else -5 * step)))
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
    far = abs(goal_rate - wanted) > 0.2
    if goal_rate < min(wanted + 0.08, 0.97):
        if not change_limit(lines, where, n, True, bombs_only, far) and not bombs_only:
            change_goals(lines, where, n, -1)
    elif goal_rate > min(0.98, wanted + 0.25) and not bombs_only:
        if not change_goals(lines, where, n, +1):
            change_limit(lines, where, n, False, False, far)


def tune_clock(row, lines, where, n):
    """On a level with both limits, each should end a fair share of the lost runs."""
    moves, seconds = number(lines, where, n, "level_moves"), number(lines, where, n, "level_time")
    lost = int(row["lost_moves"]) + int(row["lost_time"])
    if moves <= 0 or seconds <= 0 or lost < 3 or n in FIXED_LIMITS:
        return
    time_share = int(row["lost_time"]) / lost
    if time_share < 0.3:
        if seconds > MIN_SECONDS:
            put(lines, where, n, "level_time", max(MIN_SECONDS, round(seconds * 0.94)))
        else:
            put(lines, where, n, "level_moves", min(MAX_MOVES, moves + 1))
    elif time_share > 0.7:
        if seconds < MAX_SECONDS:
            put(lines, where, n, "level_time", min(MAX_SECONDS, round(seconds * 1.06)))
        else:
            put(lines, where, n, "level_moves", max(MIN_MOVES, moves - 1))


def star_bounds(n, others):
    """The targets between which greedy seldom and lookahead mostly earn three stars: greedy's
    90th percentile and lookahead's median at 1.98 times the target."""
    low = float(others["greedy"][n]["score_p90"]) / STAR_SHARE if "greedy" in others else 0
    high = float(others["lookahead"][n]["score_median"]) / STAR_SHARE if "lookahead" in others else math.inf
    return low, high


def tune_target(row, lines, where, n, wanted, others):
    rate, median = float(row["pass_rate"]), float(row["score_median"])
    target = before = number(lines, where, n, "level_target_score")
    gap = logit(wanted) - logit(rate)
    if abs(wanted - rate) > 0.03:
        target *= min(max(math.exp(-0.1 * gap), 0.85), 1.15)
    target = max(target, median / 2)
    if any(k in row["kind"] for k in ("colours", "cherries")):
        # The goals carry the pass rate here, so the target can keep three stars earned.
        # Where the two cannot both hold, halfway between them.
        low, high = star_bounds(n, others)
        target = min(max(target, low), high) if low <= high else math.sqrt(low * high)
    if "random" in others and float(others["random"][n]["pass_rate"]) >= 0.88 and n not in TUTORIALS:
        target = max(target, before) * 1.05  # chance alone should not pass it
    put(lines, where, n, "level_target_score", max(50, round(target / 50) * 50))


def step(rows, lines, where, others):
    wanted = wanted_rates()
    for row in rows:
        n = int(row["level"])
        tune_goals(row, lines, where, n, wanted[n])
        tune_clock(row, lines, where, n)
        tune_target(row, lines, where, n, wanted[n], others)


def main():
    rows = list(csv.DictReader(open(sys.argv[1])))
    lines, where = read_sections(sys.argv[2])
    others = {}
    for path in sys.argv[3:]:
        policy = next(p for p in ("greedy", "lookahead", "random") if p in path)
        others[policy] = {int(r["level"]): r for r in csv.DictReader(open(path))}
    step(rows, lines, where, others)
    open(sys.argv[2], "w").write("\n".join(lines))


if __name__ == "__main__":
    main()
