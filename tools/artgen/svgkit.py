"""Tiny helpers shared by the art generators: SVG wrapper, file output, house colours."""
import os

INK = "#1E2A3A"  # the house outline colour
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}{body}\n</svg>\n')


def write(folder, name, text):
    path = os.path.join(ROOT, folder, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def mirror_y(points, h):
    """Mirror a list of (x, y) points about the horizontal centre line of a canvas h high."""
    return [(x, h - y) for x, y in points]


def poly(points):
    return "M" + " L".join(f"{x:g},{y:g}" for x, y in points) + " Z"
