"""The report under a python that lacks its libraries stops at once, saying which python and what to install."""
import os
import subprocess
import sys
import unittest

TOOL = os.path.dirname(os.path.abspath(__file__))


class MissingLibraries(unittest.TestCase):
    def test_a_python_without_them_names_itself_and_the_packages_and_fails(self):
        # -S leaves out site-packages and Debian's dist-packages: neither matplotlib nor tqdm imports.
        run = subprocess.run([sys.executable, "-S", TOOL, "--levels", "0", "--seeds", "1", "--game", sys.executable],
                             capture_output=True, text=True, timeout=60)
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertIn(f"balance: {sys.executable} (Python ", run.stderr)
        self.assertIn("cannot import matplotlib, tqdm", run.stderr)
        self.assertIn("apt-get install python3-matplotlib python3-tqdm", run.stderr)
        self.assertEqual(run.stdout, "", "no game is played and no table printed")


if __name__ == "__main__":
    unittest.main()
