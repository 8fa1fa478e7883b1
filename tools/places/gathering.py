"""The trees and veins of the gathering game, each in three stages, and the gauges on which they are struck."""

from collections.abc import Iterator

from canvas import INK, WHITE, Canvas, light, polygon, shade
from nature import crystals, leaves, log, pebble, tuft, twinkle

HEARTWOOD = "#f3d29a"
# Leaves, bark and fruit.
TREES = {
    "tree": ("#4fa845", "#9a6538", "#e8503f"),
    "dark-tree": ("#7a4f9e", "#5d4648", "#f08a3c"),
    "dreamlight-tree": ("#59cfd6", "#b9a6dc", "#ffe98a"),
}
# Stone and vein.
VEINS = {
    "ore": ("#9a9aa6", "#ee8f45"),
    "dark-ore": ("#5f6a66", "#b7c7d6"),
    "dreamlight-ore": ("#6f68a8", "#7df0e6"),
}


def tree(c: Canvas, leaf: str, bark: str, fruit: str, stage: int) -> None:
    """Whole, notched, or felled to its stump."""
    c.shadow(0, 0, 210)
    if stage == 3:
        c.put(log, 130, -6, 0.95, bark)
        c.solid("M-120 0Q-70 -30 -66 -130H66Q70 -30 120 0Z", bark, "M26 -130H66Q70 -30 120 0H50Z", width=8)
        c.oval(0, -130, 66, 24, HEARTWOOD, INK, 8)
        c.oval(0, -130, 32, 10, None, shade(HEARTWOOD), 5)
    else:
        c.solid("M-120 0Q-66 -30 -62 -200L-54 -500H54L62 -200Q66 -30 120 0Z", bark,
                "M20 -500H54L62 -200Q66 -30 120 0H50Q26 -200 20 -500Z", width=8)
        c.stroke("M-22 -380v70M-4 -270v50M-30 -100v44", shade(bark), 7)
        for x, y, scale in ((-140, -520, 1.15), (140, -530, 1.15), (0, -660, 1.4), (0, -500, 1.05)):
            c.put(leaves, x, y, scale, leaf, INK, variant=x)
        for x, y in ((-170, -520), (-50, -690), (90, -640), (170, -510), (10, -490))[:5 if stage == 1 else 2]:
            c.dot(x, y, 22, fruit, INK)
            c.dot(x - 7, y - 7, 6, light(fruit, 0.7))
    if stage == 2:
        c.solid(polygon([(-64, -230), (18, -160), (-70, -110)]), HEARTWOOD, polygon([(-66, -166), (18, -160), (-70, -110)]))
    for x, y in ((-170, 6), (-130, 20), (-210, 16))[:3 * (stage > 1)]:
        c.path(polygon([(x, y), (x + 18, y - 20), (x + 40, y - 4)]), HEARTWOOD, INK, 5)
    c.put(tuft, 90, 14, 1.1, "#5fa548", INK)


def vein(c: Canvas, stone: str, ore: str, stage: int) -> None:
    """Whole, cracked, or broken to rubble."""
    c.shadow(0, 0, 250)
    with c.at(0, 0, (1, 0.9, 0.5)[stage - 1]):
        if stage < 3:
            c.put(crystals, 60, -300, 1.25, ore, INK, False, angle=12)
        c.solid(polygon([(-215, 0), (-195, -170), (-100, -320), (50, -350), (175, -240), (225, 0)]), stone,
                polygon([(50, -350), (175, -240), (225, 0), (70, 0), (90, -190)]), width=9)
        c.path(polygon([(-172, -176), (-92, -298), (10, -318), (-70, -240)]), light(stone, 0.25))
        for x, y, size in ((-110, -120, 46), (0, -225, 36), (130, -100, 40), (-10, -60, 26))[:(4, 3, 1)[stage - 1]]:
            gem = [(x - size, y), (x - size * 0.3, y - size), (x + size, y - size * 0.4), (x + size * 0.5, y + size * 0.8)]
            c.solid(polygon(gem), ore, polygon([(x, y), gem[2], gem[3]]))
            c.put(twinkle, x - size * 0.3, y - size * 0.5, 0.6)
        if stage > 1:
            c.stroke("M-190 -175l80 -10l40 40l60 -20l50 60M-70 -145l-5 90M-10 -165l-30 -90", INK, 8)
    for x, y in ((-210, 16), (200, 18), (-140, 22), (140, 6))[:2 * (stage - 1)]:
        c.put(pebble, x, y, 1.8, stone)


def bar(frame: str) -> Canvas:
    """The gauge, with a hollow for its zones."""
    c = Canvas(984, 170)
    c.box(4, 4, 976, 162, shade(frame), INK, 50, 8)
    c.box(8, 8, 968, 142, frame, radius=46)
    c.box(36, 24, 912, 122, shade(frame, 0.62), INK, 32)
    return c


def needle(colour: str) -> Canvas:
    """A pointer with a thin blade, so that it is plain where it stands."""
    c = Canvas(80, 240)
    c.rod("M40 70V226", WHITE, 8, edge=5)
    c.solid(polygon([(8, 10), (72, 10), (72, 44), (40, 84), (8, 44)]), colour,
            polygon([(40, 10), (72, 10), (72, 44), (40, 84)]), width=7)
    return c


def zone() -> Canvas:
    """White, to be tinted and stretched."""
    c = Canvas(120, 110)
    c.box(0, 0, 120, 110, "#c8c8c8", radius=26)
    c.box(0, 0, 120, 96, WHITE, radius=26)
    return c


def pictures() -> Iterator[tuple[str, Canvas]]:
    """Every gathering picture. An object stands 40 above the bottom of its canvas."""
    for painter, kinds in ((tree, TREES), (vein, VEINS)):
        for name, colours in kinds.items():
            for stage in (1, 2, 3):
                c = Canvas(700, 900, name)
                with c.at(350, 860):
                    painter(c, *colours, stage)
                yield f"gathering/{name}-{stage}", c
    for name, frame, pointer in (("wood", "#b57c48", "#ffc93c"), ("ore", "#9a9aa6", "#ee8f45")):
        yield f"gathering/bar-{name}", bar(frame)
        yield f"gathering/needle-{name}", needle(pointer)
    yield "gathering/zone", zone()
