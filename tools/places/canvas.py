"""A small SVG Tiny writer, with the colour and curve helpers that the painters share."""

import math
import random
from collections.abc import Callable, Iterator, Sequence
from contextlib import contextmanager

INK = "#3b2a22"
WHITE = "#ffffff"
Point = tuple[float, float]
Painter = Callable[..., None]


def mix(first: str, second: str, share: float) -> str:
    """The colour that lies `share` of the way from the first to the second."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def shade(colour: str, share: float = 0.26) -> str:
    """The colour in a cool shadow."""
    return mix(colour, "#1c2347", share)


def light(colour: str, share: float = 0.3) -> str:
    """The colour in warm light."""
    return mix(colour, "#fff8cf", share)


def sunlit(colour: str, gain: float = 0.2) -> str:
    """The colour made brighter without turning grey."""
    return "#" + "".join(f"{min(255, round(int(colour[i:i + 2], 16) * (1 + gain * warmth) + gain * 50)):02x}"
                         for i, warmth in ((1, 1.3), (3, 0.8), (5, 0.4)))


def polygon(points: Sequence[Point]) -> str:
    """A closed path of straight edges."""
    return "M" + "L".join(f"{x:.0f} {y:.0f}" for x, y in points) + "Z"


def curve(points: Sequence[Point], closed: bool = False) -> str:
    """A smooth path through the points."""
    count = len(points)

    def at(index: int) -> Point:
        return points[index % count] if closed else points[max(0, min(count - 1, index))]

    path = f"M{points[0][0]:.0f} {points[0][1]:.0f}"
    for i in range(count if closed else count - 1):
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = at(i - 1), at(i), at(i + 1), at(i + 2)
        path += (f"C{bx + (cx - ax) / 6:.0f} {by + (cy - ay) / 6:.0f} {cx - (dx - bx) / 6:.0f} "
                 f"{cy - (dy - by) / 6:.0f} {cx:.0f} {cy:.0f}")
    return path + ("Z" if closed else "")


def ring(rng: random.Random, x: float, y: float, rx: float, ry: float, count: int, rough: float) -> list[Point]:
    """Points clockwise around an ellipse, each a little out of place."""
    points = []
    for i in range(count):
        angle = (i + rng.uniform(-0.22, 0.22)) * math.tau / count
        reach = 1 + rng.uniform(-rough, rough)
        points.append((x + math.cos(angle) * rx * reach, y + math.sin(angle) * ry * reach))
    return points


def scallop(rng: random.Random, x: float, y: float, rx: float, ry: float, count: int = 11) -> str:
    """An ellipse with a billowing edge: foliage, cloud or smoke."""
    points = ring(rng, x, y, rx, ry, count, 0.07)
    path = f"M{points[-1][0]:.0f} {points[-1][1]:.0f}"
    for i, point in enumerate(points):
        radius = math.dist(points[i - 1], point) * 0.6
        path += f"A{radius:.0f} {radius:.0f} 0 0 1 {point[0]:.0f} {point[1]:.0f}"
    return path + "Z"


def star_path(x: float, y: float, outer: float, inner: float, tips: int = 5) -> str:
    """A star with one tip upward."""
    return polygon([(x + math.sin(i * math.pi / tips) * r, y - math.cos(i * math.pi / tips) * r)
                    for i, r in enumerate([outer, inner] * tips)])


class Canvas:
    """One picture. With `wraps`, what is put near one side comes back in at the other, so that the picture tiles."""

    def __init__(self, width: int, height: int, seed: str = "", wraps: bool = False) -> None:
        self.width, self.height, self.wraps = width, height, wraps
        self.rng = random.Random(seed)
        self._body: list[str] = []
        self._definitions: list[str] = []
        self._ids: dict[object, str] = {}
        self._depth = 0

    def _shape(self, head: str, fill: str | None, line: str | None, width: float, opacity: float) -> None:
        text = f'<{head} fill="{fill or "none"}"'
        if line:
            text += f' stroke="{line}" stroke-width="{width:.3g}"'
        if opacity < 1:
            text += f' {"fill" if fill else "stroke"}-opacity="{opacity:.2g}"'
        self._body.append(text + "/>")

    def path(self, d: str, fill: str | None, line: str | None = None, width: float = 6, opacity: float = 1) -> None:
        """A filled path, outlined when `line` is given."""
        self._shape(f'path d="{d}"', fill, line, width, opacity)

    def stroke(self, d: str, colour: str, width: float = 6, opacity: float = 1) -> None:
        """A line."""
        self.path(d, None, colour, width, opacity)

    def rod(self, d: str, colour: str, width: float, line: str | None = INK, edge: float = 6) -> None:
        """A thick line with an outline: a pole, a rope or a stem."""
        if line:
            self.stroke(d, line, width + 2 * edge)
        self.stroke(d, colour, width)

    def solid(self, d: str, fill: str, shaded: str, line: str | None = INK, width: float = 6) -> None:
        """A shape with the part `shaded` in its shade tone, and its outline over both."""
        self.path(d, fill)
        self.path(shaded, shade(fill))
        if line:
            self.stroke(d, line, width)

    def oval(self, x: float, y: float, rx: float, ry: float, fill: str | None, line: str | None = None,
             width: float = 6, opacity: float = 1) -> None:
        """An ellipse."""
        self._shape(f'ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.4g}" ry="{ry:.4g}"', fill, line, width, opacity)

    def dot(self, x: float, y: float, r: float, fill: str | None, line: str | None = None, width: float = 6,
            opacity: float = 1) -> None:
        """A circle."""
        self._shape(f'circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.4g}"', fill, line, width, opacity)

    def box(self, x: float, y: float, w: float, h: float, fill: str, line: str | None = None, radius: float = 0,
            width: float = 6, opacity: float = 1) -> None:
        """A rectangle."""
        self._shape(f'rect x="{x:.0f}" y="{y:.0f}" width="{w:.0f}" height="{h:.0f}" rx="{radius:.0f}"',
                    fill, line, width, opacity)

    def _gradient(self, tag: str, place: str, colours: Sequence[str], opacities: Sequence[float]) -> str:
        key = (tag, place, tuple(colours), tuple(opacities))
        if key not in self._ids:
            self._ids[key] = f"g{len(self._ids)}"
            stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2g}" stop-color="{colour}" '
                            f'stop-opacity="{opacity:.2g}"/>' for i,
                            (colour, opacity) in enumerate(zip(colours, opacities)))
            self._definitions.append(f'<{tag} id="{self._ids[key]}"{place}>{stops}</{tag}>')
        return f"url(#{self._ids[key]})"

    def fade(self, top: float, bottom: float, *colours: str, opacities: Sequence[float] = ()) -> str:
        """A fill that runs evenly through the colours between two heights."""
        place = f' gradientUnits="userSpaceOnUse" x1="0" y1="{top:.0f}" x2="0" y2="{bottom:.0f}"'
        return self._gradient("linearGradient", place, colours, opacities or [1] * len(colours))

    def glow(self, x: float, y: float, r: float, colour: str, strength: float = 0.7, flat: float = 1) -> None:
        """A soft pool of light, `flat` times as high as it is wide."""
        fill = self._gradient("radialGradient", ' cx="0.5" cy="0.5" r="0.5"', [colour] * 4, [strength, strength * 0.55,
                                                                                             strength * 0.17, 0])
        self.oval(x, y, r, r * flat, fill)

    def shadow(self, x: float, y: float, rx: float) -> None:
        """The shadow under something that stands on the ground."""
        self.oval(x, y, rx, rx * 0.19, "#14202a", opacity=0.24)

    def mist(self, top: float, bottom: float, colour: str, *opacities: float) -> None:
        """A band of haze over the whole width."""
        fill = self.fade(top, bottom, *[colour] * len(opacities), opacities=opacities)
        self.box(0, top, self.width, bottom - top, fill)

    @contextmanager
    def at(self, x: float, y: float, scale: float = 1, angle: float = 0, flip: bool = False) -> Iterator[None]:
        """Paints the block around another origin."""
        self._body.append(f'<g transform="{_transform(x, y, scale, angle, flip)}">')
        yield
        self._body.append("</g>")

    def put(self, painter: Painter, x: float, y: float, scale: float = 1, *args: object, variant: int = 0,
            angle: float = 0, flip: bool = False) -> None:
        """Places `painter(self, *args)`, which is stored once for each variant however often it is placed."""
        key = (painter, args, variant)
        if key not in self._ids:
            self._ids[key] = f"s{len(self._ids)}"
            outer = self._body, self.rng
            self._body, self.rng = [], random.Random(f"{painter.__name__}{variant}")
            self._depth += 1
            painter(self, *args)
            self._depth -= 1
            self._definitions.append(f'<g id="{self._ids[key]}">{"".join(self._body)}</g>')
            self._body, self.rng = outer
        places = [x]
        if self.wraps and not self._depth:
            places += [other for other in (x - self.width,
                                           x + self.width) if -340 * scale < other < self.width + 340 * scale]
        for place in places:
            self._body.append(f'<use xlink:href="#{self._ids[key]}" transform="{_transform(place, y, scale, angle, flip)}"/>')

    def scatter(self, painter: Painter, count: int, area: tuple[float, float, float, float], scales: Point,
                *args: object, where: Callable[[float, float], bool] = lambda x, y: True) -> None:
        """Spreads things over (left, top, right, bottom), the nearer ones in front, leaving out those not `where`."""
        left, top, right, bottom = area
        spots = [(self.rng.uniform(top, bottom),
                  left + (right - left) * (i + self.rng.random()) / count) for i in range(count)]
        for y, x in sorted(spots):
            if where(x, y):
                self.put(painter, x, y, self.rng.uniform(*scales), *args, variant=self.rng.randrange(2),
                         flip=self.rng.random() < 0.3)

    def svg(self) -> str:
        """The finished file."""
        return "\n".join([
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
            f'baseProfile="tiny" width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">',
            "<defs>", *self._definitions, "</defs>", '<g stroke-linejoin="round" stroke-linecap="round">', *self._body,
            "</g></svg>\n"])


def _transform(x: float, y: float, scale: float, angle: float, flip: bool) -> str:
    text = f"translate({x:.0f} {y:.0f})"
    if angle:
        text += f" rotate({angle:.0f})"
    if flip:
        text += f" scale({-scale:.2f} {scale:.2f})"
    elif scale != 1:
        text += f" scale({scale:.2f})"
    return text
