"""Writes the sea blobs and the cloud of the "Background" atlas, and the space star field.

Blobs are drawn white (the game tints them): a soft foam patch made of two translucent wavy layers,
a few wave crests and foam dots. Sizes suit their fixed top-left placements on an 800-wide screen.
The cloud is a cluster of puffs, semi-opaque white, round enough to turn with the wind.
The star field (single texture, drawn by the game at scale 2 and alpha 0.4 over a purple gradient)
is 440 x 330: faint nebula clouds, dots of three sizes and a few sparkles.
"""
import math
import random
from svgkit import svg, write

BLOBS = {  # name: (width, height, seed, flat edge)
    "BlobSea01": (240, 110, 1, "top"),
    "BlobSea02": (190, 120, 2, None),
    "BlobSea03": (260, 130, 3, None),
    "BlobSea04": (170, 110, 4, None),
    "BlobSea05": (230, 100, 5, "bottom"),
}


def smooth(points):
    """Closed Catmull-Rom curve through the points, as cubic Beziers."""
    n, d = len(points), ""
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        if i == 0:
            d = f"M{p1[0]:.1f},{p1[1]:.1f}"
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}"
    return d + " Z"


def wobbly(cx, cy, rx, ry, rnd, n=14, amp=0.16, flat=None, h=None):
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        f = 1 - amp + amp * 2 * rnd.random()
        x, y = cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)
        if flat == "top":
            y = max(y, 0.5)
        if flat == "bottom":
            y = min(y, h - 0.5)
        pts.append((x, y))
    return smooth(pts)


def blob(w, h, seed, flat):
    rnd = random.Random(seed)
    cx, cy = w / 2, h / 2
    if flat == "top":
        cy -= h * 0.12
    if flat == "bottom":
        cy += h * 0.12
    g = (f'<path d="{wobbly(cx, cy, w/2-3, h/2-3, rnd, 16, .12, flat, h)}" fill="#FFFFFF" opacity="0.5"/>'
         f'<path d="{wobbly(cx - w*.04, cy - h*.04, w*.34, h*.3, rnd, 12, .2, flat, h)}" fill="#FFFFFF" '
         f'opacity="0.55"/>')
    for k in range(4):  # wave crests: short swooshes
        x = w * (0.2 + 0.6 * rnd.random())
        y = h * (0.25 + 0.5 * rnd.random())
        L = w * (0.1 + 0.08 * rnd.random())
        g += (f'<path d="M{x-L:.1f},{y:.1f} Q{x-L/2:.1f},{y-5:.1f} {x:.1f},{y:.1f} T{x+L:.1f},{y:.1f}" '
              f'fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
    for k in range(7):  # foam dots
        a = 2 * math.pi * rnd.random()
        x, y = cx + w * .42 * math.cos(a), cy + h * .38 * math.sin(a)
        if 3 < y < h - 3:
            g += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{2 + 2.5*rnd.random():.1f}" fill="#FFFFFF" opacity="0.7"/>'
    return svg(w, h, g)


def cloud():
    w, h = 150, 100
    rnd = random.Random(11)
    puffs = [(75, 50, 30)] + [(75 + 44 * math.cos(a) * rnd.uniform(.85, 1.1),
                               50 + 26 * math.sin(a) * rnd.uniform(.85, 1.1), rnd.uniform(17, 23))
                              for a in (2 * math.pi * k / 8 + .2 for k in range(8))]
    rim = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r+1.5:.1f}"/>' for x, y, r in puffs)
    base = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"/>' for x, y, r in puffs)
    lit = "".join(f'<circle cx="{x-r*.18:.1f}" cy="{y-r*.22:.1f}" r="{r*.78:.1f}"/>' for x, y, r in puffs)
    g = (f'<g opacity="0.85"><g fill="#BFDDF2">{rim}</g><g fill="#E3EEF7">{base}</g>'
         f'<g fill="#FFFFFF">{lit}</g></g>')
    return svg(w, h, g)


def sparkle(x, y, r, colour):
    k = r * .22
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r*1.3:.1f}" fill="url(#glow)"/>'
            f'<path d="M{x:.1f},{y-r:.1f} Q{x+k:.1f},{y-k:.1f} {x+r:.1f},{y:.1f} Q{x+k:.1f},{y+k:.1f} '
            f'{x:.1f},{y+r:.1f} Q{x-k:.1f},{y+k:.1f} {x-r:.1f},{y:.1f} Q{x-k:.1f},{y-k:.1f} {x:.1f},{y-r:.1f} Z" '
            f'fill="{colour}"/>')


def star_field():
    w, h = 440, 330
    rnd = random.Random(21)
    defs = ('<radialGradient id="glow"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')
    g = ""
    for k, (x, y, r, col) in enumerate([(90, 80, 110, "#FF6AD5"), (330, 230, 130, "#3FE3FF"),
                                        (360, 60, 70, "#C08CFF"), (120, 270, 80, "#7F6BFF")]):
        defs += (f'<radialGradient id="neb{k}"><stop offset="0" stop-color="{col}" stop-opacity="0.85"/>'
                 f'<stop offset="0.6" stop-color="{col}" stop-opacity="0.3"/>'
                 f'<stop offset="1" stop-color="{col}" stop-opacity="0"/></radialGradient>')
        g += f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r*.7:.0f}" fill="url(#neb{k})"/>'
    tints = ["#FFFFFF"] * 6 + ["#FFF0A8", "#BFE2FF"]
    for n, (r0, r1) in ((170, (.7, 1.1)), (60, (1.3, 1.9))):
        for _ in range(n):
            g += (f'<circle cx="{rnd.uniform(2, w-2):.1f}" cy="{rnd.uniform(2, h-2):.1f}" '
                  f'r="{rnd.uniform(r0, r1):.2f}" fill="{rnd.choice(tints)}" opacity="{rnd.uniform(.6, 1):.2f}"/>')
    for _ in range(12):
        g += sparkle(rnd.uniform(12, w-12), rnd.uniform(12, h-12), rnd.uniform(3.5, 6), rnd.choice(tints))
    return svg(w, h, g, defs)


if __name__ == "__main__":
    write("single", "BackgroundSpace_Sprite", star_field())
    for name, (w, h, seed, flat) in BLOBS.items():
        write("Background", name, blob(w, h, seed, flat))
    write("Background", "Cloud", cloud())
