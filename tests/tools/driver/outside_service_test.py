"""Plays against a service started on its own, which keeps the real time, for longer than it
takes a request's stamp to go stale. Its window is narrowed to a few seconds, so that the test
stays short: a wait then takes its real time. Also starts a game again and again beside one,
which holds what the game sent before."""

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

# A classic game of the 24-floor tower with the gift code's gems, on the first floor, whose store
# sells.
READY_TO_BUY = f"""
run {STEPS}/boot.play
run {STEPS}/login.play
press StoreButton
press cdkey_button
type WELCOME
press okButton
wait 0.5
press okButton
press Store/Bg/closeBtn
wait 0.5
run {STEPS}/new_24_classic.play
press Next
press Next
press Next
wait 0.4
cell 5 5
press Next
press Next
press Next
wait 0.4
cell 5 8
wait 0.9
cell 5 10
until 第1层
"""
TWO_YELLOW_KEYS = """
until 你已经使用[阿岚]登录
press ResumeButton
until 第1层
press storeButton
press item_11/priceButton
wait 1
screen
press okButton
press item_11/priceButton
wait 1
screen
press okButton
"""
COPY_TEXT = "该请求已处理，请勿重复提交"


class ServiceTestCase(unittest.TestCase):
    """A service of its own, with these settings, and a player's folder."""

    SETTINGS = {"stampWindowSeconds": WINDOW_SECONDS}

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        settings = self.folder / "server/service/config.json"
        settings.parent.mkdir(parents=True)
        settings.write_text(json.dumps(self.SETTINGS))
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


class OutsideServiceTest(ServiceTestCase):
    def test_a_session_longer_than_the_window_keeps_its_stamps_fresh(self):
        played, answers = self.drive(LONG_SESSION)
        self.assertEqual(played.returncode, 0, played.stderr)
        self.assertEqual([answer for answer in answers if answer["errors"]], [])

    # The narrowed window holds, so the session above could not pass by a window left wide.
    def test_a_clock_set_ahead_of_the_service_is_still_refused(self):
        ahead = time.time() + 2 * WINDOW_SECONDS
        played, _ = self.drive(STALE_LOGIN, "--epoch", str(ahead))
        self.assertEqual(played.returncode, 0, played.stderr)


class RestartTest(ServiceTestCase):
    """With the service's window as wide as it comes, which takes a clock a few seconds behind."""

    SETTINGS = {}

    # A game started again with its clock where it was at the last start: its purchases come at
    # the seconds of the last start's, which the service still holds.
    def test_a_game_started_again_with_its_clock_set_back_buys_as_before(self):
        played, _ = self.drive(READY_TO_BUY)
        self.assertEqual(played.returncode, 0, played.stderr)
        epoch = str(time.time())
        gems = []
        for _ in range(2):
            played, answers = self.drive(TWO_YELLOW_KEYS, "--epoch", epoch)
            self.assertEqual(played.returncode, 0, played.stderr)
            for answer in answers:
                texts = [node["text"] for node in answer.get("nodes", [])]
                self.assertNotIn(COPY_TEXT, texts)
                gems += [
                    node["text"]
                    for node in answer.get("nodes", [])
                    if node["path"].endswith("gem_num")
                ]
        self.assertEqual(gems, ["280", "260", "240", "220"])


if __name__ == "__main__":
    # Then the names of the tests to run, or none for all.
    DRIVER, SERVER = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
