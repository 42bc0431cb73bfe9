"""The list of what there is to render."""

ROOMS = {}


class Room:
    """The documents of one scene file, such as "room01". Several modules may add to the same one."""

    def __init__(self, name):
        self.name = name
        self._scenes = ROOMS.setdefault(name, {})

    def scene(self, document, stage_set=None):
        """Declares the function that is handed the document's Shot, and the function that builds its set."""

        def declare(function):
            self._scenes[document] = stage_set, function
            return function

        return declare
