"""Has Csound play takes one after another onto a tape, and cuts the tape up again."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from studio.sound import SAMPLE_RATE

ORCHESTRA = Path(__file__).parent.parent / "orchestra"
SECTIONS = ("common.orc", "solids.orc", "fluids.orc", "oscillators.orc")

# Takes start on whole hundredths of a second, which are also whole control periods.
SLOTS_PER_SECOND = 100
SLOT_SAMPLES = SAMPLE_RATE // SLOTS_PER_SECOND
FIRST_TABLE = 1000


def record(takes, seed):
    """Maps each take to its dry samples. The same takes and seed give the same samples."""
    score, tables, spans, slot = [], {}, {}, 0
    for take in dict.fromkeys(takes):
        slots = int((take.seconds + take.ring) * SLOTS_PER_SECOND) + 1
        fields = [slot / SLOTS_PER_SECOND, slots / SLOTS_PER_SECOND, take.seconds]
        for setting in take.settings:
            if isinstance(setting, tuple):
                setting = tables.setdefault(setting, FIRST_TABLE + len(tables))
            fields.append(setting)
        score.append(f'i "{take.model}" {_numbers(fields)}')
        spans[take] = slice(slot * SLOT_SAMPLES, (slot + slots) * SLOT_SAMPLES)
        slot += slots + 1
    for values, number in tables.items():
        score.append(f"f {number} 0 {-len(values)} -2 {_numbers(values)}")
    tape = _perform("\n".join(score), seed)
    return {take: tape[span] for take, span in spans.items()}


def _numbers(values):
    return " ".join(f"{value:.6f}" for value in values)


def _perform(score, seed):
    orchestra = "\n".join((ORCHESTRA / name).read_text() for name in SECTIONS)
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "takes.orc").write_text(f"{orchestra}\nseed {seed}\n")
        Path(folder, "takes.sco").write_text(f"{score}\n")
        command = "csound -d -m0 --format=raw:float -o tape.raw takes.orc takes.sco".split()
        result = subprocess.run(command, cwd=folder, capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"Csound failed:\n{result.stderr}")
        return np.fromfile(Path(folder, "tape.raw"), dtype=np.float32)
