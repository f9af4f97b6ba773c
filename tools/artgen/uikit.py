"""Drawing helpers for the interface art generators (house style of assets/art/STYLE.md).

Paths are built from absolute commands (M L C Q Z) so they can be scaled and moved
numerically, which keeps every outline exactly 2 units wide whatever the size.
"""
import contextlib
import math
import os
import re

INK = "#1E2A3A"          # outline
WHITE, DARK, GREY, RED = "#FFFFFF", "#333333", "#999999", "#F2001F"
YELLOW, BLUE, GREEN = "#FCF23D", "#1893F6", "#00CC33"
GOLD, GOLD_SH, GOLD_HI = "#FFC933", "#E09A1A", "#FFF0A8"
METAL, METAL_SH = "#C9D3DD", "#8A97A6"
ICON_SH = "#CCD6E2"      # shade of white pictograms
ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")

# Darker and lighter companions of the theme colours, for lips and highlights.
SHADE = {RED: "#B00017", GREEN: "#009926", BLUE: "#0F6BC0", YELLOW: "#E0C21A", GREY: "#6E7781",
         DARK: "#1F1F1F", GOLD: GOLD_SH, "#73CCF6": "#3FA6DC", "#9900CC": "#6A0090", "#FF9F1C": "#D9770A"}
LIGHT = {RED: "#FF5A6E", GREEN: "#5CE67F", BLUE: "#6CBBFA", YELLOW: "#FFF9A6", GREY: "#BFC5CC",
         DARK: "#555555", GOLD: GOLD_HI, "#73CCF6": "#B5E6FB", "#9900CC": "#C04DE6", "#FF9F1C": "#FFC46B",
         METAL: "#E8EDF2"}


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def tf(d, s=1.0, dx=0.0, dy=0.0, sy=None):
    """Scale a path of absolute M/L/C/Q/Z commands by (s, sy) and move it by (dx, dy)."""
    sy = s if sy is None else sy
    out, k = [], 0
    for tok in re.findall(r"[MLCQZ]|-?\d*\.?\d+(?:e-?\d+)?", d):
        if tok in "MLCQZ":
            out.append(tok)
            k = 0
        else:
            v = float(tok) * (s if k % 2 == 0 else sy) + (dx if k % 2 == 0 else dy)
            out.append(f(v))
            k += 1
    return " ".join(out)


def poly(pts, close=True):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + (" Z" if close else "")


def circ(cx, cy, r):
    return (f"M{f(cx - r)},{f(cy)} A{f(r)},{f(r)} 0 1,0 {f(cx + r)},{f(cy)} "
            f"A{f(r)},{f(r)} 0 1,0 {f(cx - r)},{f(cy)} Z")


def ell(cx, cy, rx, ry):
    return (f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1,0 {f(cx + rx)},{f(cy)} "
            f"A{f(rx)},{f(ry)} 0 1,0 {f(cx - rx)},{f(cy)} Z")


def rr(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)},{f(y)} H{f(x + w - r)} A{f(r)},{f(r)} 0 0,1 {f(x + w)},{f(y + r)} "
            f"V{f(y + h - r)} A{f(r)},{f(r)} 0 0,1 {f(x + w - r)},{f(y + h)} H{f(x + r)} "
            f"A{f(r)},{f(r)} 0 0,1 {f(x)},{f(y + h - r)} V{f(y + r)} A{f(r)},{f(r)} 0 0,1 {f(x + r)},{f(y)} Z")


def star(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rad = R if i % 2 == 0 else r
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return poly(pts)


def rounded_poly(pts, r):
    """A closed polygon whose corners are rounded with radius r (quadratic corners)."""
    n, parts = len(pts), []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        def toward(a, b):
            dx, dy = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(dx, dy) or 1
            t = min(r, ln / 2) / ln
            return (a[0] + dx * t, a[1] + dy * t)
        a, b = toward(p1, p0), toward(p1, p2)
        parts.append(("M" if i == 0 else "L") + f"{f(a[0])},{f(a[1])} Q{f(p1[0])},{f(p1[1])} {f(b[0])},{f(b[1])}")
    return " ".join(parts) + " Z"


HEART = ("M0,0.95 C-0.35,0.62 -1,0.2 -1,-0.32 C-1,-0.72 -0.7,-0.95 -0.46,-0.95 "
         "C-0.24,-0.95 -0.08,-0.82 0,-0.6 C0.08,-0.82 0.24,-0.95 0.46,-0.95 "
         "C0.7,-0.95 1,-0.72 1,-0.32 C1,0.2 0.35,0.62 0,0.95 Z")


def heart(cx, cy, s):
    return tf(HEART, s, cx, cy)


def gear(cx, cy, R, r, teeth=8, hole=None):
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        for da, rad in ((-0.30, r), (-0.17, R), (0.17, R), (0.30, r)):
            a = a0 + da * 2 * math.pi / teeth
            pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    d = rounded_poly(pts, 1.2)
    return d + (" " + circ(cx, cy, hole) if hole else "")


class Svg:
    def __init__(self, w, h):
        self.w, self.h, self.defs, self.body, self.n = w, h, [], [], 0
        self.k = 1.0  # outline widths are divided by the scale of the group being drawn

    @contextlib.contextmanager
    def scaled(self, k, dx=0, dy=0):
        """Draw inside a scaled group while keeping the house outline width."""
        old = self.k
        self.add(f'<g transform="translate({f(dx)},{f(dy)}) scale({f(k)})">')
        self.k = old / k
        yield self
        self.k = old
        self.add("</g>")

    def uid(self, p="c"):
        self.n += 1
        return f"{p}{self.n}"

    def add(self, s):
        self.body.append(s)
        return self

    def clip(self, d, dx=0, dy=0, rule="nonzero"):
        i = self.uid()
        t = f' transform="translate({f(dx)},{f(dy)})"' if dx or dy else ""
        self.defs.append(f'<clipPath id="{i}"><path d="{d}" clip-rule="{rule}"{t}/></clipPath>')
        return i

    def path(self, d, fill="none", stroke=None, sw=2, extra=""):
        s = f' stroke="{stroke}" stroke-width="{f(sw * self.k)}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
        return self.add(f'<path d="{d}" fill="{fill}"{s}{extra}/>')

    def cel(self, d, base, shade=None, hi=None, lift=3, sw=2, ink=INK, rule="nonzero", rim=(2, 2.5), extra=""):
        """Two-tone cel shading: a shade band along the lower edges, a light rim along the
        upper-left edges, then the outline on top."""
        shade = shade or SHADE.get(base, base)
        fr = f' fill-rule="{rule}"'
        c = self.clip(d, rule=rule)
        g = [f'<g clip-path="url(#{c})"{extra}>', f'<path d="{d}" fill="{shade}"{fr}/>']
        if hi:
            g.append(f'<path d="{d}" fill="{hi}"{fr} transform="translate(0,{f(-lift)})"/>')
            c2 = self.clip(d, rim[0], rim[1], rule)
            g.append(f'<g clip-path="url(#{c2})"><path d="{d}" fill="{base}"{fr} transform="translate(0,{f(-lift)})"/></g>')
        else:
            g.append(f'<path d="{d}" fill="{base}"{fr} transform="translate(0,{f(-lift)})"/>')
        g.append("</g>")
        self.add("".join(g))
        if sw:
            self.add(f'<path d="{d}" fill="none" stroke="{ink}" stroke-width="{f(sw * self.k)}" stroke-linejoin="round"{extra}/>')
        return self

    def icon(self, d, sw=2, lift=2.5, rule="nonzero"):
        """A white pictogram with the dark outline."""
        return self.cel(d, WHITE, ICON_SH, lift=lift, sw=sw, rule=rule)

    def strokes(self, items, ink=INK, color=WHITE, shade=ICON_SH, out=2):
        """Stroked pictogram parts (d, width): every outline first, then every fill, so
        overlapping parts merge into one outlined shape."""
        cap = ' fill="none" stroke-linejoin="round" stroke-linecap="round"'
        for d, w in items:
            self.add(f'<path d="{d}"{cap} stroke="{ink}" stroke-width="{f(w + 2 * out * self.k)}"/>')
        for d, w in items:
            self.add(f'<path d="{d}"{cap} stroke="{shade}" stroke-width="{f(w)}"/>')
        for d, w in items:
            self.add(f'<path d="{d}"{cap} stroke="{color}" stroke-width="{f(max(w - 1.6, w * 0.6))}" '
                     f'transform="translate(0,-0.8)"/>')
        return self

    def text(self, x, y, s, size, fill=WHITE, anchor="middle", bold=True, ink=None, inkw=3, extra=""):
        w = ' font-weight="bold"' if bold else ""
        base = f'x="{f(x)}" y="{f(y)}" font-family="Open Sans"{w} font-size="{f(size)}" text-anchor="{anchor}"{extra}'
        if ink:
            self.add(f'<text {base} fill="{ink}" stroke="{ink}" stroke-width="{f(inkw)}" stroke-linejoin="round">{s}</text>')
        return self.add(f'<text {base} fill="{fill}">{s}</text>')

    def lipped(self, d_all, d_face, face, lip=None, hi=None, sw=2):
        """A pressable face over a darker base (the lip), outlined as one shape."""
        lip = lip or SHADE.get(face, face)
        hi = hi or LIGHT.get(face, face)
        self.path(d_all, fill=lip)
        self.cel(d_face, face, face, hi=hi, lift=0.01, sw=0, rim=(2.5, 3))
        return self.path(d_all, stroke=INK, sw=sw)

    def button(self, x, y, w, h, r, face, lip_h=3, **kw):
        return self.lipped(rr(x, y, w, h, r), rr(x, y, w, h - lip_h, r), face, **kw)

    def round_button(self, cx, cy, r, face, lip_h=3, **kw):
        return self.lipped(circ(cx, cy + lip_h / 2, r), circ(cx, cy, r - lip_h / 2), face, **kw)

    def specular(self, x, y, rx, ry, rot=-35, op=0.9):
        return self.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="#FFFFFF" '
                        f'opacity="{f(op)}" transform="rotate({rot} {f(x)} {f(y)})"/>')

    def render(self):
        d = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.w)}" height="{f(self.h)}" '
                f'viewBox="0 0 {f(self.w)} {f(self.h)}">\n{d}' + "\n".join(self.body) + "\n</svg>\n")


def coin(s, cx, cy, r, sw=2):
    """A gold coin with a rim, an embossed star and a shine."""
    s.cel(circ(cx, cy, r), GOLD, GOLD_SH, hi=GOLD_HI, lift=max(1.5, r * 0.14), sw=sw, rim=(r * 0.1, r * 0.12))
    s.path(circ(cx, cy - r * 0.06, r * 0.72), stroke=GOLD_SH, sw=max(1, r * 0.08))
    st = star(cx, cy - r * 0.06, r * 0.46, r * 0.2)
    s.path(tf(st, 1, r * 0.04, r * 0.06), fill=GOLD_SH)
    s.path(st, fill=GOLD_HI)
    s.specular(cx - r * 0.45, cy - r * 0.5, r * 0.2, r * 0.1)


class Atlas:
    """Collects the pictures of one atlas folder and writes them with atlas.txt."""

    def __init__(self, name):
        self.name, self.items = name, []

    def put(self, name, svg):
        self.items.append((name, svg))

    def write(self):
        folder = os.path.join(ART, self.name)
        os.makedirs(folder, exist_ok=True)
        for name, svg in self.items:
            with open(os.path.join(folder, name + ".svg"), "w") as fh:
                fh.write(svg.render())
        with open(os.path.join(folder, "atlas.txt"), "w") as fh:
            fh.write("".join(n + "\n" for n, _ in self.items))
        print(f"{self.name}: {len(self.items)} pictures")
