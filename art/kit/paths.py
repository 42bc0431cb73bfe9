"""Where the art scripts read and write."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RENDERED = ROOT / "art" / "rendered"
WORK = ROOT / "build" / "art"


def work_folder(*names):
    """A folder for things that are never committed: caches, drafts and review sheets."""
    folder = WORK.joinpath(*names)
    folder.mkdir(parents=True, exist_ok=True)
    return folder
