#!/usr/bin/python3
"""Measures the game beside its yardsticks, prints the table and writes it to a page.

Run it on a display of 1920 x 1080 without a window manager, from the folder of the bench build:
measure.py BUILD PAGE [RUNS] [ENTRIES]. Every figure is the median of its runs, with the spread beside it.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timezone
from pathlib import Path

FRAME_SECONDS = 1 / 60
MEGABYTE = 1e6
LOADS_PER_RUN = 3


def run(command, home, timeout=900):
    """Starts a program and returns the moment just before, with what it reported, a list of values to a name."""
    environment = dict(os.environ, HOME=str(home), XDG_DATA_HOME=str(home), SDL_AUDIODRIVER="disk")
    environment["SDL_DISKAUDIOFILE"] = os.devnull
    launched = time.monotonic()
    done = subprocess.run(
        [str(part) for part in command], env=environment, capture_output=True, text=True, timeout=timeout
    )
    if done.returncode != 0:
        sys.exit(f"{' '.join(map(str, command))} failed:\n{done.stderr[-2000:]}")
    figures = {}
    for line in done.stdout.splitlines():
        name, value = line.split()
        figures.setdefault(name, []).append(float(value))
    return launched, figures


class Samples:
    """The values of one quantity, gathered over the runs."""

    def __init__(self):
        self.values = []

    def add(self, values):
        self.values.extend(values)
        return self

    @property
    def median(self):
        return statistics.median(self.values)

    def spread(self, unit, scale):
        low, high = min(self.values) * scale, max(self.values) * scale
        return f"{low:.3g} to {high:.3g} {unit}"


def measure(build, runs, entries):
    data = build / "Data"
    level = data / "Rooms" / "Room1.zip"
    ours = {name: Samples() for name in ("start", "load", "continue", "tap", "zoom", "cpu", "resident")}
    bare = {name: Samples() for name in ("start", "load", "fsync", "zoom", "cpu", "resident")}
    frames, writes, growth = [], [], []

    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        record = work / "level1.record"
        run([build / "game_bench", "record", record], work)
        for index in range(runs):
            home = work / f"run{index}"
            home.mkdir()
            # The long row of entries runs once; it measures a growth, not a time.
            launched, game = run([build / "game_bench", "play", record, entries if index == 0 else 1], home)
            ours["start"].add([game["menu_shown"][0] - launched])
            ours["load"].add(game["level_load"])
            ours["continue"].add([load + extra for load, extra in zip(game["level_load"], game["continue_extra"])])
            ours["tap"].add(game["tap_to_frame"])
            ours["zoom"].add(game["zoom_frame"])
            ours["cpu"].add(game["still_cpu"])
            ours["resident"].add(game["level_resident"])
            frames.extend(game["still_frames"])
            writes.extend(game["entry_writes"])
            if index == 0:
                growth.append(game["entry_resident"][-1] - game["entry_resident"][0])
            saved = home / "dunmarrow" / "Dunmarrow_Room_1.json"

            launched, window = run(
                [build / "bare_bench", "window", data / "Menu" / "Menu.zip", "CoverScreen_background.jpg"], home
            )
            bare["start"].add([window["shown"][0] - launched])
            bare["resident"].add(window["resident"])
            for _ in range(LOADS_PER_RUN):
                bare["load"].add(run([build / "bare_bench", "decode", level], home)[1]["seconds"])
            bare["fsync"].add(run([build / "bare_bench", "fsync", saved, home, 20], home)[1]["seconds"])
            below, above = "Room1Main_background.jpg", "Room1Toilet_background.jpg"
            bare["zoom"].add(run([build / "bare_bench", "zoom", level, below, above, 120], home)[1]["frame"])
            seconds = game["still_seconds"][0]
            bare["cpu"].add(
                run([build / "bare_bench", "music", data / "Sounds" / "Music_Background.ogg", seconds], home)[1]["cpu"]
            )
    return ours, bare, frames, writes, growth, entries


def table(ours, bare, frames, writes, growth, entries):
    """The rows as lists of cells: what, ours, reference, ratio, target, reached, spread."""
    rows = []

    def add(what, mine, theirs, limit, unit, scale, also=True, note=""):
        ratio = mine.median / theirs.median
        reached = ratio <= limit and also
        rows.append(
            [
                what,
                f"{mine.median * scale:.3g} {unit}",
                f"{theirs.median * scale:.3g} {unit}",
                f"{ratio:.2f}",
                f"≤ {limit}{note}",
                "yes" if reached else "no",
                f"{mine.spread(unit, scale)}; {theirs.spread(unit, scale)}",
            ]
        )

    tap_reference = Samples().add([FRAME_SECONDS + value for value in bare["fsync"].values])
    continue_writes = max(writes)
    add("start to the main menu's first frame", ours["start"], bare["start"], 2, "ms", 1e3)
    add("loading level 1", ours["load"], bare["load"], 1.3, "ms", 1e3)
    add(
        f"Continue with the whole level's record ({continue_writes:.0f} write)",
        ours["continue"],
        ours["load"],
        1.1,
        "ms",
        1e3,
        continue_writes == 1,
        ", one write",
    )
    add("tap to the first changed frame", ours["tap"], tap_reference, 1, "ms", 1e3)
    add("a frame of a zoom at 1920 x 1080", ours["zoom"], bare["zoom"], 1.5, "ms", 1e3)
    add(
        f"a still scene, music playing ({max(frames):.0f} frames drawn)",
        ours["cpu"],
        bare["cpu"],
        1.3,
        "ms CPU",
        1e3,
        max(frames) == 0,
        ", no frame",
    )

    above = ours["resident"].median - bare["resident"].median
    rows.append(
        [
            "resident memory in a level, above the bare window",
            f"{above / MEGABYTE:.0f} MB",
            f"{bare['resident'].median / MEGABYTE:.0f} MB",
            "",
            "≤ 300 MB",
            "yes" if above <= 300 * MEGABYTE else "no",
            f"{ours['resident'].spread('MB', 1 / MEGABYTE)}; {bare['resident'].spread('MB', 1 / MEGABYTE)}",
        ]
    )
    rows.append(
        [
            f"growth over {entries} entries of the level",
            f"{growth[0] / MEGABYTE:.1f} MB",
            "",
            "",
            "≤ 2 MB",
            "yes" if growth[0] <= 2 * MEGABYTE else "no",
            "one run",
        ]
    )
    return rows


def load_average():
    return os.getloadavg()[0]


def main():
    build, page = Path(sys.argv[1]).resolve(), Path(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    entries = int(sys.argv[4]) if len(sys.argv) > 4 else 50
    load_before = load_average()
    rows = table(*measure(build, runs, entries))
    load_after = load_average()

    header = ["what", "ours", "reference", "ratio", "target", "reached", f"spread over {runs} runs (ours; reference)"]
    lines = [f"| {' | '.join(header)} |", f"|{'---|' * len(header)}"]
    lines += [f"| {' | '.join(row)} |" for row in rows]
    when = datetime.now(timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    conditions = (
        f"Measured {when} on {os.cpu_count()} cores under Xvfb, with the machine's load average at "
        f"{load_before:.0f} before and {load_after:.0f} after: other work shared the cores, so the times are "
        "pessimistic and their spread is wide."
    )
    print("\n".join(lines))
    print()
    print(conditions)

    text = page.read_text()
    start, end = text.index("<!-- table -->"), text.index("<!-- end of table -->")
    page.write_text(
        text[: start + len("<!-- table -->")] + "\n" + "\n".join(lines) + "\n\n" + conditions + "\n" + text[end:]
    )


if __name__ == "__main__":
    main()
