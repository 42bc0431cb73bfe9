"""Night Watch, the background music: 36 slow bars in D minor.

Its motif leans on the note above and falls back, like someone trying a door. The last bar's
dominant leads into the first, so the piece has no end.
"""

from kit.spaces import STAGE
from music.instruments import (
    cellos,
    clock,
    high_strings,
    low_strings,
    piano,
    plucked_bass,
    timpani,
    vibraphone,
)
from music.notation import BAR, play
from studio.recipe import Loudness
from studio.sound import layers

# The motif three times, each reaching further, over a bass that will not move.
LIGHTS_OUT = layers(
    play(
        piano,
        "- A4 Bb4:.5 A4:.5 F4 | E4:4 | - A4 Bb4:.5 A4:.5 D5 | E5:4 |"
        "- D5 Eb5:.5 D5:.5 Bb4 | A4:3 G4 | Bb4:2 E4:2 | C#4:4",
        level=-3,
    ),
    play(
        piano,
        "D2+A2:4 | -:2 F3+A3:2 | D2+Bb2:4 | -:2 F3+A3+D4:2 |" "D2+G3:4 | Eb3+Bb3:4 | A2+G3+D4:4 | A2+G3:4",
        level=-10,
    ),
    play(low_strings, "D3:4 | A2:4 | D3:4 | Bb2+F3:4 | D3+Bb3:4 | Eb3+G3:4 | E3:4 | A2+E3:4", -17),
)

# A guard's tread on a bass that sinks by semitones, with the motif far away above it.
THE_ROUNDS = layers(
    play(
        plucked_bass,
        "D2 -:.5 A2:.5 D3 - | C#2 -:.5 A2:.5 F3 - | C2 -:.5 A2:.5 E3 - | B1 -:.5 F2:.5 D3 A2 |"
        "Bb1 -:.5 F2:.5 D3 - | G2 -:.5 D3:.5 Bb2 - | E2 -:.5 Bb2:.5 D3 G2 | A1 E2 G2 E2",
        level=-5,
        arch=2,
    ),
    play(clock, " | ".join(["- A5 - E5"] * 7), level=-23),
    play(
        vibraphone,
        "-:4 | - A5 Bb5:.5 A5:.5 F5 | E5:4 | - F5 G5:.5 F5:.5 D5 |" "A4:4 | - Bb4 D5 E5 | G5:2 Bb4:2 | C#5:4",
        level=-7,
    ),
    play(
        high_strings,
        "-:4 | -:4 | F4+A4:4 | F4+A4:4 | D4+F4:4 | D4+G4:4 | D4+G4:4 | E4+G4:4",
        level=-19,
    ),
)

# The cellos draw the motif out in F minor, then a third higher still: the climax.
SEARCHLIGHT = layers(
    play(
        cellos,
        "C4:2 Db4 C4 | Ab3:2 G3:2 | F3 G3 Bb3 Db4 | C4:3 - |" "Eb4:2 E4 Eb4 | B3:2 A#3:2 | G#3 A#3 C#4 E4 | G4:2 E4:2",
        level=-5,
    ),
    play(
        low_strings,
        "F2+C3:4 | Db2+F3:4 | Bb2:4 | C2+E3:4 | Ab2+Eb3:4 | E2+G#3:4 | C#3:4 | A2+C#3:4",
        level=-13,
    ),
    play(
        piano,
        "F2:1.5 C5:.5 F5:.5 G5:1.5 | Db2:1.5 C5:.5 F5:2 | Bb1:1.5 Db5:.5 F5:.5 G5:1.5 |"
        "C2:1.5 Bb4:.5 Db5:.5 E5:1.5 | Ab1:1.5 Eb5:.5 Ab5:.5 Bb5:1.5 | E2:1.5 D#5:.5 G#5:2 |"
        "C#2:1.5 E5:.5 G#5:.5 A#5:1.5 | A1:1.5 C#5:.5 G5:.5 A5:1.5",
        level=-10,
    ),
    play(high_strings, "-:4 | -:4 | -:4 | G4:4 | B4:4 | B4+D#5:4 | C#5+E5:4 | C#5+E5:4", -16),
    play(timpani, "F2:4 | -:4 | -:4 | -:3 C2:.5 C2:.5 | Ab2:4 | -:4 | -:4 | -:3 A2:.5 A2:.5", -9),
)

# The dominant slips up to B flat, and the motif, turned upside down, rises for once.
OPEN_SKY = layers(
    play(
        piano,
        "- F5 E5:.5 F5:.5 A5 | C6:3 A5 | - D5 C5:.5 D5:.5 F5 | A5:4 |"
        "- G5 F5:.5 G5:.5 Bb5 | A5:2 F5:2 | G5:2 Bb4:2 | D5:2 C#5:2",
        level=-4,
        arch=2,
    ),
    play(
        piano,
        "Bb1+F3:2 D4:2 | A2 F3 C4:2 | G2:2 Bb3:2 | F2 D3 A3:2 |" "Eb2:2 G3+D4:2 | D2 Bb2 F3:2 | E2:2 G3+D4:2 | A1+G3:4",
        level=-10,
        arch=1,
    ),
    play(
        high_strings,
        "D4+A4:4 | C4+F4:4 | D4+A4:4 | D4+F4:4 | Bb3+G4:4 | D4+F4:4 | Bb3+G4:4 | E4:4",
        level=-16,
        arch=1,
    ),
    play(low_strings, "Bb2:4 | A2:4 | G2:4 | F2:4 | Eb2:4 | D2:4 | E2:4 | A2:4", -15, arch=0),
)

# Only a heartbeat and scraps of the motif are left.
HELD_BREATH = layers(
    play(timpani, " | ".join(["D2:.375 D2:1.625 D2:.375 D2:1.625"] * 3), level=-13),
    play(vibraphone, "- A4 Bb4:.5 A4:1.5 | -:2 G4+Eb5:2 | - A4 Bb4:2 | E4+C#5:4", level=-10),
    play(high_strings, "A5:4 | Bb5:4 | A5:4 | G5:4", level=-23),
    play(low_strings, "D3+F3:4 | D3+G3:4 | D3+F3:4 | A2+E3:4", level=-17, arch=0),
)

# The first downbeat comes a moment into the file, so that no attack lies on the loop's seam.
UPBEAT = 0.25

RECIPES = {
    "Music_Background": STAGE(
        LIGHTS_OUT.at(UPBEAT),
        THE_ROUNDS.at(UPBEAT + 8 * BAR),
        SEARCHLIGHT.at(UPBEAT + 16 * BAR),
        OPEN_SKY.at(UPBEAT + 24 * BAR),
        HELD_BREATH.at(UPBEAT + 32 * BAR),
        loudness=Loudness.MUSIC,
        loop=36 * BAR,
    ),
}
