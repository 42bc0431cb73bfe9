"""Writes and reads stereo Ogg Vorbis files."""

import subprocess

import numpy as np

from studio.sound import SAMPLE_RATE

FULL_SCALE = 32767
QUALITY = 5


def write(path, samples):
    pcm = np.round(samples.T * FULL_SCALE).astype("<i2").tobytes()
    # Without a serial number the encoder draws a random one, and every render differs.
    options = ["--quiet", "--raw", f"--raw-rate={SAMPLE_RATE}", f"--quality={QUALITY}", "--serial=1"]
    subprocess.run(["oggenc", *options, f"--output={path}", "-"], input=pcm, check=True)


def read(path):
    command = ["oggdec", "--quiet", "--raw", "--output=-", path]
    pcm = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, 2).T / FULL_SCALE
