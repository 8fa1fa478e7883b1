"""Turns shapes into SVG in the house style: a flat fill, one shade tone and a dark-brown outline."""

from __future__ import annotations

from dataclasses import dataclass
from typing import Iterable

from shapes import Point, Ring, Shape, oval, trail, transform

INK = "#3b2a22"
WHITE = "#ffffff"
CREAM, BONE, SAND, STRAW = "#fbf1d8", "#efe3c2", "#dcc08a", "#c9a862"
TAN, WOOD, LEATHER, BARK = "#cf9558", "#b07840", "#96592f", "#6b452c"
SILVER, STEEL, IRON, SLATE, COAL = "#e8eff4", "#bccad6", "#8795a6", "#5b6078", "#45405a"
GOLD, HONEY, ORANGE, RED, WINE = "#f9cb45", "#f2a52b", "#f07c32", "#dc4a3d", "#9c2f44"
PINK, ROSE, LILAC, PURPLE, PLUM = "#ffa9c6", "#ee6a9c", "#bb9cf0", "#7f56bd", "#583d80"
ICE, SKY, BLUE, NAVY, TEAL = "#d3f3ff", "#7fd0f2", "#4585d6", "#35488a", "#2fa69a"
MINT, LIME, GREEN, PINE = "#9df2cf", "#b2dc58", "#62ad4a", "#38744a"

OUTLINE = 6
FINE = 4
SHADE = 'fill="#3a1840" fill-opacity=".2"'


@dataclass(frozen=True)
class Art:
    """SVG elements, back to front, and the points they reach. `+` draws one over another."""

    svg: str = ""
    points: tuple[Point, ...] = ()

    def __add__(self, other: Art) -> Art:
        return Art(self.svg + other.svg, self.points + other.points)

    def at(self, x: float = 0, y: float = 0, turn: float = 0, sx: float = 1, sy: float | None = None) -> Art:
        """A scaled, turned and moved copy, as `Shape.at`."""
        if not self.svg:
            return self
        sy = abs(sx) if sy is None else sy
        steps = f"translate({_number(x)} {_number(y)})" + (f" rotate({turn:g})" if turn else "")
        steps += f" scale({sx:g} {sy:g})" if (sx, sy) != (1, 1) else ""
        return Art(f'<g transform="{steps}">\n{self.svg}</g>\n', tuple(transform(p, x, y, turn, sx, sy) for p in self.points))

    def paired(self, x: float = 0) -> Art:
        """This and its mirror image, either side of x."""
        return self.at(x, sx=-1) + self.at(x)


def _number(value: float) -> str:
    return f"{round(value, 1) + 0:g}"


def _path(rings: list[Ring], style: str, close: str = "z") -> Art:
    if not rings:
        return Art()
    data = ""
    for ring in rings:
        points = [(round(x, 1), round(y, 1)) for x, y in ring]
        steps = " ".join(f"{_number(x - px)} {_number(y - py)}" for (px, py), (x, y) in zip(points, points[1:]))
        data += f"M{_number(points[0][0])} {_number(points[0][1])}l{steps}{close}".replace(" -", "-")
    return Art(f'<path d="{data}" {style}/>\n', tuple(point for ring in rings for point in ring))


def _stroke(colour: str, width: float) -> str:
    return f'stroke="{colour}" stroke-width="{width:g}" stroke-linejoin="round"'


def stack(*layers: Art) -> Art:
    """Draws the layers back to front."""
    return sum(layers, Art())


def each(layers: Iterable[Art]) -> Art:
    """`stack` for a generator."""
    return stack(*layers)


def flat(shape: Shape, colour: str = WHITE, opacity: float = 1) -> Art:
    """A fill with no outline."""
    return _path(shape.rings, f'fill="{colour}"' + (f' fill-opacity="{opacity:g}"' if opacity < 1 else ""))


def outline(shape: Shape, width: float = OUTLINE, colour: str = INK) -> Art:
    """An outline with no fill."""
    return _path(shape.rings, f'fill="none" {_stroke(colour, width)}')


def shadow(shape: Shape, depth: float | None = None) -> Shape:
    """The rim of a shape that faces away from the light, which comes from the upper right."""
    if depth is None:
        xs, ys = zip(*(point for ring in shape.rings for point in ring))
        depth = min(13.0, 3 + 0.11 * min(max(xs) - min(xs), max(ys) - min(ys)))
    return shape - shape.at(depth, -depth * 0.8)


def solid(shape: Shape, colour: str, *patches: tuple[Shape, str], width: float = OUTLINE, depth: float | None = None) -> Art:
    """A shaded, outlined piece. Each patch colours the part of it that another shape covers."""
    return stack(flat(shape, colour), each(flat(shape & patch, tone) for patch, tone in patches),
                 _path(shadow(shape, depth).rings, SHADE), outline(shape, width))


def detail(shape: Shape, colour: str, width: float = FINE) -> Art:
    """A small piece: a fill and a fine outline."""
    return _path(shape.rings, f'fill="{colour}" {_stroke(INK, width)}')


def line(text: str, width: float = FINE, colour: str = INK) -> Art:
    """Open curves, separated by ";"."""
    return _path([trail(part) for part in text.split(";")], f'fill="none" {_stroke(colour, width)} stroke-linecap="round"', "")


def rod(text: str, width: float, colour: str) -> Art:
    """A thick outlined line: a shaft, a cord, a stem."""
    return line(text, width + 10, INK) + line(text, width, colour)


def gem(x: float, y: float, radius: float, colour: str) -> Art:
    """A round stone with a glint."""
    return detail(oval(x, y, radius), colour) + flat(oval(x + radius * 0.25, y - radius * 0.3, radius * 0.3), WHITE, 0.85)


def gleam(text: str, width: float = 6) -> Art:
    """A streak of light on metal or glass."""
    return _path([trail(text)], f'fill="none" {_stroke(WHITE, width)} stroke-linecap="round" stroke-opacity=".65"', "")


def bounds(art: Art, margin: float) -> tuple[float, float, float, float]:
    """The left, top, width and height of the art with a margin around it."""
    xs, ys = zip(*art.points)
    return min(xs) - margin, min(ys) - margin, max(xs) - min(xs) + 2 * margin, max(ys) - min(ys) + 2 * margin


def document(art: Art, view: tuple[float, float, float, float]) -> str:
    """An SVG file that shows the given part of the plane."""
    left, top, width, height = (round(value) for value in view)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{width}" height="{height}" '
            f'viewBox="{left} {top} {width} {height}">\n{art.svg}</svg>\n')


def icon(art: Art, margin: float = 14, size: int = 256) -> str:
    """A square SVG file that the art fills."""
    left, top, width, height = bounds(art, margin)
    scale = round(size / max(width, height), 3)
    fitted = art.at(size / 2 - (left + width / 2) * scale, size / 2 - (top + height / 2) * scale, sx=scale)
    return document(fitted, (0, 0, size, size))
