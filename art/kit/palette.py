"""The materials that turn up all over the prison."""

from .materials import galvanised, glass, metal, paint, plastic, wood

STEEL = metal("#c4cad0", 0.3, rust=0.15)
CHROME = metal("#e4e8ec", 0.14)
IRON = paint("#3c3f44", 0.6, "#5a3420", rough=0.45, metal=0.5)
RUST = paint("#7a4526", 0.9, "#38241a", rough=0.8, size=0.35)
BRASS = metal("#dcb058", 0.3, size=0.2)
COPPER = paint("#d08450", 0.3, "#4e8c78", rough=0.3, metal=0.85)
ZINC = galvanised()
ENAMEL = paint("#deded2", 0.3, "#1c2028", rough=0.22, dirt=0.35, size=0.3)
PORCELAIN = plastic("#e4e2d6", 0.12, dirt=0.5, size=0.6)
BLACK = plastic("#151517")
RUBBER = plastic("#202022", 0.75)
PAPER = plastic("#e2d8bc", 0.8)
CARDBOARD = plastic("#a88458", 0.85, dirt=0.6, size=0.6)
RED = paint("#b0261a", 0.3, rough=0.3, size=0.4)
PINE = wood("#b08c5c", "#6a4a2c", rough=0.6)
OAK = wood("#94693c", "#4c3018")
GLASS = glass()
