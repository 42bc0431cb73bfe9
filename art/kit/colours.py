"""Colours are written as "#rrggbb" (or "#rrggbbaa" in drawings) and converted here."""


def channels(code):
    """Red, green, blue and opacity from 0 to 1, as displayed."""
    digits = code[1:].ljust(8, "f")
    return tuple(int(digits[i : i + 2], 16) / 255 for i in (0, 2, 4, 6))


def linear(code):
    """Red, green and blue as amounts of light."""
    return tuple(value**2.2 for value in channels(code)[:3])


def blend(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    mixed = (a + (b - a) * amount for a, b in zip(channels(first)[:3], channels(second)[:3]))
    return "#" + "".join(f"{round(value * 255):02x}" for value in mixed)
