"""The balance chart: win rate and median level length per level index, with the goal bands shaded."""
import matplotlib

matplotlib.use("Agg")  # files only, no display
import matplotlib.pyplot as plt  # noqa: E402

FIRST_BOT_LEVEL = 2  # the first shipped level with the bot
# The goals the bot is tuned to (app/scene/BotTuning.h).
FIRST_BOT_WIN_AT_LEAST = 0.8
INDEX_TEN_WIN_BAND = (0.4, 0.6)
LENGTH_BAND = (30.0, 90.0)


def draw(summaries, path_without_extension):
    levels = [s.level for s in summaries]
    fig, (wins, lengths) = plt.subplots(2, 1, figsize=(9, 6.5), sharex=True)
    # Each win-rate goal belongs to one level: shade it over that level only.
    wins.fill_between([FIRST_BOT_LEVEL - 0.4, FIRST_BOT_LEVEL + 0.4], FIRST_BOT_WIN_AT_LEAST, 1.0, color="#cfe8cf",
                      zorder=0, label=f"first bot level: ≥ {FIRST_BOT_WIN_AT_LEAST:.0%}")
    wins.fill_between([9.6, 10.4], *INDEX_TEN_WIN_BAND, color="#f6e3b4", zorder=0, label="level index 10: 40–60 %")
    wins.errorbar(levels, [s.win_rate for s in summaries],
                  # At 0 % or 100 % the interval's far end sits on the rate, up to rounding.
                  yerr=[[max(0.0, s.win_rate - s.win_low) for s in summaries],
                        [max(0.0, s.win_high - s.win_rate) for s in summaries]],
                  fmt="o-", color="#2b6cb0", capsize=3, label="player win rate (95 %)")
    wins.set_ylim(0, 1.02)
    wins.set_ylabel("player wins")
    wins.legend(loc="lower left", fontsize=8)
    lengths.axhspan(*LENGTH_BAND, color="#cfe8cf", zorder=0, label="30–90 s")
    lengths.plot(levels, [s.median_seconds for s in summaries], "o-", color="#c53030", label="median")
    lengths.plot(levels, [s.p90_seconds for s in summaries], "x--", color="#c53030", alpha=0.5, label="90th percentile")
    lengths.set_ylabel("level length (game s)")
    lengths.set_xlabel("level index")
    lengths.set_xticks(levels)
    lengths.legend(loc="upper left", fontsize=8)
    fig.tight_layout()
    for extension in ("png", "svg"):
        fig.savefig(f"{path_without_extension}.{extension}", dpi=110)
    plt.close(fig)


# The progression's goals: wins per attempt at the first bot levels and from index 8 on, level lengths.
EARLY_BOT_LEVELS = (2, 4)
EARLY_WIN_AT_LEAST = 0.8
LATE_FROM = 8
LATE_WIN_BAND = (0.4, 0.65)
PROGRESSION_LENGTH_BAND = (30.0, 75.0)
P90_AT_MOST = 100.0
POLICY_COLOURS = {"all": "#2b6cb0", "some": "#6b46c1", "none": "#dd6b20"}


def draw_progression(summaries_by_policy, path_without_extension):
    """Win rate per attempt and level length per level index, one line per spend policy."""
    levels = sorted({s.level for summaries in summaries_by_policy.values() for s in summaries})
    last = max(levels) if levels else LATE_FROM
    fig, (wins, lengths) = plt.subplots(2, 1, figsize=(10, 7), sharex=True)
    wins.fill_between([EARLY_BOT_LEVELS[0] - 0.4, EARLY_BOT_LEVELS[1] + 0.4], EARLY_WIN_AT_LEAST, 1.0,
                      color="#cfe8cf", zorder=0, label=f"index 2–4: ≥ {EARLY_WIN_AT_LEAST:.0%}")
    wins.fill_between([LATE_FROM - 0.4, last + 0.4], *LATE_WIN_BAND, color="#f6e3b4", zorder=0,
                      label=f"index {LATE_FROM} on: 40–65 %")
    for policy, summaries in summaries_by_policy.items():
        colour = POLICY_COLOURS.get(policy, "#444444")
        wins.errorbar([s.level for s in summaries], [s.win_rate for s in summaries],
                      yerr=[[max(0.0, s.win_rate - s.win_low) for s in summaries],
                            [max(0.0, s.win_high - s.win_rate) for s in summaries]],
                      fmt="o-", color=colour, capsize=2, markersize=4, label=f"--spend {policy}: wins per attempt")
        lengths.plot([s.level for s in summaries], [s.median_seconds for s in summaries], "o-", color=colour,
                     markersize=4, label=f"--spend {policy}: median")
        lengths.plot([s.level for s in summaries], [s.p90_seconds for s in summaries], "x--", color=colour,
                     alpha=0.5, label=f"--spend {policy}: 90th percentile")
    wins.set_ylim(0, 1.02)
    wins.set_ylabel("player wins per attempt")
    wins.legend(loc="lower left", fontsize=7)
    lengths.axhspan(*PROGRESSION_LENGTH_BAND, color="#cfe8cf", zorder=0, label="median 30–75 s")
    lengths.axhline(P90_AT_MOST, color="#c53030", linewidth=0.8, linestyle=":", label="p90 at most 100 s")
    lengths.set_ylabel("level length (game s)")
    lengths.set_xlabel("level index")
    lengths.set_xticks(levels)
    lengths.tick_params(axis="x", labelsize=7)
    lengths.legend(loc="upper left", fontsize=7)
    fig.tight_layout()
    for extension in ("png", "svg"):
        fig.savefig(f"{path_without_extension}.{extension}", dpi=110)
    plt.close(fig)
