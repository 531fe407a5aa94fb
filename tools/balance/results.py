"""Per-game results of headless autoplay runs and their per-level summary (no game needed here)."""
import csv
import math
import re
import statistics
from dataclasses import dataclass, asdict, fields
from typing import Optional

# "level 3: player won by bricks, bricks player 85 bot 30, baskets player 0 bot 1, 31.8 s", and after it
# ", reward 120, spent 20" once the level-end panels pay coins (what the panel paid, what upgrades
# cost on the menu before the level), then ", coins 340" (the balance after it) in later builds.
LEVEL_LINE = re.compile(
    r"level (?P<number>\d+): (?P<winner>player|bot) won by (?P<by>bricks|baskets), "
    r"bricks player (?P<bricks_player>\d+) bot (?P<bricks_bot>\d+), "
    r"baskets player (?P<baskets_player>\d+) bot (?P<baskets_bot>\d+), (?P<seconds>[0-9.]+) s"
    r"(?:, reward (?P<reward>\d+)(?:, spent \d+)?)?")


@dataclass
class Game:
    level: int
    seed: int
    ended: bool
    winner: str = ""
    by: str = ""
    seconds: float = float("nan")
    bricks_player: int = 0
    bricks_bot: int = 0
    baskets_player: int = 0
    baskets_bot: int = 0
    reward: Optional[int] = None


def parse_game(level, seed, output):
    """The first level line of a run's output; a run without one never finished its level."""
    for line in output.splitlines():
        match = LEVEL_LINE.match(line.strip())
        if match:
            g = match.groupdict()
            return Game(level, seed, True, g["winner"], g["by"], float(g["seconds"]), int(g["bricks_player"]),
                        int(g["bricks_bot"]), int(g["baskets_player"]), int(g["baskets_bot"]),
                        int(g["reward"]) if g["reward"] is not None else None)
    return Game(level, seed, False)


def wilson_interval(wins, n, z=1.96):
    """95 % interval of a win rate; honest near 0 and 1, where the normal one is not."""
    if n == 0:
        return (float("nan"), float("nan"))
    p = wins / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return (max(0.0, centre - half), min(1.0, centre + half))


def percentile(values, share):
    """Nearest-rank percentile; nan for no values."""
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[max(0, math.ceil(share * len(ordered)) - 1)]


@dataclass
class LevelSummary:
    level: int
    games: int
    unfinished: int
    win_rate: float
    win_low: float
    win_high: float
    by_bricks: int
    by_baskets: int
    median_seconds: float
    p90_seconds: float
    bot_brick_share: float
    median_reward: Optional[float]


def summarise(games):
    """One summary per level, in level order. Unfinished games count as played but never as wins."""
    levels = sorted({g.level for g in games})
    out = []
    for level in levels:
        mine = [g for g in games if g.level == level]
        ended = [g for g in mine if g.ended]
        wins = sum(1 for g in ended if g.winner == "player")
        low, high = wilson_interval(wins, len(mine))
        lengths = [g.seconds for g in ended]
        bricks = sum(g.bricks_player + g.bricks_bot for g in ended)
        rewards = [g.reward for g in ended if g.reward is not None]
        out.append(LevelSummary(
            level, len(mine), len(mine) - len(ended), wins / len(mine) if mine else float("nan"), low, high,
            sum(1 for g in ended if g.by == "bricks"), sum(1 for g in ended if g.by == "baskets"),
            statistics.median(lengths) if lengths else float("nan"), percentile(lengths, 0.9),
            sum(g.bricks_bot for g in ended) / bricks if bricks else float("nan"),
            statistics.median(rewards) if rewards else None))
    return out


def write_csv(path, games):
    with open(path, "w", newline="") as file:
        writer = csv.DictWriter(file, fieldnames=[f.name for f in fields(Game)])
        writer.writeheader()
        for game in games:
            writer.writerow(asdict(game))


def read_csv(path):
    games = []
    with open(path, newline="") as file:
        for row in csv.DictReader(file):
            games.append(Game(int(row["level"]), int(row["seed"]), row["ended"] == "True", row["winner"], row["by"],
                              float(row["seconds"]), int(row["bricks_player"]), int(row["bricks_bot"]),
                              int(row["baskets_player"]), int(row["baskets_bot"]),
                              int(row["reward"]) if row.get("reward") not in (None, "", "None") else None))
    return games


def markdown_table(summaries):
    lines = ["| level index | games | player wins (95 % interval) | by bricks | by baskets | median s | p90 s "
             "| bot's bricks | median reward | did not end |",
             "|---|---|---|---|---|---|---|---|---|---|"]
    for s in summaries:
        reward = "–" if s.median_reward is None else f"{s.median_reward:.0f}"
        lines.append(f"| {s.level} | {s.games} | {s.win_rate:.0%} ({s.win_low:.0%}–{s.win_high:.0%}) | {s.by_bricks} "
                     f"| {s.by_baskets} | {s.median_seconds:.1f} | {s.p90_seconds:.1f} | {s.bot_brick_share:.0%} "
                     f"| {reward} | {s.unfinished} |")
    return "\n".join(lines)


def compare_table(old, new):
    """What a tuning change moved, level by level: win rate and median length, old → new."""
    before = {s.level: s for s in old}
    lines = ["| level index | win rate | median s |", "|---|---|---|"]
    for s in new:
        o = before.get(s.level)
        if o is None:
            lines.append(f"| {s.level} | new: {s.win_rate:.0%} | new: {s.median_seconds:.1f} |")
            continue
        lines.append(f"| {s.level} | {o.win_rate:.0%} → {s.win_rate:.0%} ({(s.win_rate - o.win_rate) * 100:+.0f} pt) "
                     f"| {o.median_seconds:.1f} → {s.median_seconds:.1f} ({s.median_seconds - o.median_seconds:+.1f}) |")
    return "\n".join(lines)
