"""Turns a recipe into a finished, checked Ogg file."""
