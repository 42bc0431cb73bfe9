"""One package to a room: its sets, its own props, and its scenes."""
