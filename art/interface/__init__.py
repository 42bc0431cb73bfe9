"""The interface: the menus' screens, and what the engine shows around a scene."""

from . import engine, overlay, screens  # noqa: F401
