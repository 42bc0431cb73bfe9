"""A folder of finished pictures, with the layout that places them and the stamps that tell what they were made from."""

import fcntl
import json

import numpy as np
from PIL import Image

from .rect import Rect

SMALL_PICTURE = 90_000


def _bytes(levels):
    return Image.fromarray(np.uint8(np.clip(levels, 0, 255) + 0.5))


class Album:
    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def read(self, table, document):
        """A document's entries in the table "layout" or "stamps"."""
        path = self.folder / f"{table}.json"
        return json.loads(path.read_text() or "{}").get(document, {}) if path.exists() else {}

    def write(self, table, document, entries):
        with open(self.folder / f"{table}.json", "a+") as file:
            fcntl.flock(file, fcntl.LOCK_EX)
            file.seek(0)
            documents = json.loads(file.read() or "{}") | {document: entries}
            blocks = []
            for name, objects in sorted(documents.items()):
                lines = ",\n".join(f'    "{key}": {json.dumps(value)}' for key, value in sorted(objects.items()))
                blocks.append(f'  "{name}": {{\n{lines}\n  }}')
            file.truncate(0)
            file.write("{\n" + ",\n".join(blocks) + "\n}\n")

    def files(self, picture):
        return list(self.folder.glob(f"{picture}.*"))

    def remove(self, picture):
        for path in self.files(picture):
            path.unlink()

    def save(self, picture, colours, opacity=None, lossless=False):
        """Saves levels from 0 to 255 and, where there is one, an opacity from 0 to 1."""
        self.remove(picture)
        if lossless and opacity.size < SMALL_PICTURE:
            _bytes(np.dstack([colours, opacity * 255])).save(self.folder / f"{picture}.png", optimize=True)
            return
        _bytes(colours).save(self.folder / f"{picture}.jpg", quality=88, optimize=True)
        if opacity is not None and opacity.min() < 0.999:
            # The finest steps of a mask cannot be seen, and would double its size.
            _bytes(np.round(opacity * 85) * 3).save(self.folder / f"{picture}.mask.png", optimize=True)

    def load(self, picture):
        """A saved picture with its opacity, or None."""
        paths = {path.name[len(picture) :]: path for path in self.files(picture)}
        if not paths:
            return None
        image = Image.open(paths.get(".jpg") or paths[".png"]).convert("RGBA")
        if ".mask.png" in paths:
            image.putalpha(Image.open(paths[".mask.png"]))
        return image

    def keep_only(self, document, objects):
        """Deletes the document's pictures that its script no longer makes."""
        for path in self.folder.glob(f"{document}_*"):
            if path.name.split(".")[0][len(document) + 1 :] not in objects:
                path.unlink()


def extent(opacity):
    """The rectangle of pixels that holds all that shows, with a clear pixel or two around it."""
    rows, columns = (np.flatnonzero((opacity > 0.012).any(axis)).tolist() for axis in (1, 0))
    if not rows:
        return None
    frame = Rect(0, 0, opacity.shape[1], opacity.shape[0])
    return Rect.between(columns[0] - 2, rows[0] - 2, columns[-1] + 3, rows[-1] + 3) & frame
