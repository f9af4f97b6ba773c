"""Generates assets/art/Splach: the studio mark "ZR", shown on the white splash screen."""
import math
from uikit import Atlas, Svg, INK, WHITE, DARK, GREY, RED, YELLOW, BLUE, GREEN, SHADE, LIGHT, f, circ, poly

A = Atlas("Splach")


def ring_arc(cx, cy, r, a0, a1):
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    return f"M{f(p0[0])},{f(p0[1])} A{f(r)},{f(r)} 0 0,1 {f(p1[0])},{f(p1[1])}"


def logo():
    s = Svg(300, 160)
    cx, cy = 80, 80
    s.cel(circ(cx, cy, 72), WHITE, "#E3E9F0", lift=4, sw=3)
    for i, c in enumerate((RED, YELLOW, GREEN, BLUE)):
        a0 = -135 + i * 90
        s.strokes([(ring_arc(cx, cy, 62, a0 + 7, a0 + 83), 13)], color=c, shade=SHADE[c], out=2)
    # the monogram: a red Z and a blue R, drawn as chunky strokes
    s.strokes([(poly([(42, 56), (74, 56), (44, 104), (76, 104)], False), 11)], color=RED, shade=SHADE[RED])
    s.strokes([(poly([(88, 106), (88, 56), (104, 56)], False), 11),
               ("M100,56 C124,56 124,84 100,84 L90,84", 11), (poly([(101, 86), (118, 106)], False), 11)],
              color=BLUE, shade=SHADE[BLUE])
    s.add('<path d="M38,42 A60,60 0 0,1 80,24" fill="none" stroke="#FFFFFF" stroke-width="3" '
          'stroke-linecap="round" opacity="0.8"/>')
    s.text(170, 98, "ZR", 86, DARK, anchor="start")
    for i, c in enumerate((RED, YELLOW, GREEN, BLUE)):
        s.path(f"M{f(178 + i * 27)},{f(112)} L{f(196 + i * 27)},{f(112)}", stroke=INK, sw=9)
        s.path(f"M{f(178 + i * 27)},{f(112)} L{f(196 + i * 27)},{f(112)}", stroke=c, sw=5)
    s.text(176, 146, "S T U D I O", 22, GREY, anchor="start")
    return s


A.put("LogoZr", logo())

if __name__ == "__main__":
    A.write()
