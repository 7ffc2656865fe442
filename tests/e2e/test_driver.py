"""The run driver: editions in order, bulletin-mode messages, the compiled list."""

import unittest

from qelrun import ANSI, QelTestCase, banner, dos

SPORTS_AUG = dos(
    "B08081920 A birthday of the day",
    "B08091920 A birthday of another day",
    "S08081950 Second event filed",
    "S08081900 First event",
    "S08081950 Third event filed",
    "S08081950CIts second line",
)


class ScreenMode(QelTestCase):
    def test_entries_of_the_day_in_year_order(self):
        self.write("QEL-S.AUG", SPORTS_AUG)
        result = self.run_qel("/A", "/W", "/C", "/SE")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, "\n")
        self.assertEqual(
            result.stdout,
            banner(colours=False)
            + "\nToday is Thursday August 8th, the 220th day of 1991."
            "\nThere are 145 days left in the year."
            "\n\nEvents on this day in SPORTS history..."
            "\n In 1900 First event "
            "\n In 1950 Third event filed "
            "\n         Its second line"
            "\n In 1950 Second event filed ")

    def test_missing_libraries_are_passed_over(self):
        result = self.run_qel("/A", "/W", "/C")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, banner(colours=False))
        self.assertEqual(result.stderr, "\n")


if __name__ == "__main__":
    unittest.main()
