"""Checks that the libraries of src/ form layers, and that each file includes only what its library links."""

import re
import sys
from pathlib import Path


def read_targets(listing):
    """Gives the target that owns each folder, and the names that each target links."""
    owners, links = {}, {}
    for line in listing.read_text().splitlines():
        target, folder, sources, linked = line.split("\t")
        links[target] = set(linked.split(";"))
        for owned in [
            Path(folder).resolve(),
            *(Path(folder, source).resolve().parent for source in sources.split(";")),
        ]:
            owners[owned] = target
    return owners, links


def reachable(target, links):
    found, waiting = set(), [target]
    while waiting:
        new = links.get(waiting.pop(), set()) - found
        found |= new
        waiting += new
    return found


def faults(root, owners, links):
    def owner(path):
        return next((owners[folder] for folder in path.parents if folder in owners), None)

    for target in links:
        if target in reachable(target, links):
            yield f"{target} links itself, by way of others"
    for file in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        allowed = reachable(owner(file), links) | {owner(file)}
        for header in re.findall(r'^#include "(.+)"', file.read_text(), re.MULTILINE):
            if (root / header).exists() and owner(root / header) not in allowed:
                yield f"{file} includes {header}, but {owner(file)} does not link {owner(root / header)}"


if __name__ == "__main__":
    report = "\n".join(faults(Path(sys.argv[1]).resolve(), *read_targets(Path(sys.argv[2]))))
    sys.exit(report or 0)
