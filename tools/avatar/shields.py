"""Shields, drawn about the hand that holds them."""

from __future__ import annotations

from dataclasses import dataclass

from paint import (BARK, BLUE, BONE, COAL, CREAM, GOLD, GREEN, HONEY, ICE, INK, IRON, LEATHER, LILAC, LIME, MINT, NAVY, ORANGE,
                   PINE, PINK, PLUM, PURPLE, RED, ROSE, SAND, SILVER, SKY, SLATE, STEEL, TAN, TEAL, WHITE, WINE, WOOD, Art,
                   detail, each, flat, gem, gleam, line, outline, rod, solid, stack)
from shapes import Shape, box, crescent, curve, flower, leaf, mirrored, oval, poly, puffs, star, stripes

HEATER = mirrored("0,-56! 22,-48 46,-46! 42,14 0,62!")
ROUND = oval(0, 0, 48, 51)


@dataclass(frozen=True)
class Shield:
    """One shield."""

    rarity: str
    art: Art


def _rimmed(shape: Shape, rim: str, field: str, *patches: tuple[Shape, str]) -> Art:
    return solid(shape, rim) + solid(shape.at(sx=0.8), field, *patches, width=3.5)


def _farmhands_buckler() -> Shield:
    return Shield("Common", stack(_rimmed(ROUND, IRON, TEAL, (box(-10, -60, 10, 60), CREAM), (stripes(3, 20, 90, 8), PINE)), solid(oval(0, 0, 14), STEEL, width=4),
                                  flat(puffs("0,-46 0,46 -43,0 43,0 -31,-32 31,-32 -31,32 31,32", 2.5), SILVER)))


def _steeltusk_barrier() -> Shield:
    tusk = solid(curve("16,30! 46,22 60,-24! 40,2 16,10!"), CREAM, width=5)
    return Shield("Rare", stack(
        _rimmed(mirrored("0,-54! 34,-54! 46,-36! 42,36! 0,60!"), STEEL, SLATE), tusk.paired(),
        solid(oval(0, 16, 22, 17), STEEL, width=4), flat(oval(-8, 16, 4, 7) | oval(8, 16, 4, 7), INK),
        detail(poly("8,-12 28,-26 24,-10"), RED, 3).paired()))


def _dark_star() -> Shield:
    return Shield("Epic", stack(solid(star(0, 0, 64, 38, 8), PURPLE), solid(oval(0, 0, 35), COAL, width=4),
                                outline(star(0, 2, 26, 11), 4, LILAC), flat(oval(0, 2, 4), WHITE)))


def _quill_of_the_warrior() -> Shield:
    quill = stack(solid(leaf(0, 30, 104, 36) - poly("22,-26 4,-10 22,-16") - poly("-22,-8 -4,6 -22,2"), WHITE, width=4),
                  line("0,-48 0,36", 3), detail(poly("-6,32 6,32 0,52"), GOLD, 3))
    return Shield("Rare", _rimmed(HEATER, GOLD, RED) + quill.at(0, -2, 26))


def _waylay_bouquet() -> Shield:
    blooms = ((-26, -14, RED), (26, -16, LILAC), (0, -34, PINK), (0, 2, CREAM))
    return Shield("Uncommon", stack(
        each(detail(leaf(0, -6, 62, 30, turn), GREEN, 5) for turn in (-100, -62, -24, 24, 62, 100)),
        solid(poly("-42,0 42,0 10,48 18,64 -18,64 -10,48"), SAND), detail(poly("-20,36 20,54 20,36 -20,54"), ROSE),
        each(detail(flower(x, y, 22), colour) + detail(oval(x, y, 6), GOLD, 3) for x, y, colour in blooms)))


def _deaths_door() -> Shield:
    return Shield("Epic", stack(
        _rimmed(mirrored("0,-64 32,-50 43,-16! 43,58! 0,58!"), IRON, PLUM, (stripes(3, 17, 90, 7), COAL)),
        detail(box(-40, -22, -20, -13, 3) | box(-40, 26, -14, 35, 3), COAL, 3), outline(oval(0, 14, 11), 4, GOLD),
        detail(oval(0, -16, 18, 16) | box(-10, -6, 10, 8, 3), BONE), flat(puffs("-7,-15 7,-15", 5), INK),
        flat(oval(23, 26, 4) | poly("23,26 27,38 19,38"), MINT)))


def _bear_arms() -> Shield:
    claws = each(detail(poly("-6,-46 0,-70 6,-46").at(turn=turn), CREAM) for turn in (-42, -14, 14, 42))
    return Shield("Uncommon", stack(
        claws, solid(flower(0, 2, 54, 11), LEATHER), detail(mirrored("0,-2 16,6 25,26 12,33 0,30"), SAND, 3.5),
        each(detail(oval(0, -31, 7.5, 10).at(0, 6, turn), SAND, 3.5) for turn in (-57, -19, 19, 57))))


def _can_it() -> Shield:
    return Shield("Common", stack(
        solid(oval(0, 0, 52) - oval(48, -30, 9), STEEL), outline(oval(0, 0, 39), 3.5, IRON), outline(oval(0, 0, 28), 3.5, IRON),
        detail(box(-11, -8, 11, 8, 2).at(-18, 28, 24), LIME, 3), rod("-17,4 -14,-8! 14,-8! 17,4", 4, SILVER),
        gleam("12,-43 28,-35", 4)))


def _carapavise() -> Shield:
    return Shield("Rare", stack(
        rod("34,-16 52,-26; 38,10 56,10; 32,34 48,48; 8,-56 14,-72 26,-76", 1.5, COAL).paired(), solid(oval(0, -44, 24, 18), COAL),
        solid(mirrored("0,-38 36,-30 43,12 26,50 0,62"), TEAL, (puffs("-20,-4 20,-4 -16,30 16,30", 8), LIME)),
        line("0,-38 0,62"), gleam("22,-24 32,-14", 4)))


def _vines_eye() -> Shield:
    eye = leaf(-33, 0, 66, 42, 90)
    return Shield("Epic", stack(
        each(detail(leaf(0, -36, 34, 24, 30).at(turn=turn), LIME) for turn in range(0, 360, 45)), _rimmed(ROUND, GREEN, PINE),
        each(line("-6,-49 6,-41", 3).at(turn=turn) for turn in range(0, 360, 30)),
        detail(eye, CREAM), detail(oval(0, 0, 16), HONEY, 3), flat(oval(0, 0, 4.5, 13), INK), flat(oval(7, -6, 3.5))))


def _vudezada_crest() -> Shield:
    flask = curve("-7,-28! 7,-28! 7,-8! 22,16 14,28! -14,28! -22,16 -7,-8!")
    return Shield("Legendary", stack(
        solid(star(0, -2, 60, 52, 10), HONEY), _rimmed(HEATER, GOLD, PURPLE, (box(0, -70, 60, 70), PLUM)),
        solid(flask, ICE, (box(-30, 6, 30, 40), LIME), width=4), detail(box(-10, -34, 10, -26, 3), TAN, 3),
        flat(puffs("-6,17 7,13", 3), WHITE)))


def _sigil_of_high_perch() -> Shield:
    bird = mirrored("0,-32 7,-26 7,-16! 34,-32! 30,-14! 24,-12! 24,-4! 16,-4! 8,4! 12,16! 0,12!")
    wing = solid(curve("30,-36! 68,-54! 62,-28! 54,-26! 58,-10! 48,-8! 48,8! 30,14!"), WHITE, width=5)
    return Shield("Legendary", stack(wing.paired(), _rimmed(HEATER, SILVER, BLUE, (poly("-40,60 0,14 40,60"), ICE)),
                                     detail(bird, GOLD, 3)))


def _timber_wolf() -> Shield:
    head = mirrored("0,-38! 18,-40! 42,-66! 46,-20! 56,6! 42,10! 46,26! 22,36! 0,62!")
    return Shield("Uncommon", stack(
        solid(head, WOOD, (stripes(2.5, 19, 90), LEATHER), (mirrored("0,-8! 14,14! 46,14! 0,70!"), SAND)),
        (detail(poly("26,-36 37,-50 38,-28"), BARK, 3) + detail(poly("10,0 32,-14 27,2"), GOLD, 3.5)).paired(),
        flat(mirrored("0,28 10,30 0,44"), INK)))


def _sharply_dressed() -> Shield:
    spikes = each(detail(poly("-8,-40 0,-68 8,-40").at(turn=turn), SILVER) for turn in (-135, -90, -45, 0, 45, 90, 135, 180))
    return Shield("Rare", stack(
        spikes, solid(ROUND, COAL, (poly("-26,-56 26,-56 0,42"), WHITE)), detail(poly("23,-42 34,-18 24,-14 28,-6 0,42"), SLATE, 3).paired(),
        detail(poly("-18,-36 18,-16 18,-36 -18,-16"), RED, 3.5), detail(oval(0, -26, 5), WINE, 3), flat(puffs("0,-6 0,8", 2.8), INK)))


def _celestial_sphere() -> Shield:
    ring = (oval(0, 0, 70, 22) - oval(0, -2, 58, 13)).at(turn=-22)
    return Shield("Legendary", stack(
        detail(ring, GOLD), solid(oval(0, 0, 48), NAVY, (oval(-18, 26, 44, 30), PURPLE)),
        line("-28,-12 -14,-30! 4,-18", 2, SKY), flat(star(-28, -12, 6, 3) | star(-14, -30, 7, 3) | star(4, -18, 6, 3), WHITE),
        flat(crescent(24, -18, 11) | star(12, 34, 6, 3), CREAM), detail(ring - (oval(0, 0, 50) & box(-80, -80, 80, 0).at(turn=-22)), GOLD),
        gem(-40, 30, 8, ORANGE)))


def shields() -> dict[int, Shield]:
    """Every shield, by id."""
    return {0: _farmhands_buckler(), 2: _steeltusk_barrier(), 3: _dark_star(), 4: _quill_of_the_warrior(),
            5: _waylay_bouquet(), 6: _deaths_door(), 7: _bear_arms(), 8: _can_it(), 10: _carapavise(), 11: _vines_eye(),
            12: _vudezada_crest(), 13: _sigil_of_high_perch(), 14: _timber_wolf(), 15: _sharply_dressed(),
            17: _celestial_sphere()}
