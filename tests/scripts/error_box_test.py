#!/usr/bin/env python3
"""The Cannot-start box of the client in a real window, answered as a player would, through the X
server's own input (xdotool): a click on OK, Return, and a window manager's close each end the
client with its failing exit, on a desktop without a window manager and under openbox. Killing the
client takes the box with it, and a box that could not be shown is logged.

Runs on the display that DISPLAY names, which must be its own (tests/scripts/with-display.py).

    tests/scripts/error_box_test.py BUILD_FOLDER
"""

import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROJECT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.path.join(
    PROJECT, "build", "release")
CLIENT = os.path.join(BUILD, "bin", "lodestep")
BOX = os.path.join(BUILD, "bin", "lodestep-error-box")
TITLE = "Lodestep"
WAIT_SECONDS = 20
# The box's OK button is centred along its foot, this far above the box's lower edge.
OK_ABOVE_FOOT = 27


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True).stdout


def shown_windows(title=TITLE):
    """The windows of that title that are on the screen, with where they are: x, y, width and
    height."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    named = re.findall(r"^\s*(0x[0-9a-f]+) " + re.escape(f'"{title}"'), tree, re.MULTILINE)
    shown = {}
    for window in named:
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
        if "IsViewable" in info:
            shown[window] = [int(re.search(field + r":\s*(-?\d+)", info).group(1)) for field in (
                "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
    return shown


def await_(what, condition, seconds=WAIT_SECONDS):
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError(f"not seen within {seconds} s: {what}")


def children(pid):
    """The processes whose parent is pid."""
    found = []
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def is_running(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def broken_content(top):
    """A copy of the shipped content whose client configuration is empty: the client cannot
    start."""
    resources = os.path.join(top, "content", "Resources")
    os.makedirs(resources)
    shipped = os.path.join(PROJECT, "assets", "Resources")
    for name in os.listdir(shipped):
        if name != "ClientConfig.xml":
            os.symlink(os.path.join(shipped, name), os.path.join(resources, name))
    open(os.path.join(resources, "ClientConfig.xml"), "w").close()
    return os.path.dirname(resources)


class CannotStartBox(unittest.TestCase):
    window_manager = None

    @classmethod
    def setUpClass(cls):
        if not os.environ.get("DISPLAY"):
            raise unittest.SkipTest("needs a display of its own: tests/scripts/with-display.py")
        cls.top = tempfile.mkdtemp()
        cls.content = broken_content(cls.top)
        if cls.window_manager:
            cls.manager = subprocess.Popen(cls.window_manager, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
            await_("the window manager", lambda: "window id" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                text=True).stdout)

    @classmethod
    def tearDownClass(cls):
        if cls.window_manager:
            cls.manager.terminate()
            cls.manager.wait(WAIT_SECONDS)
        shutil.rmtree(cls.top)

    @contextlib.contextmanager
    def client(self):
        """The client, in a session of its own, logging to a file: a box left behind would keep
        a pipe open. It ends with what it left behind."""
        with tempfile.TemporaryFile("w+", dir=self.top) as log:
            client = subprocess.Popen(
                [CLIENT, "--content", self.content, "--data-dir", os.path.join(self.top, "data")],
                stdout=subprocess.DEVNULL, stderr=log, start_new_session=True,
                env=dict(os.environ, SDL_VIDEODRIVER="x11"))
            client.log = log
            try:
                yield client
            finally:
                boxes = children(client.pid)
                boxes += [grandchild for child in boxes for grandchild in children(child)]
                for process in boxes:
                    os.kill(process, signal.SIGKILL)
                if client.poll() is None:
                    os.killpg(client.pid, signal.SIGKILL)
                client.wait()

    def await_box(self, client):
        """The box's window, once it shows, and the box's processes."""
        await_("the box's process", lambda: children(client.pid))
        # Its library draws the box a moment after it maps it.
        windows = await_("the box's window", shown_windows)
        time.sleep(0.5)
        windows = shown_windows()
        self.assertEqual(len(windows), 1, f"one window is left for the player, the box: {windows}")
        processes = children(client.pid)
        processes += [grandchild for child in processes for grandchild in children(child)]
        return next(iter(windows.items())), processes

    def assert_answered(self, client, answer):
        try:
            client.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.fail(f"{answer} did not end the client")
        client.log.seek(0)
        self.assertEqual(client.returncode, 1, client.log.read())

    @staticmethod
    def click_ok(box):
        left, top, width, height = box[1]
        xdotool("mousemove", str(left + width // 2), str(top + height - OK_ABOVE_FOOT))
        xdotool("click", "1")

    @staticmethod
    def press(box, key):
        """Presses the key once the box has the keyboard, as a player would after seeing it."""
        await_("the box taking the keyboard",
               lambda: xdotool("getwindowfocus").strip() == str(int(box[0], 16)))
        xdotool("key", key)

    def test_each_answer_ends_the_client_with_its_failing_exit(self):
        answers = {
            "a click on OK": self.click_ok,
            "Return": lambda box: self.press(box, "Return"),
        }
        if self.window_manager:
            answers["the window manager's close"] = lambda box: self.press(box, "alt+F4")
        for answer, give in answers.items():
            # Away from where the box shows, as Return must not need the pointer over it.
            xdotool("mousemove", "5", "5")
            with self.subTest(answer), self.client() as client:
                box, _ = self.await_box(client)
                give(box)
                self.assert_answered(client, answer)

    def test_the_box_ends_with_the_client(self):
        for ending in (signal.SIGTERM, signal.SIGKILL):
            with self.subTest(signal.Signals(ending).name), self.client() as client:
                _, processes = self.await_box(client)
                self.assertTrue(processes)
                client.send_signal(ending)
                client.wait(WAIT_SECONDS)
                await_("the box's processes ending",
                       lambda: not any(is_running(pid) for pid in processes), 5)
                await_("the box's window going", lambda: not shown_windows(), 5)


    def test_a_box_whose_starter_has_already_ended_does_not_show(self):
        # The starter's number that the box is given is not its parent's: the parent ended before
        # the box could ask to end with it.
        box = subprocess.Popen([BOX, TITLE, "Cannot start: the test says so"],
                               env=dict(os.environ, LODESTEP_BOX_STARTER="1", SDL_VIDEODRIVER="x11"))
        try:
            self.assertEqual(box.wait(5), 1)
        finally:
            if box.poll() is None:
                box.kill()
                box.wait()
        self.assertFalse(shown_windows())


class CannotStartBoxUnderAWindowManager(CannotStartBox):
    window_manager = ["openbox"]


class BoxThatCannotShow(unittest.TestCase):
    """A client copied beside a box program that is missing, or fails: the client ends as it
    would have, and its log says why there was no box."""

    def setUp(self):
        if not os.environ.get("DISPLAY"):
            self.skipTest("needs a display of its own: tests/scripts/with-display.py")
        self.top = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.top)
        self.content = broken_content(self.top)
        self.client = os.path.join(self.top, "lodestep")
        shutil.copy(CLIENT, self.client)

    def run_client(self):
        done = subprocess.run(
            [self.client, "--content", self.content, "--data-dir", os.path.join(self.top, "d")],
            capture_output=True, text=True, timeout=WAIT_SECONDS * 3,
            env=dict(os.environ, SDL_VIDEODRIVER="x11"))
        self.assertEqual(done.returncode, 1, done.stderr)
        return done.stderr

    def test_a_missing_or_failing_box_is_logged(self):
        box = os.path.join(self.top, "lodestep-error-box")
        self.assertRegex(self.run_client(),
                         f"No message box: cannot start {box}: No such file or directory")
        for script, said in (("echo 'no box today' >&2; exit 3", "ended with status 3"),
                             ("kill -SEGV $$", "was ended by signal 11")):
            with self.subTest(said):
                with open(box, "w") as program:
                    program.write("#!/bin/sh\n" + script + "\n")
                os.chmod(box, 0o755)
                log = self.run_client()
                self.assertIn(f"No message box: {box} {said}", log)


if __name__ == "__main__":
    unittest.main()
