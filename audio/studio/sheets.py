"""Draws clips as waveforms over spectrograms, many to a sheet, for judging them by eye."""

import numpy as np
from PIL import Image, ImageDraw, ImageOps
from scipy import signal

from studio.meters import decibels, heights
from studio.sound import SAMPLE_RATE

SHEET_WIDTH = 1920
COLUMNS = 4
GUTTER = 8
CAPTION_HEIGHT = 14
WAVE_HEIGHT = 40
LOWEST, HIGHEST = 50, 16000
RANGE = 65


def panel(name, samples, long):
    """An effect takes one column of the sheet; a long clip takes all, and is resolved finer."""
    width = (SHEET_WIDTH if long else SHEET_WIDTH // COLUMNS) - GUTTER
    rows, window = (800, 8192) if long else (170, 768)
    image = Image.new("RGB", (width, CAPTION_HEIGHT + WAVE_HEIGHT + rows))
    image.paste(_spectrogram(samples[0], width, rows, window), (0, CAPTION_HEIGHT + WAVE_HEIGHT))
    pen = ImageDraw.Draw(image)
    pen.text((2, 2), f"{name}  {samples.shape[1] / SAMPLE_RATE:.2f} s")
    middle = CAPTION_HEIGHT + WAVE_HEIGHT / 2
    for x, stretch in enumerate(np.array_split(heights(samples), width)):
        reach = stretch.max() * WAVE_HEIGHT / 2
        pen.line((x, middle - reach, x, middle + reach), "skyblue")
    for pitch in (100, 1000, 10000):
        y = image.height - rows * np.log(pitch / LOWEST) / np.log(HIGHEST / LOWEST)
        pen.text((width - 34, y - 5), f"{pitch:5}", "grey")
    return image


def save(path, panels):
    width, height = panels[0].width + GUTTER, panels[0].height + GUTTER
    rows = (len(panels) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGB", (SHEET_WIDTH, rows * height), "dimgrey")
    for index, image in enumerate(panels):
        sheet.paste(image, (index % COLUMNS * width, index // COLUMNS * height))
    sheet.save(path)


def _spectrogram(samples, width, rows, window):
    hop = min(window // 2, max(1, len(samples) // width))
    pitches, _, spectra = signal.stft(samples, SAMPLE_RATE, nperseg=window, noverlap=window - hop)
    scale = np.geomspace(HIGHEST, LOWEST, rows)
    columns = np.array([np.interp(scale, pitches, column) for column in np.abs(spectra.T)])
    # Tilted so that equal energy in every octave looks equally bright, much as it sounds.
    levels = decibels(columns * np.sqrt(scale)).T
    shades = np.clip((levels - levels.max()) / RANGE + 1, 0, 1) ** 1.5 * 255
    grey = Image.fromarray(shades.astype(np.uint8)).resize((width, rows))
    return ImageOps.colorize(grey, black="black", mid="crimson", white="lightyellow")
