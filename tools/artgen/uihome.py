"""Generates assets/art/UiHome: the home tiles, the bottom-strip buttons and the level cards."""
from uikit import (Atlas, Svg, INK, WHITE, DARK, GREY, RED, YELLOW, BLUE, GREEN, GOLD, GOLD_SH, METAL,
                   METAL_SH, ICON_SH, SHADE, LIGHT, f, tf, poly, circ, ell, rr, star, rounded_poly, gear)
import uicom as U

A = Atlas("UiHome")
SKY, SKY2, SEA = "#73CCF6", "#5BB4F6", "#1793F7"
LAG1, LAG2, LAG3 = "#77CECA", "#66C8C2", "#2C968E"
PURPLE, NAVY = "#9900CC", "#262172"


def gloss(s, d):
    """The glossy upper half of a button face."""
    c = s.clip(d)
    s.add(f'<g clip-path="url(#{c})"><ellipse cx="{f(s.w / 2)}" cy="{f(s.h * 0.08)}" rx="{f(s.w * 0.62)}" '
          f'ry="{f(s.h * 0.4)}" fill="#FFFFFF" opacity="0.16"/></g>')


def tile(face, draw):
    s = Svg(120, 120)
    s.button(3, 3, 114, 114, 24, face, lip_h=7)
    gloss(s, rr(3, 3, 114, 107, 24))
    draw(s)
    return s


def play_pic(s):
    s.icon(rounded_poly([(42, 28), (88, 56.5), (42, 85)], 7), lift=5)


def shop_pic(s):
    with s.scaled(1.75, 18, 17):
        U.ico_cart(s)


def stat_pic(s):
    with s.scaled(1.7, 19, 16):
        U.ico_stat(s)
    s.strokes([(poly([(22, 50), (46, 38), (62, 46), (94, 24)], False), 5)])
    s.cel(rounded_poly([(86, 20), (100, 18), (96, 32)], 1.5), YELLOW, SHADE[YELLOW], lift=2)


def gift_pic(s):
    with s.scaled(2.15, 17, 13):
        U.gift(s, WHITE, ICON_SH, YELLOW, SHADE[YELLOW])


def round_btn(face, draw):
    s = Svg(72, 72)
    s.round_button(36, 35, 33, face, lip_h=5)
    gloss(s, circ(36, 33.5, 31))
    draw(s)
    return s


def bird(s):
    s.icon("M2,21 L12.5,26 C13,19 18.5,15 25,15.5 C25.5,10.5 29.5,7.5 34,8 C38,8.5 40.5,11.5 40.5,15 "
           "L47,18 L40,21 C39.8,23 39,25 38,27.5 C38,36 31,41.5 23,41.5 C15.5,41.5 11,37 10.5,31.5 "
           "L2,31 L8.5,27.5 Z", lift=3)
    s.cel("M15,30 C16,23.5 23,20 31,22.5 C29,29.5 22,33 15,30 Z", ICON_SH, "#A9B7C6", lift=1.5, sw=1.5)
    s.path(circ(34, 14.5, 2.3), fill=INK)


def letter_f(s):
    s.icon("M19,43 L19,25 L14,25 L14,18 L19,18 L19,14.5 C19,7 23.5,4 31,4 L35,4 L35,11 L31.5,11 "
           "C28.5,11 27.5,12 27.5,14.5 L27.5,18 L35,18 L34,25 L27.5,25 L27.5,43 Z", lift=3)


def rate_star(s):
    s.cel(rounded_poly([(x, y) for x, y in _star_pts(24, 25.5, 21, 9.5)], 2.5), YELLOW, SHADE[YELLOW],
          hi="#FFFBD0", lift=3)


def _star_pts(cx, cy, R, r):
    import math
    return [(cx + (R if i % 2 == 0 else r) * math.cos(math.radians(-90 + i * 36)),
             cy + (R if i % 2 == 0 else r) * math.sin(math.radians(-90 + i * 36))) for i in range(10)]


def small(draw):
    def fn(s):
        with s.scaled(1.04, 11, 9):
            draw(s)
    return fn


# ---------------------------------------------------------------- level cards

W, H, WIN = 176, 132, (10, 10, 156, 106)


def card(frame, scene, lip=None):
    s = Svg(W, H)
    s.button(2, 2, W - 4, H - 4, 18, frame, lip_h=6, lip=lip)
    x, y, w, h = WIN
    win = rr(x, y, w, h, 11)
    c = s.clip(win)
    s.add(f'<g clip-path="url(#{c})">')
    scene(s, x, y, w, h)
    s.add("</g>")
    s.path(win, stroke=INK, sw=2)
    return s


def cloud(s, cx, cy, k, fill=WHITE, sh=ICON_SH):
    d = tf("M-17,6 C-22,6 -22,-3 -15,-3 C-15,-10 -5,-12 -2,-6 C1,-13 14,-12 13,-3 C20,-4 22,6 15,6 Z", k, cx, cy)
    s.cel(d, fill, sh, lift=2.5 * k)


def wave_band(s, y, amp, period, x0, x1, fill):
    pts = f"M{f(x0)},{f(y)}"
    x = x0
    while x < x1:
        pts += f" Q{f(x + period / 4)},{f(y - amp)} {f(x + period / 2)},{f(y)} Q{f(x + period * 3 / 4)},{f(y + amp)} {f(x + period)},{f(y)}"
        x += period
    s.path(pts + f" L{f(x1 + period)},{f(y + 200)} L{f(x0)},{f(y + 200)} Z", fill=fill)


def sunny(s, x, y, w, h):
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{SKY}"/>')
    s.path(circ(140, 34, 38), fill="#9ADDF9")
    for i in range(12):
        a = i * 30
        p1, p2, p3 = U.pt(140, 34, 17, a - 7), U.pt(140, 34, 25, a), U.pt(140, 34, 17, a + 7)
        s.path(poly([p1, p2, p3]), fill=YELLOW, stroke=INK, sw=1.5)
    s.cel(circ(140, 34, 14), YELLOW, SHADE[YELLOW], hi="#FFFBD0", lift=2.5)
    cloud(s, 42, 34, 1.1)
    cloud(s, 96, 22, 0.75)
    wave_band(s, 80, 3, 26, x - 10, x + w, SKY2)
    wave_band(s, 86, 3, 30, x - 20, x + w, SEA)
    for cx, cy in ((36, 96), (90, 104), (136, 94), (62, 112)):
        s.path(f"M{cx - 8},{cy} Q{cx - 4},{cy - 3} {cx},{cy} Q{cx + 4},{cy + 3} {cx + 8},{cy}", stroke=WHITE, sw=2)
    s.add('<path d="M20,74 C40,70 54,60 66,54" fill="none" stroke="#FFFFFF" stroke-width="4" '
          'stroke-linecap="round" opacity="0.7"/>')
    U.plane_top(s, 0.8, 60, 38, rot=-25)


def stormy(s, x, y, w, h):
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#6A8F96"/>')
    s.path(circ(108, 64, 50), fill="#7FA6A9")
    for i in range(9):
        rx = 14 + i * 18
        s.add(f'<path d="M{rx},40 L{rx - 8},78" stroke="#A9CACB" stroke-width="1.5" opacity="0.7"/>')
    wave_band(s, 84, 3, 24, x - 10, x + w, LAG2)
    wave_band(s, 90, 3, 28, x - 14, x + w, LAG3)
    s.cel("M96,26 C94,24 126,22 124,28 C120,40 114,48 113,60 C112,70 116,78 112,88 C111,90 108,90 108,88 "
          "C108,80 104,74 105,64 C106,52 100,40 96,26 Z", "#E3EEF0", "#A9C0C6", lift=3)
    for d in ("M99,34 C106,37 116,37 122,33", "M103,46 C108,49 114,49 118,46", "M106,58 C109,60 112,60 115,58",
              "M106,70 C108,71.5 111,71.5 113.5,70"):
        s.path(d, stroke="#A9C0C6", sw=2)
    s.add('<ellipse cx="110" cy="91" rx="16" ry="4" fill="#FFFFFF" opacity="0.6"/>')
    for cx, cy, k in ((40, 20, 1.5), (86, 14, 1.3), (140, 20, 1.5), (116, 10, 1.0)):
        cloud(s, cx, cy, k, "#4F6670", "#3A4C54")
    s.cel(rounded_poly([(40, 24), (52, 24), (45, 40), (54, 40), (34, 66), (40, 46), (32, 46)], 1), YELLOW,
          SHADE[YELLOW], lift=2)
    U.plane_top(s, 0.7, 52, 62, rot=-35)


def space(s, x, y, w, h):
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{NAVY}"/>')
    s.path(circ(36, 10, 110), fill="#4A1A9A")
    s.path(circ(36, 10, 70), fill="#6E10B0")
    s.path(circ(36, 10, 36), fill=PURPLE)
    for sx, sy, r in ((20, 70, 1.6), (60, 22, 1.2), (92, 60, 1.5), (150, 20, 1.8), (128, 100, 1.3), (70, 100, 1.6),
                      (40, 46, 1.1), (160, 70, 1.2), (108, 24, 1.0), (22, 100, 1.2)):
        s.path(circ(sx, sy, r), fill=WHITE)
    for sx, sy, k in ((84, 34, 5), (30, 88, 4), (146, 86, 3.5)):
        s.path(star(sx, sy, k, k * 0.3, 4), fill=YELLOW)
    s.add('<g transform="rotate(-20 120 58)">')
    s.path(ell(120, 58, 40, 10), stroke="#8A97A6", sw=7)
    s.path(ell(120, 58, 40, 10), stroke=METAL, sw=3.5)
    s.cel(circ(120, 58, 24), GOLD, GOLD_SH, hi="#FFF0A8", lift=4)
    s.path("M99,50 C110,54 130,54 141,48", stroke=GOLD_SH, sw=3)
    s.path("M98,62 C110,67 132,67 143,60", stroke=GOLD_SH, sw=2.5)
    s.add(f'<path d="M80,58 A40,10 0 0,0 160,58" fill="none" stroke="{INK}" stroke-width="9"/>'
          f'<path d="M80,58 A40,10 0 0,0 160,58" fill="none" stroke="#8A97A6" stroke-width="5"/>'
          f'<path d="M80,58 A40,10 0 0,0 160,58" fill="none" stroke="{METAL}" stroke-width="2.5"/>')
    s.add("</g>")
    s.cel(rounded_poly([(44, 66), (52, 60), (60, 64), (62, 72), (55, 78), (46, 76)], 2), "#A08C78", "#6E5C4C", lift=2)
    U.plane_top(s, 0.7, 20, 34, rot=-15)


def locked(s, x, y, w, h):
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#5F6975"/>')
    for i in range(-6, 12):
        s.add(f'<path d="M{x + i * 18},{y + h} L{x + i * 18 + 60},{y}" stroke="#68737F" stroke-width="8"/>')
    s.path("M10,100 C40,80 60,86 84,96 C110,82 140,78 170,92 L170,120 L10,120 Z", fill="#4C555F")
    # The lock keeps to the window's left part: the level button lays its price box over the rest.
    U.padlock(s, 34, 61, 1.9, body=GOLD, sh=GOLD_SH)
    s.specular(20, 59, 3.3, 1.7)


A.put("Bt_Play", tile(GREEN, play_pic))
A.put("Bt_Shop", tile("#FF9F1C", shop_pic))
A.put("Bt_Stat", tile(BLUE, stat_pic))
A.put("Bt_DailyGift", tile(RED, gift_pic))
A.put("Bt_Ribbon_Twitter", round_btn(SKY, small(bird)))
A.put("Bt_Ribbon_Fb", round_btn(BLUE, small(letter_f)))
A.put("Bt_Ribbon_Rate", round_btn(RED, small(rate_star)))
A.put("Bt_Option", round_btn(DARK, small(U.ico_gear)))
A.put("Bt_SurvivalFulmix", card(WHITE, sunny, lip="#8FC3E0"))
A.put("Bt_SurvivalTwister", card(WHITE, stormy, lip="#7FB8B3"))
A.put("Bt_SurvivalSpace", card(WHITE, space, lip="#A98BD0"))
A.put("Bt_Locked", card(METAL, locked, lip=METAL_SH))

if __name__ == "__main__":
    A.write()
