"""The kinds of place in the prison. Call one with sounds to make a recipe."""

from studio.recipe import Space

CLOSE = Space(size=2, ring=0.25, wet=-17, dullness=4000)
OFFICE = Space(size=4, ring=0.4, wet=-13, dullness=2200)
CELL = Space(size=3.5, ring=0.65, wet=-12, dullness=3000)
TILED = Space(size=5, ring=0.8, wet=-12, dullness=6000)
DUCT = Space(size=0.9, ring=0.7, wet=-6, dullness=2500)
HALL = Space(size=11, ring=1.3, wet=-11, dullness=2500)
SEWER = Space(size=7, ring=1.6, wet=-9, dullness=1800)
YARD = Space(size=30, ring=0.9, wet=-19, dullness=1800)
STAGE = Space(size=18, ring=3.6, wet=-4, dullness=2200)
