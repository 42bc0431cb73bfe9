"""Renders the game's sounds, checks them and draws their spectrograms."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from recipes import FAMILIES
from studio import ogg, sheets
from studio.inspection import inspect
from studio.mixing import produce

RENDERED = Path(__file__).resolve().parent / "rendered"
SHEETS = RENDERED.parent.parent / "build" / "audio"
RECIPES = {name: recipe for family in FAMILIES.values() for name, recipe in family.items()}


def process(name, render):
    """Judges the encoded file and not the mix, since the file is what a player hears."""
    recipe, path = RECIPES[name], RENDERED / f"{name}.ogg"
    if render:
        ogg.write(path, produce(name, recipe))
    samples = ogg.read(path)
    return inspect(samples, recipe), sheets.panel(name, samples, long=bool(recipe.loop))


def parse_arguments():
    parser = argparse.ArgumentParser(prog="scripts/render-audio", description=__doc__)
    parser.add_argument("names", nargs="*", help="clips or families of clips (default: all)")
    parser.add_argument("--check", action="store_true", help="check and draw, but do not render")
    parser.add_argument("--jobs", type=int, help="clips at a time (default: one to a core)")
    arguments = parser.parse_args()
    for name in arguments.names:
        if name not in RECIPES and name not in FAMILIES:
            parser.error(f"{name} is neither a clip nor one of {', '.join(FAMILIES)}")
    return arguments


def main():
    arguments = parse_arguments()
    wanted = arguments.names or FAMILIES
    names = list(dict.fromkeys(clip for name in wanted for clip in FAMILIES.get(name, [name])))
    panels, failures = {}, []
    with ProcessPoolExecutor(arguments.jobs) as pool:
        results = pool.map(partial(process, render=not arguments.check), names)
        for name, (readings, panels[name]) in zip(names, results):
            print(f"{name:32}", *readings, sep="  ", flush=True)
            if not all(reading.passes for reading in readings):
                failures.append(name)
    SHEETS.mkdir(parents=True, exist_ok=True)
    for family, recipes in FAMILIES.items():
        if drawn := [panels[name] for name in recipes if name in panels]:
            sheets.save(SHEETS / f"{family}.png", drawn)
    print(f"{len(names) - len(failures)} of {len(names)} within limits; spectrograms in {SHEETS}")
    if failures:
        sys.exit(f"Out of limits: {', '.join(failures)}")


if __name__ == "__main__":
    main()
