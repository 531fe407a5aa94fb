"""The progression report's aggregation on a small fixed set of runs; no game is run."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import progression  # noqa: E402


def line(number, winner, seconds=40.0, player=20, bot=10, baskets=(0, 0), reward=150, spent=0, coins=0, by="bricks"):
    return (f"level {number}: {winner} won by {by}, bricks player {player} bot {bot}, baskets player {baskets[0]} "
            f"bot {baskets[1]}, {seconds} s, reward {reward}, spent {spent}, coins {coins}")


class ParseRun(unittest.TestCase):
    def test_attempts_in_order_with_the_balance_they_arrived_with(self):
        out = "\n".join(["noise", line(1, "player", reward=120, coins=120), line(2, "bot", spent=50, reward=110,
                                                                               coins=180), "{}"])
        run = progression.parse_run("all", 4, 2, out)
        self.assertTrue(run.complete)
        first, second = run.attempts
        self.assertEqual((first.attempt, first.level, first.arrival, first.coins), (0, 0, 0, 120))
        self.assertEqual((second.level, second.winner, second.spent, second.arrival, second.coins),
                         (1, "bot", 50, 120, 180))

    def test_fewer_lines_than_asked_is_an_unfinished_run(self):
        self.assertFalse(progression.parse_run("none", 1, 3, line(1, "player")).complete)


class Summarise(unittest.TestCase):
    def setUp(self):
        # Seed 1 wins index 0, loses index 1 twice then wins it; seed 2 wins both at once.
        one = "\n".join([line(1, "player", coins=100), line(2, "bot", seconds=20, coins=200),
                         line(2, "bot", seconds=60, coins=300, baskets=(1, 0)), line(2, "player", coins=400,
                                                                                   by="baskets", baskets=(3, 1))])
        two = "\n".join([line(1, "player", coins=90), line(2, "player", seconds=80, coins=250, spent=40)])
        self.runs = [progression.parse_run("all", 1, 4, one), progression.parse_run("all", 2, 4, two)]

    def test_per_index_rates_arrivals_and_basket_shares(self):
        zero, one = progression.summarise(self.runs)
        self.assertEqual((zero.seeds, zero.attempts, zero.win_rate), (2, 2, 1.0))
        self.assertEqual((one.seeds, one.attempts), (2, 4))
        self.assertAlmostEqual(one.win_rate, 2 / 4, msg="per attempt, not per seed")
        self.assertEqual(one.median_arrival, 95, msg="each seed's balance on first arriving: 100 and 90")
        self.assertEqual(one.median_spent, 0)
        self.assertEqual(one.median_seconds, 50.0)
        self.assertEqual(one.p90_seconds, 80.0)
        self.assertAlmostEqual(one.by_baskets, 1 / 4)
        self.assertAlmostEqual(one.player_scored, 2 / 4)
        self.assertAlmostEqual(one.bot_scored, 1 / 4)

    def test_overall_reach_and_unspent_coins(self):
        o = progression.overall(self.runs)
        self.assertEqual((o.runs, o.unfinished), (2, 1), "seed 2 played 2 of 4 attempts")
        self.assertEqual(o.median_reached, 2, "both stand on index 2 after winning index 1")
        self.assertEqual(o.median_unspent, 325)
        self.assertEqual(o.median_income, 150)


if __name__ == "__main__":
    unittest.main()
