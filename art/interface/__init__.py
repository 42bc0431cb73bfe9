"""The interface: the menus' screens, what the engine shows around a scene, and the desktop's icon."""

from . import desktop, engine, overlay, screens  # noqa: F401
