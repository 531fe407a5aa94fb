"""Balance report: plays headless autoplay games of the real game over level indices and seeds, in
parallel, and writes per-game CSV, a per-level Markdown table and a chart.

    python3 tools/balance --levels 0-21 --seeds 100 --out report/
    python3 tools/balance --levels 2,10 --seeds 100 --compare report/games.csv
    python3 tools/balance --progression 60 --spend all,none --seeds 100 --out progression/

--progression ATTEMPTS plays each seed from a fresh save through that many consecutive attempts on the one
save (a win moves on, a loss plays the level again), once per spend policy, and reports per level index.
"""
import argparse
import importlib.util
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import progression  # noqa: E402
import results  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# A level the game bounds at 36,000 frames of 1/60 s runs well under a minute of real time.
GAME_TIMEOUT_SECONDS = 300
POLICIES = ("none", "some", "all")
# The libraries the report draws and shows its progress with, and the Debian packages that hold them.
LIBRARIES = {"matplotlib": "python3-matplotlib", "tqdm": "python3-tqdm"}
DEBIAN_PYTHON = "/usr/bin/python3"


def missing_libraries_message():
    """Says what this python lacks before minutes of games are played for nothing; None if all is there."""
    missing = [module for module in LIBRARIES if importlib.util.find_spec(module) is None]
    if not missing:
        return None
    packages = " ".join(LIBRARIES[module] for module in missing)
    message = (f"balance: {sys.executable} (Python {sys.version.split()[0]}) cannot import {', '.join(missing)}.\n"
               f"Debian's packages are for {DEBIAN_PYTHON}: apt-get install {packages}")
    if os.path.realpath(sys.executable) == os.path.realpath(DEBIAN_PYTHON):
        return message
    return (message + f", then run it as {DEBIAN_PYTHON} tools/balance ...; "
            f"or install {', '.join(missing)} for {sys.executable}")


def level_list(text):
    levels = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        if not first.strip().isdigit() or (last and not last.strip().isdigit()):
            raise argparse.ArgumentTypeError(f"expected level indices such as 0-21 or 2,10, got '{text}'")
        levels.extend(range(int(first), int(last or first) + 1))
    return levels


def policy_list(text):
    policies = [p.strip() for p in text.split(",")]
    for policy in policies:
        if policy not in POLICIES:
            raise argparse.ArgumentTypeError(f"expected spend policies among {', '.join(POLICIES)}, got '{text}'")
    return policies


def run_game(args, extra, timeout):
    """The game's output for one headless autoplay run on a fresh save; empty when it timed out."""
    command = [args.game, "--headless", "--autoplay", *extra]
    if args.levels_dir:
        command += ["--levels-dir", args.levels_dir]
    with tempfile.TemporaryDirectory() as data:
        try:
            return subprocess.run(command + ["--data-dir", data], capture_output=True, text=True,
                                  timeout=timeout).stdout
        except subprocess.TimeoutExpired:
            return ""


def play(args, level, seed):
    extra = ["--levels", "1", "--level", str(level), "--seed", str(seed), "--spend", args.spend[0]]
    return results.parse_game(level, seed, run_game(args, extra, GAME_TIMEOUT_SECONDS))


def play_progression(args, policy, seed):
    extra = ["--levels", str(args.progression), "--seed", str(seed), "--spend", policy]
    return progression.parse_run(policy, seed, args.progression,
                                 run_game(args, extra, GAME_TIMEOUT_SECONDS * args.progression))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "release", "app", "wallop"),
                        help="the game's executable (default: the release build)")
    parser.add_argument("--levels", type=level_list, default=level_list("0-21"), help="level indices, e.g. 0-21 or 2,10")
    parser.add_argument("--seeds", type=int, default=100, help="games per level, seeds 1..N")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="games at once (default: one per core)")
    parser.add_argument("--out", default=".", help="folder for games.csv, levels.md and balance.png/.svg")
    parser.add_argument("--compare", metavar="OLD.csv", help="a games.csv of an earlier run to compare with")
    parser.add_argument("--spend", type=policy_list, default=["some"],
                        help="the autopilot's spend policy: none, some (the default) or all; with --progression a "
                             "list such as all,none, reported side by side")
    parser.add_argument("--progression", type=int, metavar="ATTEMPTS",
                        help="play each seed through this many consecutive attempts on one fresh save instead")
    parser.add_argument("--levels-dir", help="a levels folder of your own (its levels.json and pictures)")
    args = parser.parse_args()
    missing = missing_libraries_message()
    if missing:
        sys.exit(missing)
    from tqdm import tqdm
    import chart
    if not os.access(args.game, os.X_OK):
        sys.exit(f"balance: no game at {args.game}; build it first (bash scripts/play.sh --help)")
    if args.seeds < 1 or args.jobs < 1:
        sys.exit("balance: --seeds and --jobs take a whole number of at least 1")
    if args.progression is not None and args.progression < 1:
        sys.exit("balance: --progression takes a whole number of attempts of at least 1")
    if args.progression is None and len(args.spend) > 1:
        sys.exit("balance: several spend policies go with --progression only")
    os.makedirs(args.out, exist_ok=True)
    if args.progression is not None:
        return main_progression(args, tqdm, chart)

    work = [(level, seed) for level in args.levels for seed in range(1, args.seeds + 1)]
    with ThreadPoolExecutor(args.jobs) as pool:
        games = list(tqdm(pool.map(lambda job: play(args, *job), work), total=len(work), unit="game"))
    summaries = results.summarise(games)

    table = results.markdown_table(summaries)
    print(table)
    for game in games:
        if not game.ended:
            print(f"did not end: level index {game.level}, seed {game.seed}", file=sys.stderr)
    results.write_csv(os.path.join(args.out, "games.csv"), games)
    with open(os.path.join(args.out, "levels.md"), "w") as file:
        file.write(table + "\n")
    if args.compare:
        print()
        print(results.compare_table(results.summarise(results.read_csv(args.compare)), summaries))
    chart.draw(summaries, os.path.join(args.out, "balance"))
    return 1 if any(not g.ended for g in games) else 0


def main_progression(args, tqdm, chart):
    work = [(policy, seed) for policy in args.spend for seed in range(1, args.seeds + 1)]
    with ThreadPoolExecutor(args.jobs) as pool:
        runs = list(tqdm(pool.map(lambda job: play_progression(args, *job), work), total=len(work), unit="run"))
    by_policy = {policy: [run for run in runs if run.policy == policy] for policy in args.spend}
    summaries = {policy: progression.summarise(mine) for policy, mine in by_policy.items()}
    report = []
    for policy, mine in by_policy.items():
        report += [f"## --spend {policy}: {args.seeds} seeds, {args.progression} attempts each", "",
                   progression.overall_lines(progression.overall(mine), args.progression), "",
                   progression.markdown_table(summaries[policy]), ""]
    text = "\n".join(report)
    print(text)
    for run in runs:
        if not run.complete:
            print(f"stopped early: --spend {run.policy}, seed {run.seed}, after {len(run.attempts)} attempts",
                  file=sys.stderr)
    progression.write_csv(os.path.join(args.out, "progression.csv"), runs)
    with open(os.path.join(args.out, "progression.md"), "w") as file:
        file.write(text)
    chart.draw_progression(summaries, os.path.join(args.out, "progression"))
    return 1 if any(not run.complete for run in runs) else 0


if __name__ == "__main__":
    sys.exit(main())
