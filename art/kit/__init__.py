"""The kit from which every picture of the game is made, in Blender. docs/art.md is the guide to it."""
