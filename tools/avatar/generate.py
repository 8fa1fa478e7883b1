#!/usr/bin/python3
"""Writes the avatar's rig, sheets, icons and catalogue. Run it after changing any module here, and commit what it writes."""

from __future__ import annotations

import json
import re
import shutil
from pathlib import Path

import body
from animations import animations
from armor import armor
from headgear import HIDE_FLAGS, headgear
from paint import (CREAM, GOLD, HONEY, INK, IRON, LILAC, PURPLE, RED, TAN, Art, bounds, detail, document, flat, gleam, icon, line,
                   outline, shadow, solid, stack)
from shapes import box, leaf, oval, star
from shields import shields
from skeleton import BONES, SLOTS, Skin, in_place
from weapons import tools, weapons

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FOLDERS = ("rigs/avatar", "art/avatar", "art/gear", "data/avatar")
NONE = 999
# The customizer's icons and its mannequin all show this part of the head's plane, so that they line up.
PORTRAIT = (-170, -170, 340, 340)
STARTING_GEAR = {"headgear-999", "armor-1", "weapon-0", "offhand-0"}


def to_json(value: object) -> str:
    """Indented JSON with every list of numbers or keys on one line."""
    text = json.dumps(value, indent=2)
    return re.sub(r"\[[^{}:]*\]", lambda match: json.dumps(json.loads(match[0])), text) + "\n"


class Output:
    """Collects the sheets, skins, pictures and definitions."""

    def __init__(self) -> None:
        self.files: dict[str, str] = {}
        self.sheets: dict[str, Art] = {}
        self.skins: dict[str, dict[str, str]] = {"default": {}}
        self.definitions: dict[str, dict[str, dict]] = {}

    def skin(self, name: str, sheet: str, parts: Skin) -> None:
        """Adds a skin, and its parts to a sheet."""
        self.skins[name] = {}
        for slot, art in parts.items():
            if not art.svg:
                continue
            art, group = in_place(slot, art), f"{slot}-{name.split('/')[-1]}" if sheet == "avatar" else f"{slot}-part"
            self.sheets[sheet] = self.sheets.get(sheet, Art()) + Art(f'<g id="{group}">\n{art.svg}</g>\n', art.points)
            self.skins[name][slot] = f"{sheet}.svg#{group}"

    def tinted_skins(self, stem: str, sheet: str, parts: Skin) -> None:
        """Adds the "-colour" and "-shader" skins of a recoloured part. Its outline goes with the first."""
        shades = {slot: art for slot, art in parts.items() if slot.endswith("-shader")}
        self.skin(f"{stem}-colour", sheet, {slot: art for slot, art in parts.items() if slot not in shades})
        self.skin(f"{stem}-shader", sheet, shades)

    def picture(self, name: str, svg: str) -> str:
        """Adds a picture and returns its name."""
        self.files[f"art/{name}.svg"] = svg
        return name

    def portrait(self, name: str, colour: Art, shade: Art | None = None) -> dict[str, str]:
        """Adds an option's icons and returns the fields that name them."""
        fields = {"icon": self.picture(f"avatar/{name}-colour", document(colour, PORTRAIT))}
        if shade:
            fields["iconShader"] = self.picture(f"avatar/{name}-shader", document(shade, PORTRAIT))
        return fields

    def define(self, file: str, name: str, kind: str, **fields: object) -> None:
        """Adds a definition to a file."""
        self.definitions.setdefault(file, {})[name] = {"type": kind, **fields}

    def option(self, stem: str, kind: str, number: int, **fields: object) -> None:
        """Defines a choice of appearance."""
        self.define("appearance", f"{stem}-{number}", kind, **{"id": number, "enabled": True, **fields})

    def gear(self, stem: str, kind: str, number: int, rarity: str, picture: Art, **fields: object) -> None:
        """Defines a piece of gear, with its icon."""
        name = f"{stem}-{number}"
        self.define("gear", name, kind, id=number, icon=self.picture(f"gear/{stem}/{number}", icon(picture)), rarity=rarity,
                    enabled=True, alwaysAvailable=name in STARTING_GEAR, **fields)

    def named(self, kind: str) -> list[str]:
        """The names of all definitions of a type."""
        return [name for file in self.definitions.values() for name, fields in file.items() if fields["type"] == kind]

    def write(self) -> None:
        """Replaces the generated folders."""
        bones = [{"name": name, **({"parent": parent} if parent else {}), "pivot": [round(value, 1) for value in pivot]}
                 for name, (parent, pivot) in BONES.items()]
        slots = [{"name": name, "bone": bone} for name, bone in SLOTS.items()]
        rig = {"sheet": "avatar.svg", "bones": bones, "slots": slots, "skins": self.skins, "animations": animations()}
        files = self.files | {"rigs/avatar/avatar.json": to_json(rig)}
        files |= {f"rigs/avatar/{name}.svg": document(art, bounds(art, 12)) for name, art in self.sheets.items()}
        files |= {f"data/avatar/{name}.json": to_json(file) for name, file in self.definitions.items()}
        for folder in FOLDERS:
            shutil.rmtree(ASSETS / folder, ignore_errors=True)
        for name, text in files.items():
            (ASSETS / name).parent.mkdir(parents=True, exist_ok=True)
            (ASSETS / name).write_text(text, encoding="utf-8")


def add_face(out: Output) -> None:
    """The body, the face and its features."""
    out.portrait("mannequin", *body.mannequin())
    out.skin("body/body-0", "avatar", body.body())
    out.option("epidermis", "EpidermisOption", 0, skinPaths=["body/body-0"])
    out.skin("face/face-0", "avatar", body.face())
    out.option("face", "FaceOption", 0, skinPaths=["face/face-0"])
    for n, art in enumerate(body.eyes()):
        out.skin(f"eyes/eyes-{n}", "avatar", {"eyes": art, "eyes-shut": body.shut_eyes(n)})
        out.option("eyes", "EyesOption", n, **out.portrait(f"eyes-{n}", art))
    for n, skin in enumerate(body.eyebrows()):
        name = f"eyebrows/eyebrows-{n}"
        out.skin(name, "avatar", skin)
        out.option("eyebrows", "EyebrowsOption", n, skinPaths=[name],
                   **out.portrait(f"eyebrows-{n}", skin["eyebrows-colour"], skin["eyebrows-shader"]))
    out.option("face-detail", "FaceDetailOption", NONE)
    for n, art in enumerate(body.face_markings()):
        out.skin(f"face-markings/face-marking-{n}", "avatar", {"face-markings": art})
        out.option("face-detail", "FaceDetailOption", n, **out.portrait(f"face-detail-{n}", art))


def add_mouths(out: Output) -> None:
    """The mouths and the two lines between their lips."""
    for kind, art in body.MOUTH_LINES.items():
        out.skin(f"mouth/mouth-open/mouth-{kind.lower()}", "avatar", {"mouth-open": art.at(*body.MOUTH_AT)})
    for n, mouth in enumerate(body.mouths()):
        shades = {"top": mouth.top, "bottom": mouth.bottom - mouth.bottom.at(0, -2.5)}
        for lip, shape in (("top", mouth.top), ("bottom", mouth.bottom)):
            for layer, region in (("colour", shape), ("shader", shades[lip])):
                slot = f"mouth-{lip}-lip-{layer}"
                parts = {slot: flat(region)} | ({"mouth-detail": mouth.over} if slot == "mouth-top-lip-colour" else {})
                out.skin(f"mouth/mouth-{lip}-lip/{slot}-{n}", "avatar", {key: art.at(*body.MOUTH_AT) for key, art in parts.items()})
        colour = flat(mouth.top) + flat(mouth.bottom) + body.MOUTH_LINES[mouth.kind] + mouth.over
        out.option("mouth", "MouthOption", n, mouthType=mouth.kind,
                   **out.portrait(f"mouth-{n}", colour.at(*body.MOUTH_AT), flat(shades["bottom"]).at(*body.MOUTH_AT)))


def add_hair(out: Output) -> None:
    """Hairstyles and beards."""
    for n, style in enumerate(body.hairstyles()):
        sheet, skins = f"hairstyle-{n}", body.hair_skins(style)
        out.skin(f"hairstyles/{sheet}/hair-shadow-{n}", sheet, skins.pop("shadow"))
        for part, skin in skins.items():
            out.tinted_skins(f"hairstyles/{sheet}/{sheet}-{part}", sheet, skin)
        out.option("hair", "HairOption", n, randomizeWithFacialHair=style.suits_beard,
                   **out.portrait(f"hair-{n}", *body.hair_icon(style)))
    out.option("facial-hair", "FacialHairOption", NONE)
    for n, (shape, tucked) in enumerate(body.beards()):
        name = f"facial-hair-{n}"
        skin = body.tinted("facial-hair", shape, depth=6) | {"facial-hair-line": outline(shape, 4.5)}
        out.tinted_skins(f"facial-hair/{name}/{name}", name, skin)
        out.option("facial-hair", "FacialHairOption", n, **out.portrait(name, outline(shape, 8) + flat(shape), flat(shadow(shape, 5))),
                   **({} if tucked is None else {"tuckedInBeard": f"facial-hair-{tucked}"}))


def add_headgear(out: Output) -> None:
    """Headgear, shown on a wooden head."""
    def flags(hidden: tuple[str, ...]) -> dict[str, bool]:
        return {flag: flag in hidden for flag in HIDE_FLAGS}

    blank = solid(body.HEAD, "#ead5ae")
    stand = blank + flat(oval(-16, 16, 8, 12) | oval(59, 16, 7, 12), INK) + body.MOUTH_LINES["Smile"].at(*body.MOUTH_AT)
    crossed = outline(oval(0, 0, 46), 12, IRON) + line("-32,32 32,-32", 12, IRON)
    out.gear("headgear", "HeadgearOption", NONE, "Common", blank + crossed, **flags(()), beardVisibility="Full")
    for n, piece in headgear().items():
        out.skin(f"head/headgear/headgear-{n}", f"headgear-{n}", {"headgear": piece.front, "headgear-back": piece.back})
        out.gear("headgear", "HeadgearOption", n, piece.rarity, piece.back + stand + piece.front, **flags(piece.hides),
                 beardVisibility=piece.beard)


def add_armor(out: Output) -> None:
    """Outfits, shown whole."""
    for n, piece in armor().items():
        parts = {"cape": piece.cape, "torso": piece.torso, "hip": piece.hip, "torso-neck-accessory": piece.collar}
        for side in "LR":
            parts |= {f"upper-arm-{side}": piece.upper_arm, f"lower-arm-{side}": piece.lower_arm,
                      f"upper-leg-{side}": piece.upper_leg, f"lower-leg-{side}": piece.lower_leg,
                      f"foot-{side}": piece.foot, f"lower-foot-{side}": piece.sole}
        for slot, art in parts.items():
            if slot != "cape" or art.svg:
                folder = f"torso/{slot}" if slot == "torso-neck-accessory" else slot
                out.skin(f"{folder}/{slot}-{n}", f"armor-{n}", {slot: art})
        parts |= {f"forearm-{side}-colour": detail(box(-11, -10, 11, 28, 10), "#ead5ae", 6) for side in "LR"}
        picture = stack(*(in_place(slot, parts[slot]) for slot in SLOTS if slot in parts))
        out.gear("armor", "ArmorOption", n, piece.rarity, picture, skinPaths=[f"cape/cape-{n}"] if piece.cape.svg else [])


def add_held(out: Output) -> None:
    """Weapons, shields and the gathering tools."""
    for n, piece in weapons().items():
        for slot, art in (("weapon-handle", piece.handle), ("weapon-head", piece.head)):
            out.skin(f"weapons/{slot}/{slot}-{n}", f"weapon-{n}", {slot: art})
        out.gear("weapon", "WeaponOption", n, piece.rarity, (piece.handle + piece.head).at(turn=40))
    for n, shield in shields().items():
        out.skin(f"shields/shield-{n}", f"shield-{n}", {"shield": shield.art})
        out.gear("offhand", "OffhandOption", n, shield.rarity, shield.art)
    for n, (name, tool) in enumerate(tools().items()):
        out.skin(f"tools/{name}", f"tool-{name}", {"weapon-handle": tool.handle, "weapon-head": tool.head})
        out.define("tools", f"tool-{name}", "BaseSkinOption", id=n, enabled=True, skinPaths=[f"tools/{name}"],
                   icon=out.picture(f"gear/tool/{name}", icon((tool.handle + tool.head).at(turn=30))))


def add_resources(out: Output) -> None:
    """Gold and ludos, with the amounts at which they become Uncommon, Rare, Epic and Legendary."""
    coin = solid(oval(0, 0, 52), GOLD) + outline(oval(0, 0, 38), 4, HONEY) + flat(leaf(-12, 22, 52, 30, 28), HONEY)
    ludo = solid(star(0, 0, 56, 56, 3), PURPLE) + flat(star(0, 0, 41, 41, 3), LILAC) + detail(star(0, 2, 30, 14), CREAM)
    for n, (name, art, amounts) in enumerate((("gold", coin + gleam("18,-41 36,-26", 4), (250, 500, 1000, 2500)),
                                              ("ludos", ludo, (25, 100, 250, 500)))):
        steps = [{"rarity": rarity, "quantityRequirement": amount}
                 for rarity, amount in zip(("Uncommon", "Rare", "Epic", "Legendary"), amounts)]
        out.define("resources", f"resource-{name}", "ResourceData", id=n, icon=out.picture(f"gear/resource/{name}", icon(art, 8)),
                   rarity="Common", rarityRequirements=steps)


def add_catalogue(out: Output) -> None:
    """The one definition that lists all the others."""
    def colour(n: int, base: str, shade: str) -> dict:
        return {"id": n, "primaryColor": base, "shaderColor": shade, "mannequinColor": base, "mannequinShader": shade}

    lists = {"hairOptions": "HairOption", "facialHairOptions": "FacialHairOption", "eyebrowOptions": "EyebrowsOption",
             "eyeOptions": "EyesOption", "faceOptions": "FaceOption", "faceDetailOptions": "FaceDetailOption",
             "mouthOptions": "MouthOption", "headgear": "HeadgearOption", "armor": "ArmorOption", "weapons": "WeaponOption",
             "offhands": "OffhandOption", "resources": "ResourceData"}
    tints = {"epidermis": ("face-", "ear-", "hand-", "forearm-"), "mouth": ("mouth-",), "hair": ("hair-",),
             "eyebrow": ("eyebrows-",), "facialHair": ("facial-hair-",)}
    slots = {f"{group}{field}Slots": [slot for slot in SLOTS if slot.startswith(prefixes) and slot.endswith(layer)]
             for group, prefixes in tints.items() for field, layer in (("Color", "-colour"), ("Shade", "-shader"))}
    slots["epidermisShadeSlots"] += ["nose", "hair-shadow"]
    skins_light_to_dark = sorted(enumerate(body.SKIN_COLOURS), key=lambda skin: -sum(bytes.fromhex(skin[1][0][1:])))
    parcel = stack(solid(box(-44, -26, 44, 46, 8), TAN, (box(-9, -50, 9, 50), RED)),
                   solid(leaf(0, -36, 40, 26, 58), RED, width=5).paired(),
                   solid(box(-50, -36, 50, -12, 6), TAN, (box(-9, -50, 9, 50), RED)))
    out.define(
        "catalogue", "avatar-assets", "AvatarAssets", defaultItemSprite=out.picture("gear/default", icon(parcel)),
        epidermisOption="epidermis-0", **{field: out.named(kind) for field, kind in lists.items()},
        epidermisColors=[colour(n, base, shade) | {"faceDetailColor": marking, "defaultMouthColorId": lips}
                         for n, (base, shade, marking, lips) in skins_light_to_dark],
        hairColors=[colour(n, *pair) for n, pair in enumerate(body.HAIR_COLOURS)],
        mouthColors=[colour(n, *pair) for n, pair in enumerate(body.LIP_COLOURS)], **slots)


def main() -> None:
    """Draws everything and writes it."""
    out = Output()
    for add in (add_face, add_mouths, add_hair, add_headgear, add_armor, add_held, add_resources, add_catalogue):
        add(out)
    out.write()


if __name__ == "__main__":
    main()
