"""The bench on which each piece of the interface is lit and photographed alone.

A piece is built lying on its back, centred on the origin, one millimetre to the unit: X is right, Y is up and Z
points at the viewer.
"""

from kit.stage import HERE, UPRIGHT, air, area_lamp, sky, sun_lamp, thing

MM = 0.001


def photograph_piece(shot, name, canvas, build, shadow=0, density=3, light=1.0, sheen=1.0):
    """The picture `name` of what `build()` makes, filling the Rect `canvas`, over a shadow `shadow` units soft.

    `light` multiplies all light, and `sheen` only that of the near lamp.
    """
    reach = max(canvas.w, canvas.h) * MM

    def bench():
        with thing("piece", turn=UPRIGHT):
            build()
        sky("#3c4042", "#a0acb4")
        air(fill="#1e2428", grime=0.7, exposure=light)
        # The lamp stands as far off as the piece is large, so that its light falls away alike across every piece.
        area_lamp(
            "#ffe2bc", 13 * sheen * reach**2, (-0.3 * reach, -0.62 * reach, 0.5 * reach), HERE, size=0.55 * reach
        )
        sun_lamp("#fff0dc", 1.8, (-0.35, -0.45, 1), softness=14)
        sun_lamp("#9cc4f0", 1.1, (0.9, -0.3, -0.55), softness=25)

    shot.use(bench)
    shot.head_on(HERE, canvas.w * MM, canvas=canvas, density=density)
    shot.cutout(name, "piece", shadow=shadow, drop=shadow * 0.8, cropped=False)
