"""What props are made of. `size` is the width in metres of a material's pattern: smaller for small things."""

from functools import cache

from .colours import blend
from .shader import Shader


def _coated(colour, wear, under, rough, metal, dirt, size, edge):
    s = Shader()
    pattern = s.pattern("clouds", size)
    mottle, flakes, grime = s.split(pattern)
    scratches = s.marks(size * 0.8)[1]
    limit = 1 - 0.36 * wear - edge * (0.2 + 0.3 * wear)
    damage = s.math("MULTIPLY_ADD", s.math("SUBTRACT", mottle, 0.5), 0.5, flakes)
    chips = s.ramp(damage, limit, limit + 0.025) if wear else 0
    tint = s.stain(s.ramp(grime, 0.3, 0.95, 0, dirt), colour, "#988e7c")
    tint = s.mix(s.times(scratches, 0.1 + 0.4 * wear), tint, blend(colour, "#d8d4c8", 0.45))
    tint = s.stain(s.ramp(damage, limit - 0.14, limit, 0, wear * 0.7), tint, "#b89068")
    bare = blend(under, "#a8a49c", 0.35 * edge)
    roughness = s.mix(chips, s.ramp(grime, 0.2, 0.8, rough * 0.75, rough * 1.3), 0.75)
    shiny = s.ramp(chips, 0, 1, metal, metal * 0.2)
    return s.finish(s.surface(colour, s.mix(chips, tint, bare), roughness, s.uneven(pattern, 0.05 + wear / 12), shiny))


@cache
def paint(colour, wear=0.3, under="#43302a", rough=0.42, metal=0.0, dirt=0.55, size=0.7):
    """Painted or enamelled metal or wood. `wear` (0 to 1) chips it down to `under`, most of all on bevelled edges."""
    material = _coated(colour, wear, under, rough, metal, dirt, size, edge=0)
    if wear:
        material["edge"] = _coated(colour, wear, under, rough, metal, dirt, size, edge=1)
    return material


def metal(colour, rough=0.32, rust=0.0, size=0.5):
    """Bare metal. A little of it stays matt, so that it has a colour in a room with nothing bright to reflect."""
    return paint(colour, rust, "#6a3a1e", rough, 0.85, 0.6, size)


def plastic(colour, rough=0.3, dirt=0.25, size=0.25):
    """Anything smooth and unchipped: plastic, porcelain, soap, and with a high `rough` rubber or card."""
    return paint(colour, 0, rough=rough, dirt=dirt, size=size)


@cache
def galvanised(colour="#a4acb2", size=0.9):
    s = Shader()
    _, scratches, spangle = s.marks(size)
    pattern = s.pattern("clouds", size * 2.3)
    tint = s.stain(s.ramp(spangle, 0, 1, 0, 0.3), colour, "#8a9096")
    tint = s.mix(s.times(scratches, 0.4), s.stain(s.ramp(s.split(pattern)[2], 0.4, 1), tint, "#a49880"), "#d8dce0")
    return s.finish(s.surface(colour, tint, s.ramp(spangle, 0, 1, 0.33, 0.46), s.uneven(pattern, 0.12), 0.7))


@cache
def wood(light="#a08058", dark="#523a26", along="x", rough=0.45, size=0.3):
    """Timber whose grain runs `along` an axis of the shape. A low `rough` is varnish."""
    s = Shader()

    def stretched(by, tile):
        return tuple(tile * (by if axis == along else 1) for axis in "xyz")

    fibres = s.pattern("clouds", stretched(18, size * 0.6))
    rings = s.math("PINGPONG", s.times(s.clouds(stretched(9, size * 5))[0], 9), 0.5)
    scuffs = s.ramp(s.clouds(stretched(3, size * 3))[2], 0.35, 1)
    tint = s.mix(s.math("MULTIPLY_ADD", rings, 0.8, s.ramp(s.split(fibres)[1], 0.25, 0.8, 0, 0.6)), light, dark)
    roughness = s.ramp(scuffs, 0, 1, rough * 0.8, rough * 1.35)
    return s.finish(s.surface(light, s.stain(scuffs, tint, "#a0968a"), roughness, s.uneven(fibres, rough * 0.35)))


@cache
def cloth(colour, stripe=None, pitch=0.04, share=0.3, across="x", dirt=0.5):
    """Woven cloth, wool or fur. A `stripe` colour takes `share` of every `pitch` metres `across` an axis."""
    s = Shader()
    weave = s.pattern("clouds", 0.05)
    tint = colour
    if stripe:
        phase = s.math("FRACT", s.math("DIVIDE", s.split(s.node("TexCoord")["Object"])["xyz".index(across)], pitch))
        tint = s.mix(s.math("LESS_THAN", phase, share), colour, stripe)
    tint = s.stain(s.ramp(s.clouds(0.9)[2], 0.4, 1, 0, dirt), tint, "#b8a484")
    tint = s.stain(s.ramp(s.split(weave)[1], 0.2, 0.8, 0, 0.55), tint, "#a0a0a0")
    return s.finish(s.surface(colour, tint, 0.9, s.uneven(weave, 0.5), gloss=0.08))


@cache
def stone(colour, speckle="#6c665c", rough=0.8, size=0.4):
    """Loose rock, rubble, a single brick."""
    s = Shader()
    pattern = s.pattern("clouds", size)
    fine = s.pattern("clouds", size / 6)
    tint = s.mix(s.ramp(s.split(pattern)[1], 0.35, 0.8, 0, 0.8), colour, speckle)
    tint = s.stain(s.ramp(s.split(fine)[1], 0.4, 0.8), tint, "#989088")
    return s.finish(s.surface(colour, tint, rough, s.uneven(fine, 0.6, s.uneven(pattern, 0.7)), gloss=0.25))


@cache
def glass(tint="#e8f4f0", shine=1.0):
    """A pane, a bottle, a bulb. Its reflections are painted on, as bright as `shine` says: real ones would speckle."""
    s = Shader()
    grazing = s.math("POWER", s.node("LayerWeight", {"Blend": 0.5})["Facing"], 2.5)
    facing = s.node("VectorTransform", {0: s.geometry["Normal"]}, vector_type="NORMAL", convert_to="CAMERA")[0]
    across, up, _ = s.split(facing)
    glint = s.times(s.ramp(s.math("ABSOLUTE", s.math("ADD", across, 0.55)), 0.13, 0.06), s.ramp(up, -0.3, 0.5, 0, 0.5))
    x, y, z = s.split(s.geometry["Position"])
    slant = s.math("MULTIPLY_ADD", z, -0.6, s.math("ADD", x, y))
    streaks = s.ramp(s.node("TexNoise", {"W": slant, "Scale": 3}, noise_dimensions="1D")[0], 0.48, 0.7, 0.006, 0.03)
    sheen = s.times(s.math("ADD", s.math("MULTIPLY_ADD", grazing, 0.22, streaks), glint), shine)
    body = s.clear(s.mix(grazing, tint, blend(tint, "#000000", 0.45)))
    return s.finish(s.node("AddShader", {0: body, 1: s.shine(blend(tint, "#ffffff", 0.6), sheen)})[0])


@cache
def liquid(colour, ripple=0.1, size=1.5):
    """The opaque, mirroring surface of water, oil or acid."""
    s = Shader()
    waves = s.node("TexNoise", {"Vector": s.at, "Scale": 12 / size, "Detail": 1.5})["Color"]
    return s.finish(s.surface(colour, colour, 0.06, s.uneven(waves, ripple * 3), gloss=1))


@cache
def glow(colour, strength=3.0):
    """Looks bright but lights nothing: put a lamp beside it. Above a strength of 1 it blooms."""
    s = Shader()
    return s.finish(s.shine(colour, strength))


@cache
def haze(colour, strength=0.2, patchy=0.0, fade=1.0):
    """Lit air, for a lathe or a ball: a beam, steam, a flame. It thins towards its outline and along the profile."""
    s = Shader()
    density = s.math("POWER", s.math("SUBTRACT", 1, s.node("LayerWeight", {"Blend": 0.5})["Facing"]), 2.5)
    along = s.math("SUBTRACT", 1.0001, s.split(s.node("TexCoord")["UV"])[1])
    density = s.times(density, s.math("POWER", along, fade))
    if patchy:
        wisps = s.node("TexNoise", {"Vector": s.geometry["Position"], "Scale": 4, "Detail": 3, "Distortion": 1})[0]
        density = s.times(density, s.ramp(wisps, 0.35, 0.7, 1 - patchy, 1 + patchy))
    return s.finish(s.node("AddShader", {0: s.clear(), 1: s.shine(colour, s.times(density, strength))})[0])


def printed(drawing, age=0.4, rough=0.65, worn=0.0):
    """A drawing as paper, enamel or paint, for a panel, a sheet or a lathe.

    What the drawing leaves clear is cut away, so it also serves for stencils and stains. `worn` flakes it off.
    """
    s = Shader()
    ink, opacity = s.picture(drawing)
    pattern = s.pattern("clouds", 0.6)
    _, flakes, foxing = s.split(pattern)
    tint = s.stain(s.ramp(foxing, 0.35, 0.85, 0, age), ink, "#b89c70")
    if worn:
        opacity = s.times(opacity, s.ramp(flakes, 0.85 - 0.4 * worn, 0.7 - 0.4 * worn))
    return s.finish(s.either(opacity, s.clear(), s.surface(ink, tint, rough, s.uneven(pattern, 0.06), gloss=0.25)))


def screen(drawing, strength=1.0):
    """A drawing that gives its own light: a monitor, a lit sign, luminous paint, a view through a window."""
    s = Shader()
    ink, opacity = s.picture(drawing)
    return s.finish(s.either(opacity, s.clear(), s.shine(ink, strength)))


def dye(drawing):
    """A drawing that darkens what lies behind it: damp, soot, oil. Unlike `printed`, it keeps thin ink smooth."""
    s = Shader()
    ink, opacity = s.picture(drawing)
    # Light passes it twice, on the way in and on the way out.
    return s.finish(s.clear(s.mix(s.times(opacity, 0.65), "#ffffff", ink)))
