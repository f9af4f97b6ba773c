"""Generates assets/art/UiCom: buttons, coins, banners and the white interface pictograms.

Run from anywhere: python3 tools/artgen/uicom.py (each generator here writes its own atlas folder).
"""
import math
from uikit import (Atlas, Svg, INK, WHITE, DARK, GREY, RED, YELLOW, BLUE, GREEN, GOLD, GOLD_SH,
                   GOLD_HI, ICON_SH, SHADE, LIGHT, f, tf, poly, circ, ell, rr, star, rounded_poly,
                   heart, gear, coin)

A = Atlas("UiCom")


def arc(cx, cy, r, a0, a1):
    """An open circular arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    big = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {big},1 {f(x1)},{f(y1)}"


def pt(cx, cy, r, a):
    return (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))


def retry_arrow(s, cx, cy, R, w, sw=2, a0=-25, a1=262):
    """A circular arrow turning clockwise, its head at the top pointing right."""
    s.strokes([(arc(cx, cy, R, a0, a1 - 6), w)], out=sw / 2 + 0.5)
    tang = math.radians(a1 + 90)
    bx, by = pt(cx, cy, R, a1 - 8)
    tx, ty = bx + math.cos(tang) * w * 2.1, by + math.sin(tang) * w * 2.1
    p1, p2 = pt(cx, cy, R - w * 1.35, a1 - 8), pt(cx, cy, R + w * 1.35, a1 - 8)
    s.icon(rounded_poly([p1, p2, (tx, ty)], w * 0.2), sw=sw, lift=sw)


# ---------------------------------------------------------------- 48-unit pictograms

def ico_play(s):
    s.icon(rounded_poly([(13, 8), (42, 24), (13, 40)], 4), lift=3)


def ico_plus(s, n=48):
    k = n / 48
    a, b = 18 * k, 30 * k
    pts = [(a, 6 * k), (b, 6 * k), (b, a), (42 * k, a), (42 * k, b), (b, b), (b, 42 * k), (a, 42 * k),
           (a, b), (6 * k, b), (6 * k, a), (a, a)]
    s.icon(rounded_poly(pts, 3), lift=3)


def ico_minus(s):
    s.icon(rr(6, 18, 36, 12, 4), lift=3)


def ico_home(s):
    s.icon(rounded_poly([(24, 5), (44, 23), (38, 23), (38, 42), (28, 42), (28, 31), (20, 31), (20, 42),
                         (10, 42), (10, 23), (4, 23)], 2), lift=3)
    s.path(rr(30, 8, 5, 9, 1), fill=WHITE, stroke=INK)


def ico_retry(s):
    retry_arrow(s, 24, 25, 14, 7)


def ico_gear(s):
    s.icon(gear(24, 24, 21, 15.5, 8, hole=6), rule="evenodd", lift=3)


def ico_sound(s):
    s.strokes([(arc(22, 24, 10, -45, 45), 4), (arc(22, 24, 17, -48, 48), 4)])
    s.icon(rounded_poly([(4, 17), (12, 17), (23, 7), (23, 41), (12, 31), (4, 31)], 2), lift=3)


def ico_code(s):
    s.strokes([(poly([(15, 13), (6, 24), (15, 35)], False), 5.5),
               (poly([(33, 13), (42, 24), (33, 35)], False), 5.5),
               (poly([(27.5, 9), (20.5, 39)], False), 5.5)])


def ico_info(s):
    s.icon(circ(24, 24, 20), lift=3)
    s.path(circ(24, 14.5, 3.6), fill=INK)
    s.path(rounded_poly([(19, 20.5), (27.5, 20.5), (27.5, 33), (30, 33), (30, 37), (18, 37), (18, 33),
                         (20.5, 33), (20.5, 24.5), (19, 24.5)], 1), fill=INK)


def ico_cart(s):
    s.strokes([(poly([(3, 8), (10, 8), (16, 34), (40, 34)], False), 4)])
    s.icon(rounded_poly([(9, 12), (44, 12), (39, 29), (14, 29)], 2.5), lift=3)
    for x in (20, 27, 34):
        s.path(poly([(x, 15), (x - 0.8, 26)], False), stroke=ICON_SH, sw=2)
    s.path(poly([(12, 20.5), (41, 20.5)], False), stroke=ICON_SH, sw=2)
    for x in (18, 36):
        s.icon(circ(x, 40, 4), lift=1.5)


def ico_stat(s):
    for x, y in ((5, 26), (18.5, 15), (32, 5)):
        s.icon(rr(x, y, 11, 43 - y, 2.5), lift=3)


def trophy(s, k=1.0, dx=0, dy=0):
    s.strokes([(tf("M13,12 C3,12 4,26 16,25", k, dx, dy), 3.5 * k), (tf("M35,12 C45,12 44,26 32,25", k, dx, dy), 3.5 * k)])
    s.icon(tf("M11,6 L37,6 L37,15 C37,25 31,31 24,31 C17,31 11,25 11,15 Z", k, dx, dy), lift=3 * k)
    s.icon(tf("M20,30 L28,30 L29,36 L19,36 Z", k, dx, dy), lift=1.5)
    s.icon(rr(13 * k + dx, 36 * k + dy, 22 * k, 7 * k, 2 * k), lift=2 * k)
    s.path(tf(star(24, 17, 6.5, 2.8), k, dx, dy), fill=ICON_SH)


def ico_trophy(s):
    trophy(s)


def ico_medal(s):
    for sx in (1, -1):
        pts = [(13, 3), (22, 3), (28, 21), (19, 21)]
        if sx < 0:
            pts = [(48 - x, y) for x, y in pts]
        s.icon(rounded_poly(pts, 1.5), lift=2)
    s.icon(circ(24, 31, 13.5), lift=3)
    s.path(circ(24, 30.5, 9.5), stroke=ICON_SH, sw=2)
    s.path(star(24, 30.5, 7, 3), fill=ICON_SH)


def ico_stat_header(s):
    ico_stat(s)


# ---------------------------------------------------------------- 40-unit tab pictograms

def plane_top(s, k=1.0, dx=0, dy=0, rot=0, sw=2):
    up = [(39, 20), (35.5, 17.8), (25, 16.8), (16, 5), (11, 5), (14.5, 16.6), (7, 16.8), (3.5, 10.5),
          (1, 10.5), (2.5, 20)]
    pts = up + [(x, 40 - y) for x, y in reversed(up[1:-1])]
    pts = [(x * k + dx, y * k + dy) for x, y in pts]
    g = f'<g transform="rotate({rot} {f(20 * k + dx)} {f(20 * k + dy)})">'
    s.add(g)
    s.icon(rounded_poly(pts, 1.5 * k), lift=2 * k, sw=sw)
    s.add("</g>")


def ico_plane(s):
    plane_top(s, rot=-20)


def ico_attack(s):
    s.strokes([(circ(20, 20, 13), 4.5)] + [(poly([a, b], False), 4.5) for a, b in (
        ((20, 2), (20, 11)), ((20, 29), (20, 38)), ((2, 20), (11, 20)), ((29, 20), (38, 20)))])
    s.icon(circ(20, 20, 4.2), lift=1.5)


def ico_shield(s):
    d = "M20,3 C25.5,6 31,7 36,7 C36,23 31,32 20,38 C9,32 4,23 4,7 C9,7 14.5,6 20,3 Z"
    s.icon(d, lift=3)
    s.path("M20,9 C23,10.5 26.5,11.5 30,11.8 C29.5,22 26,27.5 20,31.5 Z", fill=ICON_SH)


def ico_globe(s):
    s.icon(circ(20, 20, 17), lift=3)
    for d in (ell(20, 20, 7, 16.5), poly([(20, 3.5), (20, 36.5)], False), poly([(3.5, 20), (36.5, 20)], False),
              "M6,11.5 C14,14.5 26,14.5 34,11.5", "M6,28.5 C14,25.5 26,25.5 34,28.5"):
        s.path(d, stroke=INK, sw=1.5)


def ico_fulmix(s):
    for i in range(8):
        a = -90 + i * 45
        s.strokes([(poly([pt(27, 12, 9.5, a), pt(27, 12, 12.5, a)], False), 2.5)], out=1)
    s.icon(circ(27, 12, 6.5), lift=2)
    s.icon("M2,28 C6,20 13,19 17,24 C20,28 24,29 27,25 C30,21 35,20 38,23 L38,37 L2,37 Z", lift=3)
    s.path("M6,32 C10,29 13,29 16,31.5", stroke=ICON_SH, sw=2)


def ico_twister(s):
    s.icon("M3,7 C3,2 37,2 37,7 C37,11 30,12.5 27.5,16 C25,20 28,24 24.5,28 C21.5,31 22,34.5 19.5,37.5 "
           "C18.5,38.8 16.5,38.5 16.8,36.5 C17.3,33.5 19.5,30.5 18.5,27.5 C17.5,24.5 13,21.5 12,17.5 "
           "C11,13.5 3,12 3,7 Z", lift=2.5)
    for d in ("M6,8 C12,10.5 28,10.5 34,8", "M12.5,15.5 C17,17.5 24,17.5 28,15", "M15.5,23 C18,24.5 22,24.5 25,22.5",
              "M18.5,30 C20,31 21.5,31 23,30"):
        s.path(d, stroke=ICON_SH, sw=2)


def ico_space(s):
    s.add('<g transform="rotate(-22 20 20)">')
    s.strokes([(arc(20, 20, 17.5, 180, 360).replace("A17.5,17.5", "A17.5,6"), 3.2)])
    s.icon(circ(20, 20, 11), lift=2.5)
    s.strokes([(arc(20, 20, 17.5, 0, 180).replace("A17.5,17.5", "A17.5,6"), 3.2)])
    s.add("</g>")
    s.path(circ(16, 16, 2.5), fill=ICON_SH)
    s.path(circ(23, 23.5, 1.6), fill=ICON_SH)


def person(s, cx, top, k=1.0, lift=2.5):
    s.icon(tf("M-11,26 C-11,17 -6.5,13.5 0,13.5 C6.5,13.5 11,17 11,26 Z", k, cx, top), lift=lift)
    s.icon(circ(cx, top + 6.5 * k, 6.5 * k), lift=lift * 0.7)


def ico_friends(s):
    person(s, 27, 5, 0.9)
    person(s, 15, 10)


def ico_sound_tab(s):
    s.add('<g transform="translate(-2,-2) scale(0.9)">')
    ico_sound(s)
    s.add("</g>")


# ---------------------------------------------------------------- small line icons

def mini_clock(s, c=WHITE, face_sh=ICON_SH):
    s.path(rr(8.5, 1, 5, 3.5, 1), fill=c, stroke=INK, sw=1.5)
    s.cel(circ(11, 12.5, 8.5), c, face_sh, lift=1.5, sw=1.5)
    s.path(poly([(11, 7.5), (11, 12.5), (14.5, 14.5)], False), stroke=INK, sw=1.5)


def mini_missile(s, x, y, rot, body=WHITE, nose=RED, k=1.0):
    s.add(f'<g transform="translate({f(x)},{f(y)}) rotate({rot}) scale({f(k)})">')
    s.path(poly([(-7, -2), (-10, -5), (-10, 5), (-7, 2)]), fill=nose, stroke=INK, sw=1.2)
    s.cel("M-8,-2.6 L3,-2.6 C6,-2.6 8,-1 9,0 C8,1 6,2.6 3,2.6 L-8,2.6 Z", body, ICON_SH if body == WHITE else None,
          lift=1, sw=1.3)
    s.path("M3.5,-2.6 C6,-2.6 8,-1 9,0 C8,1 6,2.6 3.5,2.6 Z", fill=nose, stroke=INK, sw=1.2)
    s.add("</g>")


def burst(s, cx, cy, R, c=YELLOW, sw=1.5):
    s.cel(star(cx, cy, R, R * 0.55, 8, rot=-90 + 22.5), c, SHADE.get(c, "#E0C21A"), lift=1.2, sw=sw)


def mini_avoid(s, arrow=WHITE):
    mini_missile(s, 11.5, 5.5, 0, k=0.88)
    s.strokes([("M3,18 C9,19 14,17 17,10", 2.4)], color=arrow, shade=arrow if arrow != WHITE else ICON_SH, out=1)
    s.cel(rounded_poly([(13, 10.5), (20, 6), (19.5, 13.5)], 0.8), arrow, SHADE.get(arrow, ICON_SH), lift=1, sw=1.5)


def mini_kill(s):
    burst(s, 13.5, 9.5, 8.5)
    mini_missile(s, 10.5, 12, -30, k=0.85)


def ico_time(s):
    mini_clock(s)


def ico_level(s):
    s.cel(rr(3, 10, 16, 10.5, 1.5), WHITE, ICON_SH, lift=1.5, sw=1.5)
    s.cel(rr(2, 6.5, 18, 5, 1.5), WHITE, ICON_SH, lift=1, sw=1.5)
    s.path(rr(9, 6.5, 4, 14, 0.5), fill=RED, stroke=INK, sw=1)
    s.path("M11,6.5 C7,1 3,3 6,6.5 Z M11,6.5 C15,1 19,3 16,6.5 Z", fill=RED, stroke=INK, sw=1.2)


def ico_retry_mini(s):
    retry_arrow(s, 11, 11.5, 7, 3.6, sw=1.5)


def ico_coin_mini(s):
    coin(s, 11, 11, 9, sw=1.5)


def mine(s, cx, cy, r, sw=1.5, body=WHITE, sh=ICON_SH):
    for i in range(8):
        a = i * 45
        s.path(poly([pt(cx, cy, r * 0.7, a - 14), pt(cx, cy, r * 1.35, a), pt(cx, cy, r * 0.7, a + 14)]),
               fill=body, stroke=INK, sw=sw)
    s.cel(circ(cx, cy, r), body, sh, lift=1.5, sw=sw)


def ico_mine(s):
    mine(s, 10, 12.5, 6, body="#C9D3DD", sh="#8A97A6")
    s.path(circ(10, 12.5, 2.2), fill=RED, stroke=INK, sw=1)
    s.specular(7.8, 10, 1.5, 0.8)
    burst(s, 17.5, 5, 4.2, sw=1.2)


def ico_asteroid(s):
    s.cel(rounded_poly([(4, 9), (9, 3), (16, 4), (20, 10), (18, 17), (11, 20), (4, 16)], 2), "#C9B8A3", "#9C8670",
          lift=1.8, sw=1.5)
    s.path(circ(9.5, 9.5, 2.2), fill="#9C8670")
    s.path(circ(14.5, 14, 1.6), fill="#9C8670")
    burst(s, 17.5, 5, 4.2, sw=1.2)


def ico_crash(s):
    for cx, cy, r in ((5, 6, 3.2), (8.5, 4, 3.6), (5, 2.5, 2.4)):
        s.path(circ(cx, cy, r), fill=GREY, stroke=INK, sw=1.2)
    for cx, cy, r in ((5, 6, 3.2), (8.5, 4, 3.6), (5, 2.5, 2.4)):
        s.path(circ(cx, cy, r - 0.9), fill="#BFC5CC")
    plane_top(s, 0.42, 5, 7.5, rot=40, sw=1.5)


def ico_heart_line(s):
    s.cel(heart(10, 10.5, 8.5), WHITE, ICON_SH, lift=1.5, sw=1.5)


def ico_speed(s):
    s.cel("M2,16 C2,1 18,1 18,16 Z", WHITE, ICON_SH, lift=1.5, sw=1.5)
    for a in (-160, -125, -90, -55):
        s.path(poly([pt(10, 15, 5.2, a), pt(10, 15, 6.6, a)], False), stroke=INK, sw=1.2)
    s.path(poly([(10, 15), pt(10, 15, 6.5, -30)], False), stroke=RED, sw=2)
    s.path(circ(10, 15, 1.6), fill=INK)


def ico_turn(s):
    s.strokes([("M4,18 L4,11 C4,6 8,4.5 12,4.5", 3)], out=1)
    s.cel(rounded_poly([(11, 0.5), (18.5, 4.5), (11, 8.5)], 0.8), WHITE, ICON_SH, lift=1, sw=1.5)


def small_heart(s, active):
    if active:
        s.cel(heart(8, 8.3, 6.8), RED, SHADE[RED], lift=1.3, sw=1.5)
        s.specular(5.3, 5.6, 1.7, 1, op=0.95)
    else:
        s.cel(heart(8, 8.3, 6.8), GREY, SHADE[GREY], lift=1.3, sw=1.5)


def gift(s, box, box_sh, rib, rib_sh, k=1.0, dx=0, dy=0):
    def T(d):
        return tf(d, k, dx, dy)
    s.cel(T("M5,17 L35,17 L35,37 L5,37 Z"), box, box_sh, lift=2.5, sw=2)
    s.path(T("M17,17 L23,17 L23,37 L17,37 Z"), fill=rib, stroke=INK, sw=1.5)
    s.path(T("M20,13 C12,1 2,5 9,12.5 Z M20,13 C28,1 38,5 31,12.5 Z"), fill=rib, stroke=INK, sw=2)
    s.cel(T("M3,11 L37,11 L37,19 L3,19 Z"), box, box_sh, lift=2, sw=2)
    s.path(T("M16.5,11 L23.5,11 L23.5,19 L16.5,19 Z"), fill=rib, stroke=INK, sw=1.5)
    s.path(T("M16.5,19 L23.5,19 L23.5,21.5 L16.5,21.5 Z"), fill=rib_sh)


# ---------------------------------------------------------------- buttons and props

def label(s, x, y, txt, size):
    s.text(x, y, txt, size, WHITE, ink=INK, inkw=3.5)


def cart_small(s, dx, dy, k=0.5):
    s.add(f'<g transform="translate({f(dx)},{f(dy)}) scale({f(k)})">')
    s.strokes([(poly([(3, 8), (10, 8), (16, 34), (40, 34)], False), 5)], out=3)
    s.icon(rounded_poly([(9, 12), (44, 12), (39, 29), (14, 29)], 2.5), sw=3.5, lift=4)
    for x in (18, 36):
        s.icon(circ(x, 40, 4.5), sw=3.5, lift=2)
    s.add("</g>")


def padlock(s, cx, cy, k=1.0, body=WHITE, sh=ICON_SH, sw=2):
    s.strokes([(tf("M-6.5,0 L-6.5,-5 C-6.5,-14 6.5,-14 6.5,-5 L6.5,0", k, cx, cy), 3.6 * k)], color=body, shade=sh,
              out=sw / 2 + 0.3)
    s.cel(rr(cx - 10 * k, cy - 2 * k, 20 * k, 16 * k, 3 * k), body, sh, lift=2 * k, sw=sw)
    s.path(tf("M0,3 C-2.2,3 -2.6,6 -1,7 L-1.5,10.5 L1.5,10.5 L1,7 C2.6,6 2.2,3 0,3 Z", k, cx, cy), fill=INK)


def check(s, cx, cy, k=1.0):
    s.strokes([(tf("M-11,0 L-3.5,7.5 L11,-8", k, cx, cy), 6 * k)], out=2)


def camera(s, dx, dy, k=1.0):
    s.cel(tf("M17,6 L25,1.5 L25,16.5 L17,12 Z", k, dx, dy), WHITE, ICON_SH, lift=1.5)
    s.cel(rr(dx, dy + 2 * k, 18 * k, 14 * k, 3 * k), WHITE, ICON_SH, lift=2)
    s.path(circ(dx + 6.5 * k, dy + 8.5 * k, 3.2 * k), fill=RED, stroke=INK, sw=1.5)


def shop_button(name, face, draw):
    s = Svg(84, 44)
    s.button(1, 1, 82, 42, 12, face, lip_h=4)
    draw(s)
    A.put(name, s)


def lock_button(s):
    padlock(s, 42, 18, 1.05)


def buy_button(s):
    cart_small(s, 10, 7, 0.52)
    label(s, 51, 28.5, "BUY", 19)


def equip_button(s):
    label(s, 42, 27.5, "EQUIP", 17)


def equiped_button(s):
    check(s, 42, 19.5, 1.15)


def freecam_button(s):
    camera(s, 9, 11, 1.0)
    label(s, 55, 27.5, "FREE", 17)


def login_button(s):
    person(s, 19, 7, 0.85, lift=2)
    label(s, 51, 27, "LOG IN", 14)


def friends_button(s):
    person(s, 17, 7, 0.85, lift=2)
    s.strokes([(poly([(29, 10), (29, 20)], False), 3), (poly([(24, 15), (34, 15)], False), 3)], out=1.5)
    label(s, 55, 27, "INVITE", 13)


def back_button():
    s = Svg(52, 52)
    s.round_button(26, 25, 24, RED, lip_h=4)
    s.specular(13.5, 12.5, 4.5, 2.2, rot=-45, op=0.7)
    s.strokes([(poly([(15, 28), (26, 17), (37, 28)], False), 6.5)], out=2)
    return s


def circle_back():
    s = Svg(80, 80)
    s.round_button(40, 39, 37, BLUE, lip_h=5)
    s.path(circ(40, 36.5, 31), stroke=WHITE, sw=2.5, extra=' opacity="0.35"')
    s.specular(22, 20, 7, 3.5, rot=-45, op=0.7)
    return s


def back_big_title():
    """Three-slice banner: left cap 0-32, a plain middle 32-64 that stretches, right cap 64-96."""
    s = Svg(96, 48)
    for sx in (1, -1):
        tail = [(0, 14), (16, 14), (16, 46), (0, 46), (7, 30)]
        if sx < 0:
            tail = [(96 - x, y) for x, y in tail]
        s.path(rounded_poly(tail, 1.5), fill="#1F1F1F", stroke=INK)
        s.path(poly([(16, 40), (10, 46), (16, 46)] if sx > 0 else [(80, 40), (86, 46), (80, 46)]), fill="#000000")
    s.lipped(rr(8, 3, 80, 38, 6), rr(8, 3, 80, 34, 6), DARK, lip="#1F1F1F", hi="#555555")
    return s


def gift_rays():
    s = Svg(300, 300)
    g = s.uid("g")
    s.defs.append(f'<radialGradient id="{g}" cx="150" cy="150" r="150" gradientUnits="userSpaceOnUse">'
                  f'<stop offset="0.15" stop-color="{YELLOW}" stop-opacity="1"/>'
                  f'<stop offset="0.7" stop-color="{GOLD}" stop-opacity="0.85"/>'
                  f'<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>')
    n = 16
    d = []
    for i in range(n):
        a = i * 360 / n
        p1, p2 = pt(150, 150, 150, a - 360 / n / 4), pt(150, 150, 150, a + 360 / n / 4)
        d.append(f"M150,150 L{f(p1[0])},{f(p1[1])} A150,150 0 0,1 {f(p2[0])},{f(p2[1])} Z")
    s.path(" ".join(d), fill=f"url(#{g})")
    return s


def gift_ribbon():
    """Three-slice ribbon: left cap 0-40, a plain middle 40-56 that stretches, right cap 56-96."""
    s = Svg(96, 56)
    for sx in (1, -1):
        tail = [(0, 16), (24, 16), (24, 52), (0, 52), (8, 34)]
        if sx < 0:
            tail = [(96 - x, y) for x, y in tail]
        s.cel(rounded_poly(tail, 1.5), SHADE[RED], "#7A0010", lift=2)
        fold = [(12, 44), (24, 52), (24, 44)] if sx > 0 else [(84, 44), (72, 52), (72, 44)]
        s.path(poly(fold), fill="#5C000C", stroke=INK, sw=1.5)
    s.lipped(rr(12, 4, 72, 42, 5), rr(12, 4, 72, 38, 5), RED)
    s.path(poly([(12, 9.5), (84, 9.5)], False), stroke=LIGHT[RED], sw=1.5)
    s.path(poly([(12, 37.5), (84, 37.5)], False), stroke=SHADE[RED], sw=1.5)
    return s


def mk(n, w, h, fn):
    s = Svg(w, h)
    fn(s)
    A.put(n, s)


def coin_svg(n, size, r):
    s = Svg(size, size)
    coin(s, size / 2, size / 2, r)
    A.put(n, s)


A.put("Comp_Lu_ButtonBack", back_button())
A.put("Comp_Lu_ButtonBackButtonCircle", circle_back())
shop_button("Bt_ShopBuy", GREEN, buy_button)
shop_button("Bt_ShopLocked", GREY, lock_button)
shop_button("Bt_ShopEquiped", YELLOW, equiped_button)
shop_button("Bt_ShopEquip", BLUE, equip_button)
shop_button("Bt_FreeCam", RED, freecam_button)
shop_button("Bt_FbLogin", BLUE, login_button)
shop_button("Bt_FbAddFriends", BLUE, friends_button)
coin_svg("Item_Coin", 40, 18)
coin_svg("Item_CoinBig", 48, 22)
A.put("BackBigTitle", back_big_title())
A.put("Gift_BackgroundBig", gift_rays())
A.put("Gift_Ribbon", gift_ribbon())
ICONS = [  # name, canvas side, drawing
    ("Ico_BlackGift", 40, lambda s: gift(s, "#4D4D4D", "#262626", GREY, SHADE[GREY])),
    ("Ico_RedGift", 40, lambda s: gift(s, RED, SHADE[RED], YELLOW, SHADE[YELLOW])),
    ("MissileTime_icoLightMini", 22, lambda s: mini_clock(s, "#B5E6FB", "#73CCF6")),
    ("MissileAvoided_icoLightMini", 22, lambda s: mini_avoid(s, GREEN)),
    ("MissileKilled_icoLightMini", 22, mini_kill),
    ("Ico_LeaderboardAndTrophee", 48, ico_trophy),
    ("Ico_Medal3", 48, ico_medal),
    ("Ico_Shop", 48, ico_cart),
    ("Ico_MainMenu", 48, ico_home),
    ("Ico_Retry", 48, ico_retry),
    ("Ico_Option", 48, ico_gear),
    ("Ico_Sound", 40, ico_sound_tab),
    ("Ico_Debug", 40, lambda s: (s.add('<g transform="translate(-2,-2) scale(0.9)">'), ico_code(s), s.add("</g>"))),
    ("Ico_Info", 40, lambda s: (s.add('<g transform="translate(-2,-2) scale(0.9)">'), ico_info(s), s.add("</g>"))),
    ("Ico_Minus", 48, ico_minus),
    ("Ico_Plus", 48, ico_plus),
    ("Ico_Plane", 40, ico_plane),
    ("Ico_Attack", 40, ico_attack),
    ("Ico_Deffense", 40, ico_shield),
    ("Ico_ShopPlane_Heart", 20, ico_heart_line),
    ("Ico_ShopPlane_Speed", 20, ico_speed),
    ("Ico_ShopPlane_Turn", 20, ico_turn),
    ("Ico_Heart_Small_Active", 16, lambda s: small_heart(s, True)),
    ("Ico_Heart_Small_Inactive", 16, lambda s: small_heart(s, False)),
    ("Ico_Stat", 48, ico_stat),
    ("Ico_Global", 40, ico_globe),
    ("Ico_FulmixMode", 40, ico_fulmix),
    ("Ico_TwisterMode", 40, ico_twister),
    ("Ico_SpaceMode", 40, ico_space),
    ("Ico_InfoStat_Time", 22, ico_time),
    ("Ico_InfoStat_MAvoided", 22, mini_avoid),
    ("Ico_InfoStat_MKilled", 22, mini_kill),
    ("Ico_InfoStat_Level", 22, ico_level),
    ("Ico_InfoStat_Retry", 22, ico_retry_mini),
    ("Ico_InfoStat_CoinsCollected", 22, ico_coin_mini),
    ("Ico_InfoStat_MineKilled", 22, ico_mine),
    ("Ico_InfoStat_AsteroidKilled", 22, ico_asteroid),
    ("Ico_InfoStat_PlaneCrash", 22, ico_crash),
    ("Ico_Friends", 40, ico_friends),
    ("Ico_Play", 48, ico_play),
]
for name, side, draw in ICONS:
    mk(name, side, side, draw)

if __name__ == "__main__":
    A.write()
