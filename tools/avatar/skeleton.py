"""The figure's joints and its slots. L is the near side, on the left of the screen, with the shield; R holds the weapon."""

from __future__ import annotations

from paint import Art
from shapes import Point, transform

UPPER_ARM, LOWER_ARM = 36, 40
UPPER_LEG, LOWER_LEG = 38, 34
# Degrees forward of hanging straight down, at rest.
ARM_ANGLE = {"L": -24, "R": 36}
# Degrees clockwise from upright, at rest.
WEAPON_ANGLE = 28

HEAD = (4, -298)
CHEST = (0, -162)
WAIST = (0, -112)
SHOULDER = {"L": (-42, -188), "R": (40, -188)}
ELBOW = {side: transform((0, UPPER_ARM), *SHOULDER[side], -ARM_ANGLE[side]) for side in "LR"}
HAND = {side: transform((0, LOWER_ARM), *ELBOW[side], -ARM_ANGLE[side]) for side in "LR"}
HIP = {"L": (-24, -94), "R": (22, -94)}
KNEE = {side: (x, y + UPPER_LEG) for side, (x, y) in HIP.items()}
ANKLE = {side: (x, y + LOWER_LEG) for side, (x, y) in KNEE.items()}


def _on_head(x: float, y: float) -> Point:
    return HEAD[0] + x, HEAD[1] + y


# Name: parent and pivot.
BONES: dict[str, tuple[str | None, Point]] = {
    "root": (None, (0, 0)),
    "shadow": ("root", (0, 0)),
    "hip": ("root", WAIST),
    "skirt": ("hip", WAIST),
    "torso": ("hip", WAIST),
    "cape": ("torso", (0, -204)),
    "head": ("torso", _on_head(0, 84)),
    "hair": ("head", _on_head(0, -20)),
    "eyes": ("head", _on_head(22, 20)),
    "eyebrows": ("head", _on_head(22, -16)),
    "mouth": ("head", _on_head(23, 57)),
}
for _side in "LR":
    BONES |= {
        f"upper-arm-{_side}": ("torso", SHOULDER[_side]),
        f"lower-arm-{_side}": (f"upper-arm-{_side}", ELBOW[_side]),
        f"hand-{_side}": (f"lower-arm-{_side}", HAND[_side]),
        f"upper-leg-{_side}": ("hip", HIP[_side]),
        f"lower-leg-{_side}": (f"upper-leg-{_side}", KNEE[_side]),
        f"foot-{_side}": (f"lower-leg-{_side}", ANKLE[_side]),
    }

# Where the origin of a part drawn for a bone lies, and how far it is turned. Other bones' parts are drawn about the head.
_FRAMES: dict[str, tuple[float, ...]] = {"shadow": (0, 0), "skirt": WAIST, "torso": CHEST, "cape": CHEST,
                                         "hand-L": HAND["L"], "hand-R": (*HAND["R"], WEAPON_ANGLE)}
for _side in "LR":
    _FRAMES |= {f"upper-arm-{_side}": (*SHOULDER[_side], -ARM_ANGLE[_side]),
                f"lower-arm-{_side}": (*ELBOW[_side], -ARM_ANGLE[_side]),
                f"upper-leg-{_side}": HIP[_side], f"lower-leg-{_side}": KNEE[_side], f"foot-{_side}": ANKLE[_side]}


def _tinted(name: str, bone: str) -> dict[str, str]:
    """A recoloured part is a white fill, a white shade and an outline that keeps its own colour."""
    return {f"{name}-{layer}": bone for layer in ("colour", "shader", "line")}


def _foot(side: str) -> dict[str, str]:
    return {f"foot-{side}": f"foot-{side}", f"lower-foot-{side}": f"foot-{side}"}


def _arm(side: str) -> dict[str, str]:
    lower, upper = f"lower-arm-{side}", f"upper-arm-{side}"
    return {f"forearm-{side}-colour": lower, lower: lower, upper: upper}


# Slot: bone, back to front.
SLOTS: dict[str, str] = {
    "shadow": "shadow", "cape": "cape",
    **_tinted("hair-back", "hair"), **_tinted("hair-back-upper", "head"), "headgear-back": "head",
    **_arm("R"), "weapon-handle": "hand-R", "weapon-head": "hand-R", **_tinted("hand-R", "hand-R"),
    "upper-leg-R": "upper-leg-R", "lower-leg-R": "lower-leg-R", **_foot("R"),
    "upper-leg-L": "upper-leg-L", "lower-leg-L": "lower-leg-L",
    "torso": "torso", "hip": "skirt", **_foot("L"), "torso-neck-accessory": "torso",
    "ear-R-colour": "head", "ear-R-shader": "head",
    "face-colour": "head", "face-shader": "head", "hair-shadow": "head", "cheeks": "head",
    "face-markings": "head", "face-line": "head", "ear-L-colour": "head", "ear-L-shader": "head",
    # The shut eyes lie hidden under the open ones, which an animation makes transparent.
    "eyes-shut": "eyes", "eyes": "eyes", "eyebrows-shader": "eyebrows", "eyebrows-colour": "eyebrows",
    **{f"mouth-{part}": "mouth" for part in ("bottom-lip-colour", "bottom-lip-shader", "top-lip-colour", "top-lip-shader",
                                             "open", "detail")},
    **_tinted("facial-hair", "head"), "nose": "head",
    # The outlines of the top and the middle lie under both fills, so that the two read as one head of hair.
    **{f"hair-{part}": "head" for part in ("top-line", "middle-line", "top-colour", "top-shader", "middle-colour",
                                           "middle-shader")},
    "headgear": "head",
    **_arm("L"), **_tinted("hand-L", "hand-L"), "shield": "hand-L",
}

# What a skin shows: slot to art, each drawn about its bone's own origin.
Skin = dict[str, Art]


def in_place(slot: str, art: Art) -> Art:
    """Moves a slot's art to where it lies in the rest pose."""
    return art.at(*_FRAMES.get(SLOTS[slot], HEAD))
