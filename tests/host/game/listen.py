#!/usr/bin/python3
"""Hears what the game sent to SDL's disk driver from a moment on, and says whether it is what was expected.

The capture holds 48 kHz stereo real numbers. The music is the first thing played, and the mixer adds it at half volume
or not at all, so taking it away, and the expected clip with it, leaves silence to the last bit, or nearly so where the
limiter works.
"""

import argparse
import os
import sys
import time
from pathlib import Path

import numpy as np

RATE = 48000
FRAME_BYTES = 8
MUSIC_VOLUME = 0.5
# The capture grows in buffers of this many frames, and each takes up the volumes of its moment.
BLOCK = 512
# Where a clip begins, to the sample, and what is left over when the expected sounds are taken away.
ONSET = 10 ** (-80 / 20)
LEFT_OVER = 10 ** (-60 / 20)
PATIENCE = 10


def decibels(value):
    return 20 * np.log10(max(value, 1e-12))


def read_pcm(path):
    return np.fromfile(path, "<i2").reshape(-1, 2) / 32767


def wait_for(path, size):
    deadline = time.monotonic() + PATIENCE
    while os.path.getsize(path) < size:
        if time.monotonic() > deadline:
            sys.exit(f"FAILED: the capture stopped growing at {os.path.getsize(path)} bytes")
        time.sleep(0.02)


class Listening:
    """The capture up to a frame, with the music as it would sound there, block by block."""

    def __init__(self, path, music, end):
        wait_for(path, end * FRAME_BYTES)
        self.blocks = end // BLOCK
        self.heard = np.fromfile(path, "<f4", self.blocks * BLOCK * 2).reshape(-1, 2).astype(np.float64)
        audible = np.flatnonzero(np.abs(self.heard).max(axis=1) > 0)
        if audible.size == 0 or audible[0] >= RATE:
            sys.exit("FAILED: nothing was heard in the first second")
        self.start = audible[0]
        self.music = np.zeros_like(self.heard)
        self.music[self.start :] = MUSIC_VOLUME * music[: len(self.heard) - self.start]

    def loudest(self, samples):
        return np.abs(samples.reshape(self.blocks, -1)).max(axis=1)

    def left_over(self, samples):
        """What is left in each block when the music is taken away, and when it is not."""
        return self.loudest(samples - self.music), self.loudest(samples)


def judge(arguments):
    begin = arguments.after // FRAME_BYTES
    settled = begin + int(arguments.settle * RATE)
    expected = {name: read_pcm(arguments.clips / f"{name}.raw") for name in filter(None, arguments.effect.split("|"))}
    longest = max((len(clip) for clip in expected.values()), default=0)
    end = max(settled + longest, arguments.through // FRAME_BYTES) + int(arguments.hold * RATE)
    listening = Listening(arguments.capture, read_pcm(arguments.clips / "Music_Background.raw"), end)

    plays = arguments.music == "on"
    starts = np.arange(listening.blocks) * BLOCK
    first = begin // BLOCK
    # Until it settles, the music may be in either state.
    free = starts < settled
    audible_music = listening.loudest(listening.music) > LEFT_OVER

    def verdict(samples):
        """Where something is left over, and whether it is only the music in the wrong state."""
        with_music, without = listening.left_over(samples)
        chosen, other = (with_music, without) if plays else (without, with_music)
        left = np.where(free, np.minimum(with_music, without), chosen)
        wrong = ~free & audible_music & (other < LEFT_OVER) & (chosen >= LEFT_OVER)
        left[:first] = 0
        return left, wrong

    report = [f"music {arguments.music}" + (f" from {listening.start / RATE * 1000:.0f} ms" if begin == 0 else "")]
    left, wrong = verdict(listening.heard)
    if not expected:
        if wrong.any():
            return f"the music was {'silent' if plays else 'heard'} {(starts[wrong][0] - begin) / RATE:.3f} s after"
        sounding = np.flatnonzero(left >= np.where(free, ONSET, LEFT_OVER))
        if sounding.size:
            length = (starts[sounding[-1]] - starts[sounding[0]] + BLOCK) / RATE
            if not free[sounding[-1]] or length > arguments.cut:
                moment = (starts[sounding[0]] - begin) / RATE
                return f"a sound of {decibels(left.max()):.1f} dBFS and {length:.3f} s was heard {moment:.3f} s after"
            report.append(f"a sound of {length * 1000:.0f} ms cut off")
        report.append(f"no effect for {(end - begin) / RATE:.2f} s")
        return report

    onsets = np.flatnonzero(left >= ONSET)
    if onsets.size == 0 or starts[onsets[0]] >= settled:
        return f"no effect began within {arguments.settle} s"
    block = onsets[0]
    best = None
    # The clip begins in this block, and either state of the music may have sounded in it.
    for music_in_block in (0, 1):
        rest = (
            listening.heard[block * BLOCK : (block + 1) * BLOCK]
            - music_in_block * listening.music[block * BLOCK : (block + 1) * BLOCK]
        )
        if not (audible := np.flatnonzero(np.abs(rest).max(axis=1) >= ONSET)).size:
            continue
        onset = block * BLOCK + audible[0]
        for name, clip in expected.items():
            clip = clip[np.flatnonzero(np.abs(clip).max(axis=1) >= ONSET)[0] :][: len(listening.heard) - onset]
            model = np.zeros_like(listening.heard)
            model[onset : onset + len(clip)] = clip
            left, wrong = verdict(listening.heard - model)
            if best is None or left.max() < best[0]:
                best = (left.max(), name, onset, left, wrong, onset + len(clip))
    error, name, onset, left, wrong, clip_end = best
    if wrong.any():
        return f"the music was {'silent' if plays else 'heard'} {(starts[wrong][0] - begin) / RATE:.3f} s after"
    if error >= LEFT_OVER:
        worst = starts[np.argmax(left)]
        if worst >= clip_end:
            return f"{name} was followed by a sound of {decibels(error):.1f} dBFS {(worst - begin) / RATE:.3f} s after"
        return f"the sound is none of {arguments.effect}: {decibels(error):.1f} dBFS is left over it"
    report.append(f"{name} after {(onset - begin) / RATE * 1000:.0f} ms, {decibels(error):.0f} dBFS left over")
    return report


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("capture", type=Path)
    parser.add_argument("clips", type=Path, help="the game's clips, decoded to raw 16-bit stereo")
    parser.add_argument("after", type=int, help="the size of the capture at the moment, in bytes")
    parser.add_argument("--music", choices=("on", "off"), required=True, help="whether the music plays from then on")
    parser.add_argument("--effect", default="", help="the clip, or clips parted by |, of which one sounds then")
    parser.add_argument("--settle", type=float, default=0.5, help="how soon the moment's effects must begin")
    parser.add_argument("--cut", type=float, default=0, help="how long a sound that the moment cuts off may last")
    parser.add_argument("--through", type=int, default=0, help="a later size of the capture up to which it all holds")
    parser.add_argument("--hold", type=float, default=0.3, help="how much longer it all holds, in seconds")
    arguments = parser.parse_args()
    verdict = judge(arguments)
    if isinstance(verdict, str):
        sys.exit(f"FAILED: {verdict}")
    print(", ".join(verdict))


if __name__ == "__main__":
    main()
