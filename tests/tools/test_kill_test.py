"""Checks that the kill test's reading of the stored records finds what was counted twice."""

import json
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from kill_test import Step, check_records  # noqa: E402

UID = "u1"
BASE = {"wood": 4, "inventory": {"ludos": 100, "headgear": [0]}}


def records(total: int, results: int) -> dict:
    game = {"inventory": {"resources": [{"quantity": 0}, {"quantity": 4}]}}
    stored = {("users", UID): {"stars": 0}, (f"users/{UID}/games", "tessal_saga"): {"vodizoGame": json.dumps(game)},
              (f"users/{UID}/player", "inventory"): {"ludos": 100, "headgear": [0]},
              ("ombervale/frontier/leaderboard", UID): {"total": total}}
    for number in range(results):
        stored[(f"users/{UID}/education/flash_cards/results", str(number))] = {"correct": 0}
    return stored


def frontier(points: int) -> Step:
    return Step("frontier", [f"win-frontier divide-frontier {points - 1}"], points=points)



class CheckRecordsTest(unittest.TestCase):
    def test_totals_that_some_run_of_the_steps_gives_pass_and_others_fail(self):
        # The first frontier win (1 point) was saved; the second (3 points) had begun when the game died.
        steps = [frontier(1), frontier(3)]
        for total, sound in ((1, True), (4, True), (0, False), (2, False), (3, False), (5, False)):
            with self.subTest(total=total):
                faults = check_records(records(total, 0), BASE, steps[:1], steps, 0)
                self.assertEqual(not faults, sound, faults)


if __name__ == "__main__":
    unittest.main()
