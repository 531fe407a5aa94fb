#!/usr/bin/env python3
"""Plays one level headless over many seeds with the autopilot against the bot and prints the
player's win rate, how levels were won and the median level length, per level index.

    python3 tools/balance/duel_report.py --levels 2,10 --seeds 100
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

LINE = re.compile(r"level \d+: (player|bot) won by (bricks|baskets), .* ([0-9.]+) s$")


def play(game, level, seed):
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([game, "--headless", "--autoplay", "--levels", "1", "--level", str(level),
                              "--seed", str(seed), "--data-dir", data],
                             capture_output=True, text=True, timeout=600)
    for line in run.stdout.splitlines():
        match = LINE.match(line)
        if match:
            return match.group(1), match.group(2), float(match.group(3))
    return None  # the level never ended


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--game", default=os.path.join(root, "build", "release", "app", "wallop"))
    parser.add_argument("--levels", default="2,10", help="comma-separated level indices")
    parser.add_argument("--seeds", type=int, default=100)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    if not os.access(args.game, os.X_OK):
        sys.exit(f"no game at {args.game}; build it first (bash scripts/play.sh --help)")

    print("| level index | games | player wins | by baskets | median length (s) | unfinished |")
    print("|---|---|---|---|---|---|")
    for level in (int(text) for text in args.levels.split(",")):
        with ThreadPoolExecutor(args.jobs) as pool:
            results = list(pool.map(lambda seed: play(args.game, level, seed), range(1, args.seeds + 1)))
        ended = [r for r in results if r]
        wins = sum(1 for r in ended if r[0] == "player")
        baskets = sum(1 for r in ended if r[1] == "baskets")
        median = statistics.median(r[2] for r in ended) if ended else float("nan")
        print(f"| {level} | {len(results)} | {wins / len(results):.0%} | {baskets} | {median:.1f} | "
              f"{len(results) - len(ended)} |")


if __name__ == "__main__":
    main()
