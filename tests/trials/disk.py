#!/usr/bin/env python3
"""Takes the disk away from the real game as it plays, and checks that it copes and saves again once it can.

    disk.py <build> [--rounds R] [--jobs J]

Each case runs in a mount namespace of its own, with the saves on a small tmpfs: the disk fills up, turns read-only,
loses the save folder, or is shared by two games. The game must not crash, must leave no torn file, must say in its
log what went wrong, and must have saved everything once the disk takes writes again. A line "<trial> <runs>
<faults>" ends the output; each fault is described above it.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from types import SimpleNamespace

sys.path.insert(0, str(Path(__file__).resolve().parent))
import game  # noqa: E402
import kill  # noqa: E402

DISK_SIZE = "256k"
# What ctest takes for a skipped test.
SKIPPED = 77
CASES = ["full", "read-only", "removed", "removed in level 2", "two games"]


def sh(*command):
    subprocess.run(command, check=True, capture_output=True)


def check_files(storage):
    """Every record parses; no temporary file is left behind once a write has failed."""
    for path in Path(storage).glob("*"):
        if path.name.endswith(".new"):
            raise game.Fault(f"{path.name} was left behind")
        if path.suffix == ".json":
            try:
                json.loads(path.read_text())
            except ValueError as error:
                raise game.Fault(f"{path.name} is torn: {error}")


def expect_log(player, words):
    lines = [line for line in player.log().splitlines() if words in line]
    if not lines:
        raise game.Fault(f"the log never said '{words}'")


class Case:
    def __init__(self, build, clicks, folder, display):
        self.build = build
        self.clicks = clicks
        self.folder = Path(folder)
        self.data = self.folder / "data"
        self.storage = game.storage_of(folder)
        self.display = display
        self.run = kill.Run(build, clicks, -1, folder)
        kill.display = display

    def expect(self, index):
        check_files(self.storage)
        self.run.expect_saved(index)

    def play(self, last):
        """Plays on while saving fails: the game must go on, and the files must stay whole."""
        for index in range(self.run.sent + 1, last + 1):
            self.run.sent = index
            self.run.player.play(self.clicks[index])
            if not self.run.player.is_running():
                raise game.Fault(f"the game ended at click {index}: {self.run.player.log()[-300:]}")
            check_files(self.storage)

    def restart_and_check(self, index):
        self.run.player.kill()
        self.run.shown = self.run.sent = index
        self.run.check_restart()


def refuse_and_give_back(case, refuse, give_back, complaint):
    """Saves three clicks, plays three more on a disk that refuses them, and one once it takes writes again."""
    case.run.start()
    case.run.play_up_to(3)
    refuse()
    case.play(6)
    expect_log(case.run.player, complaint)
    give_back()
    case.run.play_up_to(7)
    case.expect(7)
    case.restart_and_check(7)


def full(case):
    filler = case.data / "filler"

    def fill():
        stuffing = os.open(filler, os.O_WRONLY | os.O_CREAT)
        try:
            while os.write(stuffing, b"\0" * 4096) > 0:
                pass
        except OSError:
            pass
        finally:
            os.close(stuffing)

    refuse_and_give_back(case, fill, filler.unlink, "No space left on device")


def read_only(case):
    refuse_and_give_back(
        case,
        lambda: sh("mount", "-o", "remount,ro", str(case.data)),
        lambda: sh("mount", "-o", "remount,rw", str(case.data)),
        "Read-only file system",
    )


def removed(case):
    case.run.start()
    case.run.play_up_to(3)
    shutil.rmtree(case.storage)
    case.run.play_up_to(4)
    case.expect(4)
    case.restart_and_check(4)


def removed_in_level_2(case):
    """The folder holds the finished level 1 as well as the level 2 in play, and the game must write both again."""
    start = next(i for i, click in enumerate(case.clicks) if click.level == 2) + 2
    case.run = kill.Run(case.build, case.clicks, start, case.folder)
    case.run.start()
    case.run.play_up_to(start + 1)
    shutil.rmtree(case.storage)
    case.run.play_up_to(start + 2)
    case.expect(start + 2)
    case.restart_and_check(start + 2)


def two_games(case):
    """A second game on the same folder: no crash, no torn file, and the later game's taps are what is kept."""
    case.run.start()
    case.run.play_up_to(3)
    other_display = game.Display()
    try:
        other = kill.Run(case.build, case.clicks, 3, case.folder)
        kill.display = other_display
        other.start()
        kill.display = case.display
        for index in range(4, 7):
            case.run.player.play(case.clicks[index])
            check_files(case.storage)
        other.play_up_to(4)
        for player in (case.run.player, other.player):
            if not player.is_running():
                raise game.Fault(f"a game ended: {player.log()[-300:]}")
        expect_log(other.player, "Another game")
        other.expect_saved(4)
        other.end()
    finally:
        other_display.close()


def inside(name, build, folder, display_name):
    """Runs one case in this process's own mount namespace."""
    clicks = game.route(build)
    data = Path(folder) / "data"
    data.mkdir(parents=True)
    sh("mount", "-t", "tmpfs", "-o", f"size={DISK_SIZE}", "tmpfs", str(data))
    case = Case(build, clicks, folder, SimpleNamespace(name=display_name, close=lambda: None))
    try:
        {
            "full": full,
            "read-only": read_only,
            "removed": removed,
            "removed in level 2": removed_in_level_2,
            "two games": two_games,
        }[name](case)
        return None
    except (game.Fault, game.Stuck) as fault:
        return str(fault)
    finally:
        case.run.end()
        sh("umount", "--lazy", str(data))


def start_worker():
    kill.start_worker()


def run_case(build, name, scratch):
    folder = game.scratch_folder(scratch)
    try:
        done = subprocess.run(
            ["unshare", "--mount", "--propagation", "private", sys.executable, __file__, build]
            + ["--inside", name, build, folder, kill.display.name],
            capture_output=True,
            text=True,
        )
        if done.returncode != 0:
            return f"{name}: the trial failed: {done.stderr.strip()[-500:]}"
        return f"{name}: {done.stdout.strip()}" if done.stdout.strip() else None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--inside", nargs=4, metavar=("CASE", "BUILD", "FOLDER", "DISPLAY"))
    arguments = parser.parse_args()
    if arguments.inside:
        fault = inside(*arguments.inside)
        print(fault or "")
        return 0
    if os.geteuid() != 0:
        # A user namespace would serve, but a chroot refuses it; root makes the mount namespace directly.
        print("The disk trial needs root, for its mount namespaces.", file=sys.stderr)
        return SKIPPED
    build = str(Path(arguments.build).resolve())
    scratch = game.scratch_folder()
    try:
        with ProcessPoolExecutor(arguments.jobs, initializer=start_worker) as pool:
            names = CASES * arguments.rounds
            results = list(pool.map(run_case, [build] * len(names), names, [scratch] * len(names)))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    faults = [result for result in results if result is not None]
    for fault in faults:
        print(f"FAULT disk: {fault}", flush=True)
    print(f"disk\t{len(results)}\t{len(faults)}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
