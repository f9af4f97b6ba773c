"""Writes the nine wind-trail strips "<Plane>Ribbon" of the "Planes" atlas.

A strip is 64 x 20: white-ish, soft across its height and fading along its length (strong at x = 0),
with a faint hint of its plane's colour; twin-engine planes get two soft lanes.
"""
from svgkit import svg, write

W, H = 64, 20
TRAILS = {  # plane: (tint, lanes as (y centre, half height))
    "PlaneMirage": ("#EAF6FF", [(10, 10)]),
    "PlaneFullBack": ("#EEFFF1", [(10, 10)]),
    "PlaneEagle": ("#FFF4EA", [(6.5, 6.5), (13.5, 6.5)]),
    "PlaneGhost": ("#F1EEFF", [(10, 10)]),
    "PlaneXWung": ("#FFF0F2", [(5.5, 5.5), (14.5, 5.5)]),
    "PlaneFaucon": ("#E6FCFF", [(10, 10)]),
    "PlaneManta": ("#E8FFFC", [(10, 10)]),
    "PlaneRocketor": ("#FFF6E6", [(10, 10)]),
    "PlaneIcarus": ("#FFF8D6", [(10, 10)]),
}


def ribbon(tint, lanes):
    defs, body = "", ""
    for i, (cy, hh) in enumerate(lanes):
        # an elliptical radial gradient centred on the strip's start: soft edges and a fade along x
        defs += (f'<radialGradient id="g{i}" gradientUnits="userSpaceOnUse" cx="0" cy="{cy}" r="{W}" '
                 f'gradientTransform="translate(0 {cy}) scale(1 {hh / W:.4f}) translate(0 {-cy})">'
                 f'<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>'
                 f'<stop offset="0.35" stop-color="{tint}" stop-opacity="0.7"/>'
                 f'<stop offset="1" stop-color="{tint}" stop-opacity="0"/></radialGradient>')
        body += f'<rect x="0" y="{cy-hh}" width="{W}" height="{2*hh}" fill="url(#g{i})"/>'
    return svg(W, H, body, defs)


if __name__ == "__main__":
    for plane, (tint, lanes) in TRAILS.items():
        write("Planes", plane + "Ribbon", ribbon(tint, lanes))
