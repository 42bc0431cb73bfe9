"""Renders pictures and layouts. Runs inside Blender; start it with scripts/render."""

import argparse
import importlib
import os
import sys
import time
from pathlib import Path

ART = Path(__file__).resolve().parent
sys.path.insert(0, str(ART))
sys.dont_write_bytecode = True

from kit import review  # noqa: E402
from kit.album import Album  # noqa: E402
from kit.cycles import DRAFT, FULL  # noqa: E402
from kit.paths import RENDERED, WORK  # noqa: E402
from kit.room import ROOMS  # noqa: E402
from kit.shot import Shot  # noqa: E402

# The package that declares the documents of each scene file.
PACKAGES = {path.name: f"rooms.{path.name}" for path in sorted(ART.glob("rooms/room*"))}
PACKAGES |= {"items": "icons", "screens": "interface", "engine": "interface", "desktop": "interface"}


def parse_arguments():
    parser = argparse.ArgumentParser(prog="scripts/render", description="Renders what is not up to date.")
    parser.add_argument("room", choices=[*PACKAGES, "all"])
    parser.add_argument("scenes", nargs="*", help="documents such as Room1Main; all of the room's if none is named")
    parser.add_argument("--only", nargs="+", metavar="OBJECT", help="only these pictures, such as background")
    parser.add_argument("--draft", action="store_true", help="small and quick, into build/art/drafts")
    return parser.parse_intermixed_args(sys.argv[sys.argv.index("--") + 1 :])


class Progress:
    def __init__(self, total):
        self._total, self._started, self.done = total, time.monotonic(), 0

    def report(self, document, text):
        left = ""
        if self.done:
            minutes = (time.monotonic() - self._started) / self.done * (self._total - self.done) / 60
            left = f", about {minutes:.1f} min left"
        print(f"[{self.done + 1}/{self._total}{left}] {document}: {text}", flush=True)


def chosen_scenes(arguments):
    """The documents to make, by room."""
    chosen = {}
    for room in PACKAGES if arguments.room == "all" else [arguments.room]:
        importlib.import_module(PACKAGES[room])
        chosen[room] = [name for name in ROOMS[room] if not arguments.scenes or name in arguments.scenes]
    if unknown := set(arguments.scenes).difference(*chosen.values()):
        sys.exit(f"{arguments.room} has no scene {', '.join(sorted(unknown))}")
    return chosen


def make(room, document, arguments, progress):
    stage_set, function = ROOMS[room][document]
    shot = Shot(
        document,
        stage_set,
        Album((WORK / "drafts" if arguments.draft else RENDERED) / room),
        DRAFT if arguments.draft else FULL,
        wanted=lambda name: not arguments.only or name in arguments.only,
        report=lambda text: progress.report(document, text),
    )
    function(shot)
    shot.finish()
    progress.done += 1
    return shot


def main():
    arguments = parse_arguments()
    os.nice(0 if arguments.draft else 3)
    chosen = chosen_scenes(arguments)
    progress = Progress(sum(map(len, chosen.values())))
    for room, documents in chosen.items():
        shots = []
        for document in documents:
            shots.append(make(room, document, arguments, progress))
            review.write_proof(shots[-1], "review")
        review.write_contact_sheet(room, shots, "review")
    print(f"Done. The proofs and the contact sheet are in {WORK / 'review'}")


main()
