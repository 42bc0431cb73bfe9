"""The real game under a virtual X display, driven by clicks, watched through the preloaded shim and killed at will.

The shim's report says when the game took each tap and when each frame went to the screen. A tap whose effect was
shown is one that the game had taken before a frame: everything after it, saving included, happens before the next
frame in the game's loop. The trials demand exactly those taps back after a restart.
"""

import ctypes
import json
import os
import re
import signal
import subprocess
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

WIDTH, HEIGHT = 1280, 720
HEADER = "0102"
LONGEST_WAIT = 60


class Fault(Exception):
    """The game did what a player must never see."""


class Stuck(Exception):
    """The game did not get where it was expected to within the time allowed."""


@dataclass(frozen=True)
class Click:
    x: int
    y: int
    what: str
    seconds: float
    level: int
    record: str


def route(build):
    """The clicks that play level 1 through and enter level 2, with what each must lead to."""
    lines = subprocess.run([f"{build}/trial_route"], check=True, capture_output=True, text=True).stdout.splitlines()
    clicks = []
    for line in lines:
        x, y, what, seconds, level, record = line.split()
        clicks.append(Click(int(x), int(y), what, float(seconds), int(level), record))
    return clicks


def end_with_parent():
    """Has the kernel stop this process when the one that started it ends, however that ends."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Display:
    """A virtual X screen of the game window's size, for one worker at a time. It ends with the worker, which a pool
    ends without a word."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0", f"{WIDTH}x{HEIGHT}x24"],
            pass_fds=[write],
            preexec_fn=end_with_parent,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()

    def close(self):
        self.server.terminate()
        self.server.wait()


def storage_of(folder):
    return Path(folder) / "data" / "dunmarrow"


def read_state(storage):
    """What Continue resumes from the files: the level, and its record in hexadecimal."""

    def keys(name):
        path = Path(storage) / f"{name}.json"
        return json.loads(path.read_text()) if path.exists() else {}

    finished = keys("Dunmarrow").get("save", {}).get("coreLevels", {}).get("finished", [])
    level = 2 if finished[:1] == [True] else 1
    record = keys(f"Dunmarrow_Room_{level}").get("saveData")
    return level, HEADER if record is None else bytes(record).hex()


def write_state(storage, level, record):
    """Lays down the saved game of a player who has got that far, as the game itself writes it."""
    storage.mkdir(parents=True, exist_ok=True)
    if level == 2:
        save = {
            "musicOn": True,
            "soundsOn": True,
            "animationOn": False,
            "coreLevels": {"count": 2, "shift": 0, "available": [True, True], "finished": [True, False]},
            "expansionLevels": {"count": 3, "shift": 2, "available": [False] * 3, "finished": [False] * 3},
            "diamonds": {"collected": [False] * 18},
            "ratingShown": True,
            "secretRoomOpened": False,
        }
        (storage / "Dunmarrow.json").write_text(json.dumps({"save": save}))
    if record != HEADER:
        replay = {"saveData": list(bytes.fromhex(record))}
        (storage / f"Dunmarrow_Room_{level}.json").write_text(json.dumps(replay))


class Game:
    """One run of the game in its own folder, which holds its home, its saves, its log and the shim's report."""

    def __init__(self, build, display, folder, stop_at=None, extra_environment=None):
        self.build = build
        self.display = display
        self.folder = Path(folder)
        self.report_path = self.folder / f"report-{time.monotonic_ns()}"
        self.log_path = self.report_path.with_suffix(".log")
        (self.folder / "home").mkdir(parents=True, exist_ok=True)
        environment = dict(
            os.environ,
            DISPLAY=display.name,
            SDL_AUDIODRIVER="dummy",
            SDL_VIDEODRIVER="x11",
            HOME=str(self.folder / "home"),
            XDG_DATA_HOME=str(self.folder / "data"),
            LD_PRELOAD=f"{build}/trial_shim.so",
            DUNMARROW_TRIAL_REPORT=str(self.report_path),
            DUNMARROW_TRIAL_STORAGE=str(storage_of(self.folder)),
            # A sanitized game wants its runtime first; the shim does not mind.
            ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0",
        )
        if stop_at is not None:
            environment["DUNMARROW_TRIAL_STOP_AT"] = str(stop_at)
        environment.update(extra_environment or {})
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen(
                [f"{build}/dunmarrow"], env=environment, stdout=log, stderr=subprocess.STDOUT
            )
        self.clicks = 0

    # What the game has said so far.

    def log(self):
        return self.log_path.read_text(errors="replace")

    def report(self):
        return self.report_path.read_text().splitlines() if self.report_path.exists() else []

    def taps_taken(self):
        return sum(1 for line in self.report() if line.startswith("tap "))

    def taps_shown(self):
        """The taps taken before the last frame that went to the screen."""
        frames = [int(line.split()[1]) for line in self.report() if line.startswith("frame ")]
        return max(frames, default=0)

    def frames(self):
        return sum(1 for line in self.report() if line.startswith("frame "))

    def calls(self):
        return [line.split(maxsplit=4)[1:] for line in self.report() if line.startswith("call ")]

    def is_running(self):
        return self.process.poll() is None

    # Waiting for it.

    def await_(self, condition, what, seconds=LONGEST_WAIT):
        deadline = time.monotonic() + seconds
        while not condition():
            if not self.is_running():
                said = self.log().strip().splitlines()[-3:]
                raise Stuck(f"the game ended, with status {self.process.returncode}, while waiting for {what}: {said}")
            if time.monotonic() > deadline:
                raise Stuck(f"the game never got to {what}")
            time.sleep(0.01)

    def await_log(self, pattern, count=1):
        self.await_(lambda: len(re.findall(pattern, self.log(), re.MULTILINE)) >= count, f"the log line {pattern}")

    def await_rest(self, after=0):
        """Until the game has drawn a frame after that many lines of its report, and has nothing more to animate."""

        def rests():
            lines = self.report()
            kinds = [(n, line.split()[0]) for n, line in enumerate(lines) if line.startswith(("frame ", "rest "))]
            drawn = any(kind == "frame" and n >= after for n, kind in kinds)
            return drawn and kinds[-1][1] == "rest"

        try:
            self.await_(rests, "a rest after its frames")
        except Stuck:
            if self.is_running():
                raise

    def await_menu(self):
        self.await_log(r"^Loaded .*/Menu/Menu\.zip")
        self.await_(lambda: self.frames() > 0, "its first frame")
        self.await_rest()

    # Playing it.

    def click(self, x, y):
        self.clicks += 1
        for _ in range(3):
            done = subprocess.run(
                ["xdotool", "mousemove", str(x), str(y), "click", "1"],
                env=dict(os.environ, DISPLAY=self.display.name),
                capture_output=True,
                text=True,
            )
            if done.returncode == 0:
                return
            time.sleep(0.1)
        raise Stuck(f"xdotool could not click: {done.stderr.strip()}")

    def play(self, click, rooms_loaded=None):
        """Clicks as a player who waits for the game to settle after each click."""
        self.click(click.x, click.y)
        self.await_(lambda: self.taps_taken() >= self.clicks, "a tap it was sent")
        # The frames of the tap, or of the room that it has brought, come after its saving.
        after = max(n for n, line in enumerate(self.report()) if line.startswith("tap "))
        if rooms_loaded is not None:
            self.await_log(r"^Loaded .*/Rooms/Room\d\.zip", rooms_loaded)
            after = len(self.report())
        time.sleep(click.seconds)
        self.await_rest(after)

    def kill(self):
        if self.is_running():
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def scratch_folder(parent=None):
    return tempfile.mkdtemp(prefix="dunmarrow-trial-", dir=parent)
