"""Plays against a service started on its own, which keeps the real time, for longer than it
takes a request's stamp to go stale. Its window is narrowed to a few seconds, so that the test
stays short: a wait then takes its real time."""

import json
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

WINDOW_SECONDS = 3
# The sessions are scripts in a folder of their own, which name the steps by their whole path.
STEPS = Path(__file__).resolve().parents[2] / "playthroughs/steps"
# The waits and the time away add up to more than the window.
LONG_SESSION = f"""
run {STEPS}/boot.play
wait 2
away 1.5
wait 1.5
run {STEPS}/login.play
"""
STALE_LOGIN = f"""
run {STEPS}/boot.play
press QQLoginButton
until 取一个昵称
type 阿岚
press confirmButton
until 设备时间与服务器时间相差过大
"""


class OutsideServiceTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        settings = self.folder / "server/service/config.json"
        settings.parent.mkdir(parents=True)
        settings.write_text(json.dumps({"stampWindowSeconds": WINDOW_SECONDS}))
        server = subprocess.Popen(
            [SERVER, "--data-dir", self.folder / "server", "--port", "0"],
            stdout=subprocess.PIPE,
            text=True,
        )
        self.addCleanup(server.communicate)
        self.addCleanup(server.terminate)
        self.url = server.stdout.readline().split()[-1]

    def drive(self, script, *arguments):
        path = self.folder / "session.play"
        path.write_text(script)
        played = subprocess.run(
            [DRIVER, "--data-dir", self.folder / "player", "--service", self.url, *arguments, path],
            capture_output=True,
            text=True,
        )
        answers = [json.loads(line) for line in played.stdout.splitlines()]
        return played, answers

    def test_a_session_longer_than_the_window_keeps_its_stamps_fresh(self):
        played, answers = self.drive(LONG_SESSION)
        self.assertEqual(played.returncode, 0, played.stderr)
        self.assertEqual([answer for answer in answers if answer["errors"]], [])

    # The narrowed window holds, so the session above could not pass by a window left wide.
    def test_a_clock_set_ahead_of_the_service_is_still_refused(self):
        ahead = time.time() + 2 * WINDOW_SECONDS
        played, _ = self.drive(STALE_LOGIN, "--epoch", str(ahead))
        self.assertEqual(played.returncode, 0, played.stderr)


if __name__ == "__main__":
    DRIVER, SERVER = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1])
