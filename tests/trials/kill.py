#!/usr/bin/env python3
"""Kills the real game as it plays, and checks that a restart continues with every tap whose effect was shown.

    kill.py <build> [--random N] [--calls first|all] [--jobs J] [--seed S]

--random N kills at N random moments: in play, at the change from level 1 to level 2, and during Continue. --calls
kills at each call that changes the saves, in turn: through the first flushes of a game, and with "all" also through
one in the middle of level 1, those of the change of level, and one in level 2. Each run starts from a saved game a
few clicks before its kill, as a player who continues. A line "<trial> <runs> <faults>" for each part ends the
output; each fault is described above it.
"""

import argparse
import random
import re
import shutil
import sys
import time
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import game  # noqa: E402

display = None


def start_worker():
    global display
    display = game.Display()


def state_after(clicks, index):
    """What Continue must resume after the click of that index; -1 is the empty saved game."""
    return (1, game.HEADER) if index < 0 else (clicks[index].level, clicks[index].record)


def enter_by_continue(player, clicks):
    """Continue, and wait until the level is on the screen. A replay that finishes level 1 goes on into level 2."""
    # Continue lies over Play, which the route clicks first.
    player.click(clicks[0].x, clicks[0].y)
    player.await_(lambda: player.taps_taken() >= player.clicks, "the tap on Continue")
    player.await_log(r"^Loaded .*/Rooms/Room\d\.zip")
    player.await_rest(len(player.report()))
    if game.read_state(game.storage_of(player.folder))[0] == 2 and "Room2.zip" not in player.log():
        player.await_log(r"^Loaded .*/Rooms/Room2\.zip")
        player.await_rest(len(player.report()))


def check_log(player):
    for line in player.log().splitlines():
        if "NOTE(Zelmar)" in line or line.startswith("dunmarrow:") or "runtime error" in line:
            raise game.Fault(f"the game said: {line}")


class Run:
    """One game that starts from a saved game, plays some clicks, and dies; then the restarts that check it."""

    def __init__(self, build, clicks, checkpoint, folder):
        self.build = build
        self.clicks = clicks
        self.checkpoint = checkpoint
        self.folder = folder
        self.sent = checkpoint
        self.shown = checkpoint
        self.games = []
        storage = game.storage_of(folder)
        if checkpoint >= 0:
            game.write_state(storage, *state_after(clicks, checkpoint))

    def index_of_tap(self, tap):
        """The click of the route that the game took as its tap of that number; the first is Play or Continue."""
        return self.checkpoint + tap - 1 if self.checkpoint >= 0 else tap - 1

    def launch(self, stop_at=None):
        """Starts the game and waits for its main menu. A display too busy to take one more window is tried again."""
        for attempt in range(3):
            player = game.Game(self.build, display, self.folder, stop_at=stop_at)
            self.games.append(player)
            try:
                player.await_menu()
                return player
            except game.Stuck:
                if player.is_running() or "No display was found" not in player.log() or attempt == 2:
                    raise

    def end(self):
        for player in self.games:
            player.kill()
        shutil.rmtree(self.folder, ignore_errors=True)

    def start(self, stop_at=None):
        self.player = self.launch(stop_at)
        if self.checkpoint >= 0:
            enter_by_continue(self.player, self.clicks)
            if not self.player.is_running():
                raise game.Stuck("the game ended during Continue")
            self.expect_saved(self.checkpoint)

    def expect_saved(self, index):
        """Between clicks, with nothing killed, the files hold what the game shows."""
        saved = game.read_state(game.storage_of(self.folder))
        if saved != state_after(self.clicks, index):
            lines = [line for line in self.player.report() if not line.startswith("frame ")][-6:]
            raise game.Fault(
                f"after click {index} the files hold {saved}, not {state_after(self.clicks, index)}; "
                f"running {self.player.is_running()}, shown {self.player.taps_shown()}; {lines}"
            )

    def play_up_to(self, last):
        for index in range(self.sent + 1, last + 1):
            self.sent = index
            enters = index == 0 or self.clicks[index].level != self.clicks[index - 1].level
            rooms = len(re.findall(r"^Loaded .*/Rooms/", self.player.log(), re.MULTILINE)) + 1 if enters else None
            self.player.play(self.clicks[index], rooms_loaded=rooms)
            if not self.player.is_running():
                raise game.Stuck(f"the game ended after click {index}")
            self.expect_saved(index)

    def die(self):
        """Kills the game if it still lives, and notes how far what it had shown went."""
        self.player.kill()
        shown = self.player.taps_shown()
        self.shown = self.index_of_tap(shown) if shown > 0 else self.checkpoint
        check_log(self.player)

    def check_restart(self, kill_during_continue=None):
        """Restarts and continues; the game must be where it had been seen, or a little further, and nowhere else."""
        if kill_during_continue is not None:
            player = self.launch()
            player.click(self.clicks[0].x, self.clicks[0].y)
            time.sleep(kill_during_continue)
            player.kill()
            check_log(player)
        player = self.launch()
        enter_by_continue(player, self.clicks)
        check_log(player)
        got = game.read_state(game.storage_of(self.folder))
        allowed = [state_after(self.clicks, index) for index in range(self.shown, self.sent + 1)]
        if got not in allowed:
            earlier = [i for i in range(-1, self.shown) if state_after(self.clicks, i) == got]
            where = f"that of click {earlier[-1]}" if earlier else "none of the route's"
            raise game.Fault(
                f"click {self.shown} had been shown and {self.sent} sent, but the restart continued in level "
                f"{got[0]} with {len(got[1]) // 2 - 2} bytes of input, {where}"
            )


def checkpoint_before(clicks, index, rng):
    """A saved game a few clicks back, from which Continue leads to a screen where the next click fits."""
    checkpoint = max(-1, index - rng.randint(1, 6))
    while checkpoint >= 0 and clicks[checkpoint + 1].what == "rating":
        checkpoint -= 1
    return checkpoint


def random_kill(build, clicks, seed, scratch):
    rng = random.Random(seed)
    change = next(i for i, click in enumerate(clicks) if click.level == 2)
    kind = rng.choices(["play", "change", "continue"], weights=[6, 3, 1])[0]
    target = change + rng.randint(-1, 1) if kind == "change" else rng.randint(0, len(clicks) - 1)
    checkpoint = target if kind == "continue" else checkpoint_before(clicks, target, rng)
    run = Run(build, clicks, checkpoint, game.scratch_folder(scratch))
    try:
        if kind == "continue":
            run.check_restart(kill_during_continue=rng.uniform(0, 1.5))
            return None
        run.start()
        run.play_up_to(target - 1)
        run.sent = target
        run.player.click(clicks[target].x, clicks[target].y)
        longest = clicks[target].seconds + (1.5 if kind == "change" else 0.3)
        time.sleep(rng.uniform(0, longest))
        run.die()
        run.check_restart(kill_during_continue=rng.uniform(0, 1.5) if rng.random() < 0.3 else None)
        return None
    except (game.Fault, game.Stuck) as fault:
        return f"{kind} kill at click {target} from saved click {run.checkpoint} (seed {seed}): {fault}"
    finally:
        run.end()


# Where each census of calls starts and how many clicks it plays: the first flushes of a game, one in the middle of
# level 1, the end of level 1 with the first click of level 2, and one in level 2.
def call_scenes(clicks):
    change = next(i for i, click in enumerate(clicks) if click.level == 2)
    return [(-1, 2), (len(clicks) // 4, 2), (change - 1, 3), (len(clicks) - 3, 2)]


def census(build, clicks, scene, scratch):
    checkpoint, count = scene
    run = Run(build, clicks, checkpoint, game.scratch_folder(scratch))
    try:
        run.start()
        run.play_up_to(checkpoint + count)
        return len(run.player.calls())
    finally:
        run.end()


def call_kill(build, clicks, scene, stop_at, scratch):
    checkpoint, count = scene
    run = Run(build, clicks, checkpoint, game.scratch_folder(scratch))
    try:
        try:
            run.start(stop_at=stop_at)
            run.play_up_to(checkpoint + count)
        except game.Stuck:
            if run.player.is_running():
                raise
        run.player.await_rest()
        if run.player.is_running():
            raise game.Stuck(f"the game never made call {stop_at}")
        run.die()
        run.check_restart()
        return None
    except (game.Fault, game.Stuck) as fault:
        return f"kill at call {stop_at} from saved click {checkpoint}, {count} clicks on: {fault}"
    finally:
        run.end()


def report(name, results):
    faults = [result for result in results if result is not None]
    for fault in faults:
        print(f"FAULT {name}: {fault}", flush=True)
    return name, len(results), len(faults)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--random", type=int, default=0)
    parser.add_argument("--calls", choices=["first", "all"])
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    arguments = parser.parse_args()
    build = str(Path(arguments.build).resolve())
    clicks = game.route(build)
    scratch = game.scratch_folder()
    lines = []
    try:
        with ProcessPoolExecutor(arguments.jobs, initializer=start_worker) as pool:
            if arguments.random:
                seeds = [arguments.seed + run for run in range(arguments.random)]
                results = pool.map(random_kill, *zip(*[(build, clicks, seed, scratch) for seed in seeds]))
                lines.append(report("kill (random moments)", list(results)))
            if arguments.calls:
                scenes = call_scenes(clicks)[: 1 if arguments.calls == "first" else None]
                counts = list(pool.map(census, *zip(*[(build, clicks, scene, scratch) for scene in scenes])))
                tasks = [
                    (build, clicks, scene, n, scratch) for scene, k in zip(scenes, counts) for n in range(1, k + 1)
                ]
                results = pool.map(call_kill, *zip(*tasks))
                lines.append(report("kill (each call of a flush)", list(results)))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for name, runs, faults in lines:
        print(f"{name}\t{runs}\t{faults}")
    return 1 if any(faults for _, _, faults in lines) else 0


if __name__ == "__main__":
    sys.exit(main())
