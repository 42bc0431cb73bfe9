"""The background music: its notation, its instruments and the piece."""
