"""What walls, floors and ceilings are made of. The patterns are fixed to the world, so joints run on across shapes."""

from functools import cache

from .colours import blend
from .shader import Shader


def _courses(s, size, joint, stagger, wobble):
    """Each block's random tone, and how far a point lies in a joint."""
    at = s.vector("MULTIPLY_ADD", s.pattern("clouds", 0.9), wobble, s.at) if wobble else s.at
    inputs = {"Vector": at, "Color1": "#000000", "Color2": "#ffffff", "Mortar": "#808080", "Scale": 1}
    inputs |= {"Mortar Size": joint, "Mortar Smooth": 1, "Brick Width": size[0], "Row Height": size[1]}
    return s.node("TexBrick", inputs, offset=stagger)


def _with_dado(s, colour, dado, height):
    if not dado:
        return colour
    z = s.split(s.geometry["Position"])[2]
    band = s.mix(s.math("LESS_THAN", z, height + 0.045), colour, blend(dado, "#101010", 0.6))
    return s.mix(s.math("LESS_THAN", z, height), band, dado)


def _weathered(s, tint, blotches, dirt, cracks):
    """Blotches, runs of damp down the walls, a dirty foot, and cracks."""
    upright = s.math("LESS_THAN", s.math("ABSOLUTE", s.split(s.geometry["True Normal"])[2]), 0.5)
    runs = s.times(s.ramp(s.clouds((1.7, 15, 1))[2], 0.5, 0.95, 0, dirt * 0.8), upright)
    foot = s.times(s.ramp(s.math("ABSOLUTE", s.split(s.geometry["Position"])[2]), 0.5, 0, 0, dirt), upright)
    tint = s.stain(s.ramp(blotches, 0.3, 0.9, 0, dirt), tint, "#aca290")
    tint = s.stain(s.math("MAXIMUM", runs, foot), tint, "#807460")
    if not cracks:
        return tint
    width = s.ramp(s.clouds(6.1)[0], 0.66 - 0.3 * cracks, 0.9 - 0.3 * cracks, 0, 0.05)
    return s.stain(s.math("LESS_THAN", s.marks(2.6)[0], width), tint, "#6a625a")


def _wet(s, tint, rough, normal, puddles, wet):
    if not wet:
        return tint, rough, normal
    damp = s.ramp(puddles, 0.68 - 0.4 * wet, 0.82 - 0.4 * wet)
    return s.stain(damp, tint, "#b8b8bc"), s.mix(damp, rough, 0.09), s.mix(s.times(damp, 0.9), normal, s.geometry[1])


@cache
def painted_blocks(colour, dado=None, dado_height=1.1, block=(0.34, 0.15), peel=0.4, under="#8c8678", dirt=0.7):
    """Brick or blockwork under many coats of gloss paint, which `peel` (0 to 1) takes off."""
    s = Shader("world")
    tone, joint = _courses(s, block, 0.011, 0.5, 0.008)
    patches, ragged, blotches = s.clouds(3.1)
    pits = s.pattern("clouds", 0.33)
    flaking = s.math("MULTIPLY_ADD", joint, 0.05, s.mix(0.5, patches, ragged))
    limit = 0.8 - 0.25 * peel
    tint = s.mix(s.ramp(flaking, limit - 0.022, limit - 0.018), _with_dado(s, colour, dado, dado_height), "#b4ac9a")
    bare = s.ramp(flaking, limit, limit + 0.004)
    tint = s.mix(bare, tint, s.mix(0.8, under, s.split(pits)[1], "OVERLAY"))
    tint = s.stain(s.ramp(joint, 0.2, 1, 0, 0.8), s.stain(s.times(tone, 0.4), tint, "#b8b4ac"), "#8c867c")
    tint = _weathered(s, s.stain(s.ramp(s.split(pits)[1], 0.65, 0.9), tint, "#a09888"), blotches, dirt, 0.4)
    normal = s.uneven(pits, 0.4, s.relief(joint, -0.005))
    return s.finish(s.surface(colour, tint, s.mix(bare, s.ramp(blotches, 0.3, 0.7, 0.34, 0.55), 0.9), normal))


@cache
def masonry(colour, other, mortar="#6e685e", block=(0.23, 0.078), joint=0.009, moss=0.0, wet=0.0, space="world"):
    """Bare brick, ashlar, flagstones or slates, each block between `colour` and `other`.

    For a vault give the sheet a `uv` in metres and say `space="uv"`.
    """
    s = Shader(space)
    tone, gap = _courses(s, block, joint, 0.5, joint * 1.1)
    puddles, growth, blotches = s.clouds(3.4)
    pits = s.pattern("clouds", 0.42)
    tint = s.mix(s.ramp(gap, 0.25, 0.6), s.mix(tone, colour, other), mortar)
    tint = _weathered(s, s.stain(s.ramp(s.split(pits)[1], 0.35, 0.85), tint, "#948c84"), blotches, 0.75, 0.35)
    if moss:
        cover = s.ramp(s.math("MULTIPLY_ADD", gap, 0.1, growth), 0.8 - 0.45 * moss, 0.95 - 0.45 * moss)
        tint = s.mix(cover, tint, s.mix(s.split(pits)[2], "#24341a", "#5c7030"))
    normal = s.uneven(pits, 0.6, s.relief(gap, -joint * 0.8))
    return s.finish(s.surface(colour, *_wet(s, tint, s.ramp(tone, 0, 1, 0.5, 0.75), normal, puddles, wet)))


@cache
def tiles(colour, other=None, size=(0.15, 0.15), grout="#6a665c", dado=None, dado_height=1.2, stagger=0.0, **look):
    """Glazed tiles or linoleum; with `other`, a chequerboard. `look` may give `rough`, `dirt`, `cracks` and `wet`."""
    look = {"rough": 0.18, "dirt": 0.5, "cracks": 0.3, "wet": 0} | look
    s = Shader("world")
    tone, joint = _courses(s, size, 0.005, stagger, 0)
    puddles, _, blotches = s.clouds(2.7)
    tint = colour
    if other:
        squares = s.vector("ADD", s.vector("DIVIDE", s.at, (*size, 1)), (0, 0, 0.5))
        tint = s.node("TexChecker", {"Vector": squares, "Color1": colour, "Color2": other, "Scale": 1})[0]
    tint = s.stain(s.times(tone, 0.35), _with_dado(s, tint, dado, dado_height), "#c0bcb0")
    tint = _weathered(s, s.mix(s.ramp(joint, 0.3, 0.6), tint, grout), blotches, look["dirt"], look["cracks"])
    rough = s.mix(joint, s.ramp(blotches, 0.35, 0.8, look["rough"], look["rough"] + 0.25), 0.8)
    lie = s.node("TexWhiteNoise", {"W": tone}, noise_dimensions="1D")["Color"]
    normal = s.uneven(lie, 0.035, s.relief(joint, -0.0018))
    return s.finish(s.surface(blend(colour, other or colour, 0.5), *_wet(s, tint, rough, normal, puddles, look["wet"])))


@cache
def concrete(colour, dado=None, dado_height=1.1, coarse=0.5, rough=0.65, dirt=0.75, cracks=0.5, wet=0.0):
    """Concrete; with little `coarse` it is plaster, with much and a dark colour tarmac. `wet` adds puddles."""
    s = Shader("world")
    puddles, mottle, blotches = s.clouds(4.2)
    grit = s.pattern("clouds", 0.3)
    tint = s.stain(s.ramp(mottle, 0.3, 0.8, 0, 0.3 + coarse / 2), _with_dado(s, colour, dado, dado_height), "#b0aca4")
    tint = s.stain(s.ramp(s.split(grit)[1], 0.45, 0.85, 0, coarse), tint, "#787470")
    tint = _weathered(s, tint, blotches, dirt, cracks)
    roughness = s.ramp(mottle, 0.3, 0.7, rough * 0.8, rough * 1.15)
    return s.finish(s.surface(colour, *_wet(s, tint, roughness, s.uneven(grit, 0.1 + coarse * 0.7), puddles, wet)))


@cache
def marble(colour="#d8d2c4", vein="#6c665e", slab=(0.8, 0.8)):
    s = Shader("world")
    tone, joint = _courses(s, slab, 0.004, 0, 0)
    s.at = s.vector("MULTIPLY_ADD", tone, (7, 13, 0), s.at)
    swirl, _, cloud = s.clouds((7, 3.6, 1))
    veins = s.ramp(s.math("PINGPONG", swirl, 0.11), 0.018, 0, 0, 0.6)
    tint = s.mix(s.math("MAXIMUM", veins, joint), s.mix(s.ramp(cloud, 0.4, 0.9, 0, 0.5), colour, vein), vein)
    return s.finish(s.surface(colour, tint, s.ramp(cloud, 0.3, 0.8, 0.1, 0.24), gloss=0.5))
