#!/usr/bin/env python3
"""Targets that keep three stars earned, from the level bot's attempts at a person's pace.

    for p in casual greedy lookahead random; do
      build-rel/bonbonia bot --levels 1-75 --runs 64 --jobs 6 --seed 7 --policy $p --think 1 \\
          --attempts $p.att.csv
    done
    tools/star_targets.py assets/levels.ini casual.att.csv greedy.att.csv lookahead.att.csv \\
        [random.att.csv]

Three stars take 1.98 times the target with every goal met. The bot's players never look at the
target, so the spread of their scores is what another target would meet too (single attempts
differ: the stars light at other points, and their effects take other random numbers from the
game). For each level this looks for the targets at which greedy earns three stars in under
20 % of its attempts and lookahead in over 50 %, and takes among them the one with the widest
margin on both (so that a new seed keeps them) of those that move the casual pass rate by at
most 3 points (on a tutorial it may not fall) and, given the random player's attempts, leave
the random player's under 88 % outside the tutorials. A level where no target does is left as
it is. One line per level says what it found; only the targets in the file change.
"""
import collections
import csv
import re
import sys

STAR_SHARE = 1.98
GREEDY_BELOW, LOOKAHEAD_ABOVE = 0.20, 0.50
CASUAL_MOVE = 0.03
RANDOM_BELOW = 0.88
TUTORIALS = {1, 2, 3, 4, 5, 6, 7, 9, 11, 12}
POLICIES = ("casual", "greedy", "lookahead", "random")


def read_attempts(path):
    by_level = collections.defaultdict(list)
    for row in csv.DictReader(open(path)):
        by_level[int(row["level"])].append((row["goals"] == "1", int(row["score"])))
    return by_level


def share(attempts, at_least):
    return sum(1 for goals, score in attempts if goals and score >= at_least) / len(attempts)


def best_target(n, now, players):
    """The target for level n, with a line that says why."""
    casual, greedy, lookahead = players["casual"][n], players["greedy"][n], players["lookahead"][n]
    passed_now = share(casual, now)
    best, best_margin = None, -1.0
    for target in range(50, 4 * now, 50):
        greedy3 = share(greedy, STAR_SHARE * target)
        lookahead3 = share(lookahead, STAR_SHARE * target)
        if greedy3 >= GREEDY_BELOW or lookahead3 <= LOOKAHEAD_ABOVE:
            continue
        # A tutorial should be passed, so there the casual rate may rise but not fall.
        lowest = passed_now if n in TUTORIALS else passed_now - CASUAL_MOVE
        if not lowest <= share(casual, target) <= passed_now + CASUAL_MOVE:
            continue
        if "random" in players and n not in TUTORIALS:
            if share(players["random"][n], target) >= RANDOM_BELOW:
                continue
        margin = min(GREEDY_BELOW - greedy3, lookahead3 - LOOKAHEAD_ABOVE)
        if margin > best_margin:
            best, best_margin = target, margin

    def stars(t):
        return (f"greedy {share(greedy, STAR_SHARE * t):.0%}, lookahead "
                f"{share(lookahead, STAR_SHARE * t):.0%} with three stars, casual passes "
                f"{share(casual, t):.0%}")

    if best is None:
        return now, f"{n}: kept {now} ({stars(now)}): no target keeps both within the casual rate"
    return best, f"{n}: {now} -> {best} ({stars(best)})"


def main():
    path = sys.argv[1]
    players = {}
    for attempts in sys.argv[2:]:
        policy = next(p for p in POLICIES if p in attempts.rsplit("/", 1)[-1])
        players[policy] = read_attempts(attempts)
    lines = open(path).read().split("\n")
    section = None
    for i, line in enumerate(lines):
        if m := re.match(r"\[(\d+)\]$", line):
            section = int(m.group(1))
        elif (m := re.match(r'level_target_score="(\d+)"$', line)) and section in players["casual"]:
            target, why = best_target(section, int(m.group(1)), players)
            lines[i] = f'level_target_score="{target}"'
            print(why)
    open(path, "w").write("\n".join(lines))


if __name__ == "__main__":
    main()
