"""Outfits. The torso, collar and cape are drawn about the chest, the hips about the waist, a limb down from its joint."""

from __future__ import annotations

from dataclasses import dataclass

from headgear import bee
from paint import (BARK, BLUE, BONE, COAL, CREAM, GOLD, GREEN, HONEY, ICE, INK, IRON, LEATHER, LIME, MINT, NAVY, ORANGE, PINE,
                   PINK, PLUM, PURPLE, RED, ROSE, SAND, SILVER, SKY, SLATE, STEEL, STRAW, TAN, TEAL, WHITE, WINE, WOOD, Art,
                   detail, each, flat, gem, gleam, line, rod, solid, stack)
from shapes import Shape, box, crescent, curve, heart, leaf, mirrored, oval, poly, puffs, star, stripes, union

Patch = tuple[Shape, str]

TORSO = mirrored("0,-58 30,-54 47,-30 49,10 46,52! 0,58")
SLEEVE = box(-16, -16, 16, 42, 16)
THIGH = box(-19, -16, 19, 50, 18)
SHOE = curve("-17,-4 0,-10 17,-4 31,4 34,17! -19,17!")
OPEN_FRONT = poly("-8,-60 30,-60 26,60 -4,60")

TUNIC = curve("-47,-2! 47,-2! 56,32! 4,39 -56,32!")
TAILS = curve("-47,-2! 47,-2! 60,46! 30,48! 12,8! -8,50! -40,52 -66,44!")
RAGGED = poly("-47,-2 47,-2 58,40 40,30 28,46 12,30 -4,46 -20,30 -38,46 -44,30 -60,38")
SCALLOPS = box(-47, -2, 47, 20) | puffs("-42,22 -16,28 12,28 40,22", 17)
CAPE = curve("-34,-48! 36,-48! 56,30 58,112! -20,122 -96,108! -74,20")
TORN_CAPE = curve("-34,-48! 36,-48! 56,30 54,110! 10,96! -30,120! -46,96! -70,116! -76,90! -102,100! -74,20")


@dataclass(frozen=True)
class Armor:
    """One outfit. Both arms and both legs wear the same."""

    rarity: str
    torso: Art
    hip: Art
    collar: Art
    upper_arm: Art
    lower_arm: Art
    upper_leg: Art
    lower_leg: Art
    foot: Art
    cape: Art = Art()
    sole: Art = detail(box(-20, 13, 35, 20, 3), BARK)


def _belt(colour: str, buckle: str = GOLD) -> Art:
    strap = solid(curve("-49,-10! 4,-7 49,-10! 50,6! 4,10 -50,6!"), colour, width=5, depth=3)
    return strap + detail(box(0, -10, 22, 12, 5), buckle) + flat(box(7, -3, 15, 5, 2), INK)


def _sash(colour: str) -> Art:
    return stack(detail(leaf(26, 2, 42, 18, 168), colour), solid(box(-50, -11, 50, 9, 7), colour, width=5),
                 detail(oval(26, 0, 9), colour))


def _forearm(colour: str, cuff: str, *patches: Patch) -> Art:
    return solid(box(-14, -12, 14, 30, 13), colour, *patches) + _wristband(cuff)


def _wristband(colour: str) -> Art:
    return detail(box(-16, 16, 16, 29, 5), colour, 5)


def _boot(colour: str, cuff: str) -> Art:
    return solid(box(-17, 0, 17, 42, 9), colour) + detail(box(-21, -1, 21, 13, 6), cuff, 5)


def _greave(colour: str, knee: str) -> Art:
    return solid(box(-17, -4, 17, 42, 10), colour) + solid(mirrored("0,-12 18,-3 13,11 0,18!").at(3), knee, width=5)


def _pauldron(sleeve: str, plate: str, rim: str) -> Art:
    return solid(SLEEVE, sleeve) + solid(mirrored("0,-21 20,-11 25,17! 0,21"), plate, (box(-40, 10, 40, 40), rim))


def _scarf(colour: str) -> Art:
    return solid(curve("-42,-54! 44,-54! 42,-36 12,-22 -34,-34"), colour, width=5)


def _fur(colour: str) -> Art:
    return solid(puffs("-36,-46 -18,-38 2,-35 22,-36 38,-44", 14), colour, width=5)


def _lapels(colour: str) -> Art:
    return detail(poly("4,-52 34,-52 36,-30 26,-32 30,-20 14,-8"), colour).paired(10)


def _gorget(colour: str) -> Art:
    return solid(curve("-34,-56! 40,-56! 36,-38 10,-30 -28,-38"), colour, width=5)


def _skull() -> Art:
    return detail(oval(0, -2, 14, 12) | box(-8, 4, 8, 16, 3), BONE, 3.5) + flat(puffs("-5,-1 6,-1", 3.6), INK)


def _swashbuckler() -> Armor:
    ruffle = detail(puffs("10,-38 2,-28 18,-28 10,-16", 9), WHITE)
    return Armor("Common", solid(TORSO, NAVY, (OPEN_FRONT, CREAM), (OPEN_FRONT & stripes(7, 15), RED))
                 + flat(puffs("-16,-8 -15,10 -14,28 36,-8 36,10 35,28", 4), GOLD), solid(TAILS, NAVY) + _sash(RED), ruffle,
                 solid(oval(0, 13, 21, 29), CREAM), _forearm(CREAM, GOLD), solid(THIGH, SAND), _boot(COAL, SLATE), solid(SHOE, COAL))


def _studded_leather() -> Armor:
    studs = each(detail(oval(x, y, 3.8), SILVER, 2.5) for x in (-24, -7, 29) for y in (-10, 8, 26))
    return Armor("Common", solid(TORSO, WOOD) + studs + line("11,-26 11,44; 6,-10 16,-4; 6,4 16,10; 6,18 16,24", 3),
                 solid(TUNIC, TEAL) + each(detail(box(x, 0, x + 24, 28, 7), WOOD) for x in (-48, -22, 26)) + _belt(BARK),
                 _scarf(RED), _pauldron(TEAL, WOOD, LEATHER) + detail(oval(0, -2, 4), SILVER, 2.5), _forearm(LEATHER, TAN),
                 solid(THIGH, SAND), _boot(LEATHER, TAN), solid(SHOE, LEATHER))


def _crescent_cuirass() -> Armor:
    return Armor("Rare", solid(TORSO, SILVER, (oval(10, 4, 30), NAVY)) + flat(crescent(9, 5, 21) | star(21, -2, 7, 3), GOLD),
                 solid(TUNIC, NAVY, (box(-70, 26, 70, 50), GOLD)) + _belt(IRON), _gorget(STEEL),
                 _pauldron(NAVY, SILVER, BLUE), _forearm(STEEL, BLUE), solid(THIGH, NAVY), _greave(STEEL, SILVER), solid(SHOE, STEEL))


def _skulking_garb() -> Armor:
    knives = each(detail(poly("-4,-12 4,-12 4,4 0,14 -4,4").at(x, y, 30), SILVER, 3) for x, y in ((-8, -2), (8, 8), (24, 18)))
    wraps = (stripes(4, 11, 20), SLATE)
    return Armor("Uncommon", solid(TORSO, COAL, (box(-90, -8, 90, 8).at(4, 4, 34), LEATHER)) + knives,
                 solid(curve("-47,-2! 47,-2! 52,22! 10,48! -54,24!"), COAL) + _sash(PURPLE), _scarf(PURPLE), solid(SLEEVE, COAL),
                 _forearm(COAL, PLUM, wraps), solid(THIGH, PLUM), solid(box(-16, 0, 16, 42, 9), COAL, wraps), solid(SHOE, COAL),
                 solid(curve("-20,-50! -70,-40 -122,-6! -100,-4! -106,18! -62,-14 -20,-26!"), PURPLE))


def _crown_keeper() -> Armor:
    crown = detail(poly("-17,12 -21,-12 -9,-2 0,-17 9,-2 21,-12 17,12").at(10, 6), GOLD, 3.5)
    return Armor("Epic", solid(TORSO, STEEL, (box(-22, -70, 40, 70), GOLD), (box(-17, -70, 35, 70), BLUE)) + crown,
                 solid(TUNIC, STEEL) + solid(poly("-18,0 38,0 38,42 10,54 -18,42"), BLUE, width=5) + _belt(WINE), _gorget(GOLD),
                 _pauldron(IRON, GOLD, CREAM), _forearm(STEEL, GOLD), solid(THIGH, IRON), _greave(STEEL, GOLD), solid(SHOE, STEEL),
                 solid(CAPE, BLUE, (CAPE - CAPE.at(0, -16, sx=1.2, sy=1), GOLD)))


def _cloven_trickster() -> Armor:
    tail = rod("-30,66 -76,84 -104,58 -100,30", 6, RED) + solid(heart(0, 0, 16).at(-98, 18, 190), RED, width=5)
    diamonds = union(star(x, y, 17, 12, 2) for x in (-26, -1, 24, 49) for y in (-14, 21))
    hoof = solid(poly("-16,-6 18,-6 28,19 -20,19"), COAL) + line("10,6 13,19")
    return Armor("Epic", solid(TORSO, RED, (diamonds, COAL)), solid(RAGGED, LEATHER) + _belt(COAL),
                 detail(poly("-40,-52 44,-52 46,-24 26,-34 12,-14 -4,-34 -28,-22"), GOLD) + gem(12, -14, 6, GOLD),
                 solid(SLEEVE, RED), _wristband(GOLD), solid(oval(0, 18, 24, 32), LEATHER),
                 solid(poly("-19,-4 19,-4 18,20 22,34 8,30 0,38 -8,30 -22,34 -17,20"), LEATHER), hoof, tail, Art())


def _grave_danger() -> Armor:
    ribs = line("10,-26 10,36; -18,-14 10,-8 36,-14; -18,2 10,8 36,2; -12,18 10,23 31,18", 7, BONE)
    bone = line("0,-2 0,14", 6, BONE)
    return Armor("Epic", solid(TORSO, COAL) + ribs, solid(RAGGED, SLATE, (box(-70, 30, 70, 60), MINT)) + _belt(PLUM, MINT),
                 _gorget(SLATE), solid(SLEEVE, COAL) + _skull().at(0, 0, sx=1.4), _forearm(COAL, SLATE) + bone,
                 solid(THIGH, COAL), _greave(COAL, BONE), solid(SHOE, SLATE), solid(TORN_CAPE, PLUM))


def _law_of_the_lawless() -> Armor:
    spur = detail(star(-24, 6, 10, 5, 6), GOLD, 3)
    return Armor("Rare", solid(TORSO, BARK, (OPEN_FRONT.at(6), CREAM)) + detail(star(-16, 6, 15, 8, 6), GOLD, 3.5)
                 + flat(puffs("17,8 17,24", 3), INK),
                 solid(box(-47, -2, 47, 26, 12), BLUE) + detail(box(-50, 2, -26, 42, 8), TAN) + _belt(LEATHER, SILVER),
                 solid(poly("-38,-54 44,-54 40,-34 16,-6 -26,-34"), RED, (puffs("0,-34 16,-22 28,-36", 3), CREAM), width=5),
                 solid(SLEEVE, CREAM), _forearm(CREAM, BARK), solid(THIGH, BLUE), _boot(TAN, BARK), spur + solid(SHOE, TAN))


def _rags_to_stitches() -> Armor:
    def patch(colour: str) -> Art:
        return detail(box(-11, -10, 11, 10, 2), colour, 3) + line("-14,-3 -8,-3; 8,3 14,3; -3,-13 -3,-7; 3,7 3,13", 2.5)

    return Armor("Common", solid(TORSO, SAND, (poly("14,-60 60,-60 60,60 26,60"), STRAW)) + patch(RED).at(-12, 14, -12)
                 + line("17,-26 24,40; 12,-14 24,-16; 14,2 26,0; 16,18 28,16", 3),
                 solid(RAGGED, SAND) + patch(TEAL).at(-24, 20, 10, 0.8) + rod("-46,0 4,3 46,0; 20,3 16,26", 4, TAN),
                 _gorget(STRAW), solid(curve("0,-16 16,-4 19,40! 8,32! 0,42! -8,32! -19,40! -16,-4"), SAND) + patch(BLUE).at(0, 10, sx=0.7),
                 _wristband(BONE), solid(THIGH, BARK), solid(box(-16, 0, 16, 42, 9), BONE, (stripes(3, 11, 20), STRAW)),
                 solid(SHOE, STRAW))


def _beespoke_tunic() -> Armor:
    wings = each(solid(oval(0, -44, 23, 46).at(-30, -12, turn), ICE, width=5) + line("0,-14 0,-64", 3, SKY).at(-30, -12, turn)
                 for turn in (-112, -68))
    bow = detail(poly("-18,-10 0,-2 18,-10 18,10 0,2 -18,10").at(10, -22), COAL)
    return Armor("Rare", solid(TORSO, GOLD, (stripes(14, 30, offset=-6), COAL)),
                 detail(poly("-44,10 -76,34 -40,30"), COAL) + solid(SCALLOPS, GOLD, (box(-70, 14, 70, 27), COAL)) + _belt(HONEY)
                 + bee().at(11, 2, sx=0.9), _fur(CREAM) + bow, solid(oval(0, 13, 20, 29), GOLD, (box(-30, 8, 30, 20), COAL)),
                 _forearm(COAL, CREAM), solid(THIGH, COAL), _boot(HONEY, CREAM), solid(SHOE, HONEY), wings)


def _myrmidons_calling() -> Armor:
    strips = each(detail(poly("-10,0 10,0 11,32 0,40 -11,32").at(x, 0, -x / 4), LEATHER) + flat(oval(x * 1.12, 28, 3.5), GOLD)
                  for x in (-38, 38, -19, 19, 0))
    return Armor("Legendary", solid(TORSO, HONEY) + line("10,-22 10,34; -22,-4 -6,4 10,-3! 24,4 38,-4; -6,20 26,20", 3.5, LEATHER)
                 + gleam("24,-18 35,-14", 4), solid(TUNIC, RED) + strips + _belt(WINE), _scarf(RED) + gem(-16, -32, 9, GOLD),
                 _pauldron(RED, HONEY, GOLD), _wristband(GOLD), solid(THIGH, WINE), _greave(HONEY, GOLD),
                 solid(SHOE, LEATHER, (stripes(4, 12, 70), TAN)), solid(CAPE, RED))


def _knight_owl() -> Armor:
    owl = stack(detail(puffs("-3,-2 24,-2", 14), CREAM, 3.5), detail(puffs("-2,-2 23,-2", 7), HONEY, 2),
                flat(puffs("-2,-2 23,-2", 3.5), INK), detail(poly("5,6 16,6 10,20"), GOLD, 3),
                line("-20,24 -13,31 -6,24; 24,24 31,31 38,24", 3))
    wings = each(solid(leaf(-22, -40, length, 36, turn), colour) for length, turn, colour in
                 ((130, 186, BARK), (150, 200, LEATHER), (136, 214, TAN), (110, 228, CREAM)))
    return Armor("Legendary", solid(TORSO, IRON) + owl, solid(SCALLOPS, LEATHER, (box(-70, 30, 70, 60), CREAM)) + _belt(NAVY),
                 _fur(TAN), solid(SLEEVE, SLATE) + each(detail(leaf(0, -18, 48, 22, turn), TAN) for turn in (152, 208, 180)),
                 _forearm(IRON, GOLD), solid(THIGH, SLATE), _greave(IRON, STEEL), solid(SHOE, GOLD) + line("14,6 17,15; 24,6 26,15", 3),
                 wings)


def _gritty_in_pink() -> Armor:
    spikes = detail(union(poly("-7,-14 0,-36 7,-14").at(turn=turn) for turn in (-62, 0, 62)), SILVER)
    return Armor("Rare", solid(TORSO, ROSE, (OPEN_FRONT, COAL)) + detail(heart(11, 14, 13), PINK, 3),
                 solid(SCALLOPS.at(0, 2, sx=1.12, sy=1), PINK) + _belt(COAL, SILVER) + flat(puffs("-38,0 -24,1 -10,2 36,0", 3), SILVER),
                 _lapels(PINK), spikes + _pauldron(ROSE, PINK, COAL), _wristband(COAL) + flat(puffs("-8,22 0,22 8,22", 2.5), SILVER),
                 solid(THIGH, COAL), _boot(ROSE, PINK), solid(SHOE, ROSE, (oval(32, 12, 14), WHITE)))


def _expeditioners_coat() -> Armor:
    pack = stack(solid(box(-92, -34, -20, 48, 18), LEATHER), detail(box(-98, 4, -70, 36, 7), TAN),
                 solid(oval(-74, -40, 22), GREEN), line("-74,-40 -67,-44 -74,-52 -85,-42 -76,-29", 3))
    return Armor("Uncommon", solid(TORSO, ORANGE, (box(3, -60, 19, 60), CREAM), (box(-34, -60, -23, 60), BARK))
                 + line("2,-8 20,-8; 2,8 20,8; 2,24 20,24", 5, BARK) + gem(35, 12, 8, ICE),
                 solid(TAILS, ORANGE, (box(-80, 38, 80, 60), CREAM)) + _belt(BARK), _fur(CREAM), solid(SLEEVE, ORANGE),
                 _forearm(ORANGE, CREAM), solid(THIGH, PINE), _boot(BARK, CREAM), solid(SHOE, BARK), pack)


def _savvy_sellsword() -> Armor:
    purse = detail(curve("-8,0! 8,0! 15,20 0,29 -15,20"), TAN) + detail(oval(0, 17, 6), GOLD, 2.5)
    quilting = [(stripes(2.5, 17, turn), PINE) for turn in (45, -45)]
    return Armor("Uncommon", solid(TORSO, GREEN, *quilting, (box(-90, -8, 90, 8).at(10, 4, -42), BARK))
                 + each(detail(oval(x, y, 6), GOLD, 3) for x, y in ((-6, 18), (10, 4), (26, -10))),
                 solid(TUNIC, GREEN, *quilting) + _belt(BARK) + purse.at(36, 4), _gorget(IRON), _pauldron(CREAM, STEEL, IRON),
                 _forearm(LEATHER, STEEL), solid(THIGH, WINE, (stripes(6, 13, 90), GOLD)), _greave(BARK, STEEL), solid(SHOE, BARK))


def _king_of_thieves() -> Armor:
    key = rod("10,8 10,30; 10,28 18,28; 10,20 16,20", 2, GOLD) + detail(oval(10, 2, 9) - oval(10, 2, 3), GOLD, 3)
    return Armor("Legendary", solid(TORSO, WINE, (OPEN_FRONT.at(-3, sx=1.3), GOLD), (OPEN_FRONT, COAL))
                 + line("-14,-28 10,-8 34,-28", 4, GOLD) + key,
                 solid(TAILS, WINE, (box(-80, 40, 80, 60), GOLD)) + _belt(COAL) + gem(11, 1, 9, LIME) + gem(-28, 0, 6, SKY),
                 _fur(WHITE) + flat(union(star(x, y, 5, 2.5, 2) for x, y in ((-20, -34), (2, -31), (24, -33))), INK),
                 _pauldron(WINE, COAL, GOLD), _forearm(COAL, GOLD), solid(THIGH, COAL), _boot(COAL, GOLD),
                 solid(curve("-17,-4 0,-10 17,-2 30,2 42,-8! 38,10 30,17! -19,17!"), COAL),
                 solid(CAPE, PURPLE, (CAPE - CAPE.at(0, -18, sx=1.2, sy=1), WHITE)))


def armor() -> dict[int, Armor]:
    """Every outfit, by id."""
    return {0: _swashbuckler(), 1: _studded_leather(), 2: _crescent_cuirass(), 3: _skulking_garb(), 4: _crown_keeper(),
            5: _cloven_trickster(), 6: _grave_danger(), 7: _law_of_the_lawless(), 8: _rags_to_stitches(),
            10: _beespoke_tunic(), 11: _myrmidons_calling(), 12: _knight_owl(), 13: _gritty_in_pink(),
            14: _expeditioners_coat(), 15: _savvy_sellsword(), 16: _king_of_thieves()}
