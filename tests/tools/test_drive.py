"""Checks that tessal-drive fails when it should, and that a restart carries on. Takes the program's path."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)
GALLERY = "bare\nopen Gallery\n"


class DriveTest(unittest.TestCase):
    def setUp(self) -> None:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.temporary = self.folder / "temporary"
        self.temporary.mkdir()

    def drive(self, script: str, *options: str) -> subprocess.CompletedProcess[str]:
        environment = {**os.environ, "TMPDIR": str(self.temporary)}
        return subprocess.run([PROGRAM, *options], input=script, capture_output=True, text=True, cwd=self.folder,
                              env=environment, timeout=120, check=False)

    def test_a_failure_gives_the_line_and_the_reason(self) -> None:
        cases = [
            ("dance", 'no command "dance"'),
            ("tap Make amends now", "Usage: tap TARGET"),
            ("wait soon", '"soon" is not a number'),
            ('tap "Poke', "not closed"),
            ("include nowhere.play", "nowhere.play"),
            (GALLERY + "seed 4", "before the game starts"),
            (GALLERY + "tap Flee", "nothing to tap"),
            (GALLERY + "tap Greet", "greetButton is disabled"),
            (GALLERY + "tap dialogButton\nwait 1\ntap Platform", "platformTab is covered by Gallery/overlay/Scrim"),
            (GALLERY + "set scroll draggable false\ntap dialogButton", "dialogButton is off the screen"),
            (GALLERY + 'expect "Who go"', "is not to be seen"),
            (GALLERY + "until-not Poke 2", "After 2 s"),
            (GALLERY + "type hello", "No input has the focus"),
            (GALLERY + "set pokeButton tone mauve", "Logged unexpectedly: Qt:"),
            (GALLERY + "open Nothing", "There is no template Nothing.qml"),
        ]
        for script, reason in cases:
            with self.subTest(script):
                result = self.drive(script + "\necho survived\n")
                lines = script.split("\n")
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"input:{len(lines)}: {lines[-1]}\n", result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertEqual("Gallery/" in result.stderr.partition("No scene at")[2], len(lines) > 1)
                self.assertNotIn("survived", result.stdout)

    def test_a_declared_error_passes_and_must_happen(self) -> None:
        declared = GALLERY + 'expect-error "Unable to assign"\n'
        self.assertEqual(self.drive(declared + "set pokeButton tone mauve\n").returncode, 0)
        self.assertIn("No error with", self.drive(declared).stderr)

    def test_a_restart_keeps_the_clock_and_the_place_in_the_script(self) -> None:
        (self.folder / "nap.play").write_text("advance $1 days\nrestart\necho woke\n")
        script = GALLERY + "wait 2\ninclude nap.play 3\nexpect-not Gallery\nrestart\nscreen\n"
        result = self.drive(script, "--now", "2026-05-01T08:00")
        self.assertEqual((result.returncode, result.stdout), (0, "woke\nNo scene at 2026-05-04 08:00:02\n"))
        self.assertEqual(list(self.temporary.glob("tessal-drive-*")), [])

    def test_the_same_script_draws_the_same_picture(self) -> None:
        for name in ("first.png", "second.png"):
            self.drive(GALLERY + f"tap Poke\nfling scroll 0 -90\nwait 0.1\nshot {name}\n")
        self.assertEqual((self.folder / "first.png").read_bytes(), (self.folder / "second.png").read_bytes())

    def test_options(self) -> None:
        self.assertEqual(self.drive("", "--show", "Gallery", "shown.png").returncode, 0)
        self.assertTrue((self.folder / "shown.png").read_bytes().startswith(b"\x89PNG"))
        for options in (["--frobnicate"], ["--size", "big"], ["--now", "noon"], ["--show", "Nothing", "none.png"]):
            with self.subTest(options):
                result = self.drive("", *options)
                self.assertGreater(result.returncode, 0)
                self.assertIn(options[:2][-1], result.stderr)


if __name__ == "__main__":
    unittest.main()
