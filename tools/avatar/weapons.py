"""Weapons and gathering tools, drawn upright with the grip at the origin and the edge to the right."""

from __future__ import annotations

from dataclasses import dataclass

from paint import (BARK, BLUE, BONE, COAL, CREAM, GOLD, GREEN, HONEY, ICE, INK, IRON, LEATHER, LILAC, LIME, MINT, NAVY, ORANGE,
                   PINE, PINK, PLUM, PURPLE, RED, ROSE, SAND, SILVER, SKY, STEEL, TAN, TEAL, WHITE, WINE, WOOD, Art, detail, each,
                   flat, gem, gleam, line, outline, rod, solid, stack)
from shapes import box, crescent, curve, leaf, mirrored, oval, poly, puffs, star, stripes

RIGHT_HALF = box(0, -300, 100, 0)


@dataclass(frozen=True)
class Weapon:
    """A handle and the head that is drawn over it."""

    rarity: str
    handle: Art
    head: Art


def _grip(colour: str, pommel: str) -> Art:
    return solid(box(-7, -28, 7, 28, 4), colour, width=5) + gem(0, 30, 9, pommel)


def _shaft(length: float, colour: str) -> Art:
    return solid(box(-7, -length, 7, 46, 6), colour, width=5)


def _herding_stick() -> Weapon:
    crook = "0,56 0,-60! 0,-130 6,-168 34,-182 58,-162 52,-132"
    return Weapon("Common", rod(crook, 11, WOOD) + line("2,-40 2,-84; 10,-166 32,-180", 3, TAN), stack(
        detail(box(-10, -122, 10, -108, 4), RED), line("8,-114 22,-104"),
        detail(oval(24, -80, 4), BARK, 3), detail(mirrored("0,-12 9,-5 13,10! 0,11").at(24, -93), GOLD)))


def _hurting_stick() -> Weapon:
    nails = rod("-16,-140 -40,-148; 18,-120 42,-122; 16,-156 38,-172; -12,-100 -34,-98", 2, STEEL)
    return Weapon("Common", _grip(BONE, WOOD), stack(
        nails, solid(mirrored("0,-180 23,-160 19,-100 9,-22! 0,-22!"), WOOD), line("4,-160 7,-132; -6,-126 -4,-104", 3),
        detail(box(-19, -7, 19, 7, 5).at(0, -78, 28) | box(-19, -7, 19, 7, 5).at(0, -78, -28), CREAM, 3)))


def _blade_of_grass() -> Weapon:
    return Weapon("Uncommon", _grip(PINE, LIME), stack(
        solid(curve("-11,-26! -18,-100 -4,-162 34,-204! 22,-150 20,-90 11,-26!"), GREEN,
              (curve("0,0! 0,-100 10,-156 34,-204! 70,-100!"), LIME)), line("0,-30 0,-100 10,-154", 3, PINE),
        detail(leaf(0, -24, 42, 20, 70), GREEN, 5).paired(), gem(-3, -104, 8, RED), flat(puffs("-6,-101 0,-102", 1.8), INK)))


def _whisperwind() -> Weapon:
    return Weapon("Rare", rod("0,32 -14,48 -8,66", 3, MINT) + _grip(TEAL, SILVER), stack(
        solid(curve("-9,-28! -14,-70 -6,-110 -12,-150 4,-200! 12,-152 16,-112 9,-70 10,-28!"), ICE, (RIGHT_HALF, MINT)),
        rod("-26,-30 -34,-40 -24,-48 -14,-32 14,-26 30,-34 24,-46", 4, SILVER),
        rod("-24,-88 4,-84 32,-98 28,-112; -22,-138 4,-134 28,-148", 1.5, WHITE)))


def _skyblade() -> Weapon:
    wing = solid(curve("6,-22! 30,-22 42,-34! 36,-38! 52,-54! 30,-50 8,-38!"), WHITE, width=5)
    return Weapon("Epic", _grip(BLUE, GOLD), stack(
        solid(mirrored("0,-206! 21,-170! 16,-30! 0,-30!"), SKY, (box(-40, -100, 40, 0), BLUE),
              (puffs("-16,-98 -2,-104 14,-96 6,-146 18,-150", 11), WHITE)), wing.paired(), gem(0, -32, 11, GOLD)))


def _innerbloom_sceptre() -> Weapon:
    return Weapon("Epic", _shaft(130, GOLD) + line("-6,-40 6,-54; -6,-66 6,-80; -6,-92 6,-106", 4, GREEN) + gem(0, 48, 9, ROSE), stack(
        detail(leaf(0, -112, 42, 20, 105), GREEN).paired(),
        each(solid(leaf(0, -122, length, 34, turn * side), colour, width=5)
             for length, turn, colour in ((58, 66, ROSE), (70, 32, PINK)) for side in (-1, 1)),
        solid(leaf(0, -122, 82, 36), ROSE, width=5), gem(0, -146, 15, GOLD)))


def _hexcalibur() -> Weapon:
    return Weapon("Legendary", _grip(COAL, LIME), stack(
        solid(mirrored("0,-212! 23,-176! 16,-160! 20,-70! 26,-58! 14,-30! 0,-30!"), PLUM, (RIGHT_HALF, PURPLE)),
        each(outline(star(0, y, 9, 9, 3), 3.5, LIME) for y in (-82, -114, -146, -176)),
        solid(mirrored("0,-40! 28,-38! 46,-58! 40,-24! 0,-18!"), COAL, width=5), detail(star(0, -32, 16, 16, 3), GOLD),
        gem(0, -32, 8, LIME)))


def _incisword() -> Weapon:
    return Weapon("Rare", _grip(WINE, BONE), stack(
        solid(curve("-20,-34! -22,-100 -4,-160 36,-198! 26,-140 24,-90 20,-34!"), CREAM), gleam("10,-70 11,-120 18,-156"),
        line("-21,-92 -8,-98! -12,-110", 3), detail(poly("22,-38 36,-38 34,-68"), CREAM).paired(),
        solid(puffs("-28,-32 -10,-36 10,-36 28,-32", 12), ROSE, width=5)))


def _paper_cut() -> Weapon:
    pencil = detail(poly("-8,22 8,22 0,44"), SAND) + solid(box(-8, -28, 8, 24), GOLD, width=5)
    return Weapon("Uncommon", pencil, stack(
        solid(poly("-21,-30 -21,-194 21,-152 21,-30"), WHITE, (stripes(2.5, 14), SKY), (box(-11, -200, -8, 0), RED)),
        detail(poly("-21,-194 21,-152 -8,-156"), SILVER), solid(poly("-38,-44 38,-44 22,-20 -22,-20"), CREAM, width=5),
        line("-36,-43 0,-22! 36,-43", 3)))


def _star_struck() -> Weapon:
    return Weapon("Rare", _shaft(130, NAVY) + flat(puffs("0,-44 0,-66 0,-88", 3), GOLD) + gem(0, 48, 9, GOLD), stack(
        rod("0,-112 -22,-96 -20,-70", 4, PINK), solid(star(0, -152, 54, 28), GOLD), flat(star(2, -153, 26, 13), CREAM),
        detail(star(50, -198, 13, 5, 4), WHITE, 3)))


def _fun_garde() -> Weapon:
    return Weapon("Uncommon", _grip(CREAM, TAN), stack(
        solid(mirrored("0,-190! 5,-186! 9,-40! 0,-40!"), CREAM, width=5),
        solid(mirrored("0,-64 30,-50 42,-22! 0,-18"), RED, (puffs("-20,-38 4,-50 22,-32 -2,-28", 6), CREAM)),
        solid(mirrored("0,-208 14,-201 19,-186! 0,-184"), RED, (puffs("-6,-196 7,-198", 3.5), CREAM), width=5),
        detail(mirrored("0,-10 10,-5 13,3! 0,4").at(14, -110, 50), ORANGE, 3.5)))


def _mortal_coil() -> Weapon:
    return Weapon("Epic", _shaft(176, COAL), stack(
        solid(curve("-8,-188! 46,-190 92,-158 106,-116! 70,-148 4,-156!"), STEEL, (oval(40, -116, 70, 48), SILVER)),
        rod("-8,-36 14,-50 8,-60; -10,-68 -14,-78 14,-92 8,-102; -10,-110 -14,-120 12,-138 -8,-164", 7, GREEN),
        line("8,-178 24,-176", 3, RED), solid(oval(-4, -178, 19, 14), GREEN, width=5), gem(0, -181, 5, GOLD)))


def _fates_edge() -> Weapon:
    return Weapon("Legendary", _grip(WINE, GOLD), stack(
        solid(mirrored("0,-216! 24,-168 16,-96 22,-40! 0,-40!"), COAL, (RIGHT_HALF, SILVER)),
        line("0,-50 -12,-80 12,-112 -12,-146 4,-180", 4, RED), solid(star(0, -40, 36, 23, 8), GOLD, width=5),
        detail(leaf(-18, -40, 36, 22, 90), WHITE, 3), gem(0, -40, 7, RED)))


def _trophy_hunter() -> Weapon:
    return Weapon("Rare", _shaft(110, BARK) + detail(box(-9, -64, 9, -40, 4), RED), stack(
        rod("26,-178 50,-176 46,-152 20,-140", 4, GOLD).paired(),
        solid(mirrored("0,-188! 34,-188! 28,-146 8,-124! 8,-112! 22,-104! 0,-104!"), GOLD),
        detail(box(-38, -196, 38, -184, 5), HONEY, 5), detail(box(-26, -106, 26, -90, 4), COAL, 5),
        flat(star(0, -160, 15, 7), CREAM)))


def _rockfall() -> Weapon:
    rock = poly("-54,-158 -30,-186 24,-190 56,-166 60,-124 34,-102 -34,-104 -58,-124")
    return Weapon("Common", _shaft(200, LEATHER), stack(
        solid(rock, IRON, (poly("-30,-190 60,-200 60,-160 20,-168 -26,-162"), STEEL), (puffs("-44,-166 -30,-180", 13), GREEN)),
        line("40,-150 32,-136! 42,-122", 3), rod("-16,-184 16,-106; 16,-186 -16,-106", 4, SAND)))


def _emberglass() -> Weapon:
    blade = poly("-12,-30 -26,-84 -14,-96 -26,-146 -8,-142 6,-208 22,-152 16,-134 28,-104 14,-30")
    return Weapon("Epic", _grip(COAL, ORANGE), stack(
        solid(blade, RED, (curve("0,-20 -14,-80 -2,-110 4,-176! 14,-100"), ORANGE), (leaf(0, -30, 84, 16), GOLD)),
        gleam("12,-150 7,-178", 3), solid(poly("-38,-52 -14,-38 14,-38 38,-52 26,-20 -26,-20"), COAL, width=5),
        gem(0, -29, 7, GOLD), flat(star(38, -150, 8, 4, 2) | star(-34, -116, 6, 3, 2), ORANGE)))


def _scimistar() -> Weapon:
    return Weapon("Legendary", _grip(NAVY, SKY), stack(
        solid(curve("-9,-28! -2,-90 -12,-140! -24,-146! -30,-204! 22,-168 38,-104 12,-28!"), LILAC,
              (oval(-22, -104, 46, 96), NAVY)), flat(star(10, -104, 9, 4) | star(0, -148, 10, 4.5) | star(6, -68, 6, 3), GOLD),
        solid(crescent(0, 0, 26).at(0, -42, -59), GOLD, width=5), detail(star(0, -34, 17, 8), CREAM)))


def weapons() -> dict[int, Weapon]:
    """Every weapon, by id."""
    return {0: _herding_stick(), 1: _hurting_stick(), 2: _blade_of_grass(), 3: _whisperwind(), 4: _skyblade(),
            5: _innerbloom_sceptre(), 6: _hexcalibur(), 7: _incisword(), 8: _paper_cut(), 9: _star_struck(), 10: _fun_garde(),
            11: _mortal_coil(), 12: _fates_edge(), 13: _trophy_hunter(), 14: _rockfall(), 15: _emberglass(), 17: _scimistar()}


def tools() -> dict[str, Weapon]:
    """The gathering tools, by name."""
    axe = solid(curve("-20,-146! 20,-146 54,-168! 68,-128 54,-86! 20,-112 -20,-112!"), IRON,
                (box(0, -200, 90, 0) - oval(4, -128, 48, 60), SILVER))
    pick = solid(mirrored("0,-156 44,-144 80,-108! 40,-124 0,-128"), STEEL) + detail(box(-12, -160, 12, -120, 4), IRON, 5)
    return {"axe": Weapon("Common", _shaft(158, WOOD), axe), "pickaxe": Weapon("Common", _shaft(150, WOOD), pick)}
