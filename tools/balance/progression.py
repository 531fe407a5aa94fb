"""A progression run: one save played through consecutive attempts from a fresh start, per seed, and its
per-level-index summary (no game needed here)."""
import csv
import re
import statistics
from dataclasses import dataclass, asdict, fields
from typing import Optional

import results

# The level line's tail, balance included: ", reward 120, spent 20, coins 340".
PAID = re.compile(r", reward (?P<reward>\d+), spent (?P<spent>\d+), coins (?P<coins>\d+)")


@dataclass
class Attempt:
    policy: str
    seed: int
    attempt: int  # from 0, in the order played on the one save
    level: int  # level index
    winner: str
    by: str
    seconds: float
    bricks_player: int
    bricks_bot: int
    baskets_player: int
    baskets_bot: int
    reward: int
    spent: int  # on the menu before this attempt
    arrival: int  # the balance before this attempt's menu, after the previous attempt paid
    coins: int  # the balance after this attempt paid


@dataclass
class Run:
    """One seed's progression: its attempts, and whether it played all it was asked."""
    policy: str
    seed: int
    attempts: list
    complete: bool


def parse_run(policy, seed, asked, output):
    """Every level line of one progression run; a run with fewer lines than asked did not finish."""
    attempts = []
    arrival = 0  # a fresh save holds no coins
    for line in output.splitlines():
        match = results.LEVEL_LINE.match(line.strip())
        paid = PAID.search(line)
        if not match or not paid:
            continue
        g = match.groupdict()
        after = int(paid["coins"])
        attempts.append(Attempt(policy, seed, len(attempts), int(g["number"]) - 1, g["winner"], g["by"],
                                float(g["seconds"]), int(g["bricks_player"]), int(g["bricks_bot"]),
                                int(g["baskets_player"]), int(g["baskets_bot"]), int(paid["reward"]),
                                int(paid["spent"]), arrival, after))
        arrival = after
    return Run(policy, seed, attempts, len(attempts) >= asked)


@dataclass
class IndexSummary:
    level: int
    seeds: int  # seeds that reached this index
    attempts: int
    win_rate: float
    win_low: float
    win_high: float
    median_arrival: float  # coins on first arriving here
    median_spent: float  # coins spent on the menu per attempt here
    median_seconds: float
    p90_seconds: float
    by_baskets: float  # share of attempts decided by baskets
    player_scored: float  # share of attempts in which the player put a ball through the basket
    bot_scored: float  # the same for the bot
    has_bot: bool


def summarise(runs):
    """One summary per level index reached, in order."""
    attempts = [a for run in runs for a in run.attempts]
    out = []
    for level in sorted({a.level for a in attempts}):
        here = [a for a in attempts if a.level == level]
        wins = sum(a.winner == "player" for a in here)
        low, high = results.wilson_interval(wins, len(here))
        firsts = {}
        for a in here:
            if a.seed not in firsts:
                firsts[a.seed] = a.arrival
        lengths = [a.seconds for a in here]
        has_bot = any(a.bricks_bot or a.baskets_bot or a.winner == "bot" for a in here)
        out.append(IndexSummary(
            level, len(firsts), len(here), wins / len(here), low, high, statistics.median(firsts.values()),
            statistics.median(a.spent for a in here), statistics.median(lengths), results.percentile(lengths, 0.9),
            sum(a.by == "baskets" for a in here) / len(here), sum(a.baskets_player > 0 for a in here) / len(here),
            sum(a.baskets_bot > 0 for a in here) / len(here), has_bot))
    return out


@dataclass
class Overall:
    runs: int
    unfinished: int
    median_reached: float  # the level index each seed stands on after its last attempt
    reached_low: int  # the 10th and 90th percentile of it
    reached_high: int
    median_unspent: float  # coins left after the last attempt
    median_income: float  # what an attempt pays, over every attempt
    bot_attempts: int
    by_baskets: float  # share of bot levels decided by baskets
    player_scored: float  # share of bot levels in which the player scored a basket
    bot_scored: float


def overall(runs):
    """The whole progression's figures: how far the seeds got, what they kept, the basket race."""
    done = [run for run in runs if run.attempts]
    # Where a seed stands after its last attempt: the next index after a win, the same after a loss.
    reached = sorted(run.attempts[-1].level + (run.attempts[-1].winner == "player") for run in done)
    attempts = [a for run in done for a in run.attempts]
    bot = [a for a in attempts if a.bricks_bot or a.baskets_bot or a.winner == "bot"]
    share = (lambda test: sum(map(test, bot)) / len(bot)) if bot else (lambda test: float("nan"))
    return Overall(len(runs), sum(not run.complete for run in runs),
                   statistics.median(reached) if reached else float("nan"),
                   results.percentile(reached, 0.1) if reached else 0, results.percentile(reached, 0.9) if reached else 0,
                   statistics.median(run.attempts[-1].coins for run in done) if done else float("nan"),
                   statistics.median(a.reward for a in attempts) if attempts else float("nan"), len(bot),
                   share(lambda a: a.by == "baskets"), share(lambda a: a.baskets_player > 0),
                   share(lambda a: a.baskets_bot > 0))


def markdown_table(summaries):
    lines = ["| level index | seeds | attempts | wins per attempt (95 %) | coins on arrival | spent per attempt "
             "| median s | p90 s | by baskets | player basket | bot basket |",
             "|---|---|---|---|---|---|---|---|---|---|---|"]
    for s in summaries:
        bot = (lambda v: f"{v:.0%}") if s.has_bot else (lambda v: "–")
        lines.append(f"| {s.level} | {s.seeds} | {s.attempts} | {s.win_rate:.0%} ({s.win_low:.0%}–{s.win_high:.0%}) "
                     f"| {s.median_arrival:.0f} | {s.median_spent:.0f} | {s.median_seconds:.1f} | {s.p90_seconds:.1f} "
                     f"| {s.by_baskets:.0%} | {s.player_scored:.0%} | {bot(s.bot_scored)} |")
    return "\n".join(lines)


def overall_lines(o, attempts_asked):
    return "\n".join([
        f"- seeds: {o.runs}, {o.unfinished} of them stopped before {attempts_asked} attempts",
        f"- level index reached after {attempts_asked} attempts: median {o.median_reached:g} "
        f"(10th–90th percentile {o.reached_low}–{o.reached_high})",
        f"- coins left unspent at the end: median {o.median_unspent:.0f}; an attempt pays a median "
        f"{o.median_income:.0f} (three attempts: {3 * o.median_income:.0f})",
        f"- bot levels: {o.bot_attempts} attempts, {o.by_baskets:.1%} decided by baskets; the player scores a "
        f"basket in {o.player_scored:.0%} of them, the bot in {o.bot_scored:.0%}",
    ])


def write_csv(path, runs):
    with open(path, "w", newline="") as file:
        writer = csv.DictWriter(file, fieldnames=[f.name for f in fields(Attempt)])
        writer.writeheader()
        for run in runs:
            for attempt in run.attempts:
                writer.writerow(asdict(attempt))
