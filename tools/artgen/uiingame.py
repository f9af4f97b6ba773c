"""Generates assets/art/UiInGame: steering pad, hearts and the wind indicator of the HUD."""
from uikit import Atlas, Svg, INK, WHITE, RED, BLUE, ICON_SH, SHADE, LIGHT, f, circ, rounded_poly, heart

A = Atlas("UiInGame")


def glass_disc(s, c, r, fill_op=0.3):
    """A translucent round pad: a milky disc, a white ring and a faint dark edge."""
    s.add(f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r)}" fill="#FFFFFF" opacity="{f(fill_op)}"/>')
    s.add(f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r)}" fill="none" stroke="{INK}" stroke-width="4" opacity="0.3"/>')
    s.add(f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r - 1)}" fill="none" stroke="#FFFFFF" stroke-width="2.5" opacity="0.9"/>')
    s.add(f'<path d="M{f(c - r * 0.7)},{f(c - r * 0.45)} A{f(r * 0.8)},{f(r * 0.8)} 0 0,1 {f(c - r * 0.1)},{f(c - r * 0.8)}" '
          f'fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')


def controller():
    s = Svg(88, 88)
    glass_disc(s, 44, 41)
    s.icon(rounded_poly([(15, 44), (41, 20), (41, 34), (70, 34), (70, 54), (41, 54), (41, 68)], 3.5), lift=3.5)
    return s


def hearts(full):
    s = Svg(24, 22)
    d = heart(12, 11.6, 10.2)
    if full:
        s.cel(d, RED, SHADE[RED], hi=LIGHT[RED], lift=2)
        s.specular(8, 7.5, 2.6, 1.5)
    else:
        s.add(f'<path d="{d}" fill="{INK}" opacity="0.45"/>')
        s.path(heart(12, 11.6, 8.4), stroke="#FFFFFF", sw=1.2, extra=' opacity="0.55"')
        s.path(d, stroke=INK, sw=2)
    return s


def wind_disc():
    s = Svg(64, 64)
    glass_disc(s, 32, 30, 0.35)
    for a in range(0, 360, 45):
        import math
        r0, r1 = (22, 27) if a % 90 == 0 else (24.5, 27)
        x0, y0 = 32 + r0 * math.cos(math.radians(a)), 32 + r0 * math.sin(math.radians(a))
        x1, y1 = 32 + r1 * math.cos(math.radians(a)), 32 + r1 * math.sin(math.radians(a))
        s.add(f'<path d="M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}" stroke="#FFFFFF" stroke-width="2" '
              f'stroke-linecap="round" opacity="0.85"/>')
    return s


def wind_arrow():
    s = Svg(56, 56)
    s.cel(rounded_poly([(50, 28), (33, 13), (33, 22.5), (7, 22.5), (7, 33.5), (33, 33.5), (33, 43)], 2.5),
          BLUE, SHADE[BLUE], hi=LIGHT[BLUE], lift=2.5)
    s.path("M10,25.5 L28,25.5", stroke="#FFFFFF", sw=1.5, extra=' opacity="0.6"')
    return s


def no_wind():
    s = Svg(56, 56)
    s.strokes([(circ(28, 28, 11), 5)], color=BLUE, shade=SHADE[BLUE])
    s.cel(circ(28, 28, 3.8), BLUE, SHADE[BLUE], lift=1.2, sw=1.5)
    return s


A.put("ControllerLeft", controller())
A.put("Heart1", hearts(True))
A.put("Heart0", hearts(False))
A.put("CircleTransparent", wind_disc())
A.put("WindVisualitor", wind_arrow())
A.put("WindVisualitorNone", no_wind())

if __name__ == "__main__":
    A.write()
