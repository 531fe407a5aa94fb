"""The report's aggregation on a small fixed set of results; no game is run."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import results  # noqa: E402


def game(level, seed, winner, by="bricks", seconds=30.0, player=10, bot=5, reward=None):
    return results.Game(level, seed, True, winner, by, seconds, player, bot, 0, 0, reward)


class ParseGame(unittest.TestCase):
    def test_reads_the_level_line_and_its_optional_reward(self):
        out = "noise\nlevel 3: bot won by baskets, bricks player 8 bot 12, baskets player 1 bot 3, 41.5 s\n{}"
        g = results.parse_game(2, 7, out)
        self.assertEqual((g.ended, g.winner, g.by, g.seconds, g.bricks_player, g.bricks_bot, g.baskets_bot, g.reward),
                         (True, "bot", "baskets", 41.5, 8, 12, 3, None))
        paid = results.parse_game(0, 1, "level 1: player won by bricks, bricks player 53 bot 0, baskets player 0 "
                                        "bot 0, 30.0 s, reward 103, spent 20")
        self.assertEqual(paid.reward, 103)

    def test_a_run_without_a_level_line_did_not_end(self):
        g = results.parse_game(5, 9, "wallop: level index 5 did not end within 36000 frames; stopping\n")
        self.assertFalse(g.ended)
        self.assertEqual((g.level, g.seed), (5, 9))


class Summarise(unittest.TestCase):
    def test_rates_lengths_shares_and_unfinished_games(self):
        games = [game(2, 1, "player", seconds=10, player=30, bot=10), game(2, 2, "player", seconds=20),
                 game(2, 3, "bot", "baskets", seconds=40, player=10, bot=30), results.Game(2, 4, False),
                 game(10, 1, "bot", seconds=50)]
        two, ten = results.summarise(games)
        self.assertEqual((two.level, two.games, two.unfinished), (2, 4, 1))
        self.assertAlmostEqual(two.win_rate, 0.5, msg="an unfinished game is played, never won")
        self.assertEqual((two.by_bricks, two.by_baskets), (2, 1))
        self.assertEqual(two.median_seconds, 20)
        self.assertEqual(two.p90_seconds, 40)
        self.assertAlmostEqual(two.bot_brick_share, 45 / 95)
        self.assertLess(two.win_low, 0.5)
        self.assertGreater(two.win_high, 0.5)
        self.assertEqual((ten.level, ten.win_rate), (10, 0.0))

    def test_wilson_interval_stays_inside_zero_and_one(self):
        self.assertEqual(results.wilson_interval(0, 10)[0], 0.0)
        self.assertEqual(results.wilson_interval(10, 10)[1], 1.0)
        low, high = results.wilson_interval(50, 100)
        self.assertAlmostEqual(low, 0.404, places=3)
        self.assertAlmostEqual(high, 0.596, places=3)

    def test_csv_round_trip_and_comparison(self):
        games = [game(0, 1, "player", reward=70), results.Game(0, 2, False), game(1, 1, "bot")]
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "games.csv")
            results.write_csv(path, games)
            self.assertEqual(results.read_csv(path)[0], games[0])
            self.assertFalse(results.read_csv(path)[1].ended)
        old = results.summarise([game(0, 1, "bot", seconds=60)])
        new = results.summarise([game(0, 1, "player", seconds=45)])
        self.assertIn("0% → 100% (+100 pt)", results.compare_table(old, new))
        self.assertIn("60.0 → 45.0 (-15.0)", results.compare_table(old, new))


if __name__ == "__main__":
    unittest.main()
