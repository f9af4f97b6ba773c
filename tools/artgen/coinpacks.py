"""Generates assets/art/UiInAppPurchase: the four coin-pack pictures (pile, bag, chest, gold bar)."""
from uikit import (Atlas, Svg, INK, WHITE, RED, YELLOW, GOLD, GOLD_SH, GOLD_HI, f, circ, ell, rr, star,
                   rounded_poly, coin)

A = Atlas("UiInAppPurchase")
WOOD, WOOD_SH, WOOD_HI = "#B8763A", "#8A5422", "#D9A066"
SACK, SACK_SH, SACK_HI = "#D9A766", "#A8753A", "#F0CC94"


def stack(s, cx, base, n, rx=17, ry=6, h=6):
    """A stack of n coins seen from the side, standing on y = base."""
    top = base - n * h
    body = (f"M{f(cx - rx)},{f(top)} L{f(cx - rx)},{f(base)} A{f(rx)},{f(ry)} 0 0,0 {f(cx + rx)},{f(base)} "
            f"L{f(cx + rx)},{f(top)} Z")
    s.cel(body, GOLD, GOLD_SH, lift=0.01, sw=2)
    for i in range(1, n):
        y = base - i * h
        s.path(f"M{f(cx - rx)},{f(y)} A{f(rx)},{f(ry)} 0 0,0 {f(cx + rx)},{f(y)}", stroke=GOLD_SH, sw=1.5)
    s.add(f'<rect x="{f(cx - rx + 3)}" y="{f(top)}" width="4" height="{f(n * h)}" fill="{GOLD_HI}" opacity="0.8"/>')
    s.path(f"M{f(cx - rx)},{f(base)} A{f(rx)},{f(ry)} 0 0,0 {f(cx + rx)},{f(base)}", stroke=INK, sw=2)
    s.cel(ell(cx, top, rx, ry), GOLD, GOLD_SH, hi=GOLD_HI, lift=1.2, sw=2)
    s.path(ell(cx, top, rx * 0.62, ry * 0.6), stroke=GOLD_SH, sw=1.3)


def sparkle(s, x, y, r):
    s.path(star(x, y, r, r * 0.28, 4), fill=WHITE, stroke=INK, sw=1.2)


def pile():
    s = Svg(120, 120)
    s.add('<ellipse cx="60" cy="104" rx="50" ry="9" fill="#1E2A3A" opacity="0.15"/>')
    stack(s, 40, 96, 6)
    stack(s, 78, 94, 9)
    stack(s, 58, 106, 4)
    coin(s, 96, 94, 13)
    coin(s, 22, 98, 11)
    sparkle(s, 96, 28, 7)
    sparkle(s, 30, 44, 5)
    return s


def bag():
    s = Svg(120, 120)
    s.add('<ellipse cx="60" cy="108" rx="46" ry="8" fill="#1E2A3A" opacity="0.15"/>')
    body = ("M44,36 C30,46 14,62 14,82 C14,100 32,108 60,108 C88,108 106,100 106,82 C106,62 90,46 76,36 Z")
    s.cel(body, SACK, SACK_SH, hi=SACK_HI, lift=5)
    s.cel("M36,18 C40,11 45,19 49,13 C53,19 57,10 61,15 C65,9 70,19 74,13 C78,19 82,12 85,18 "
          "C84,26 80,31 76,36 L44,36 C40,31 36,25 36,18 Z",
          SACK, SACK_SH, hi=SACK_HI, lift=3)
    s.cel(rr(40, 31, 40, 9, 4), RED, "#B00017", hi="#FF5A6E", lift=2)
    coin(s, 60, 74, 20)
    for x, y, r in ((22, 104, 10), (98, 106, 9)):
        coin(s, x, y, r)
    sparkle(s, 100, 40, 6)
    return s


def chest():
    s = Svg(120, 120)
    s.add('<ellipse cx="60" cy="108" rx="52" ry="8" fill="#1E2A3A" opacity="0.15"/>')
    s.cel("M14,40 C14,20 106,20 106,40 L106,50 L14,50 Z", WOOD_SH, "#6A3E16", lift=2)
    for cx, cy in ((34, 52), (50, 44), (68, 46), (86, 52), (60, 54), (42, 56), (78, 56)):
        s.cel(ell(cx, cy, 11, 5.5), GOLD, GOLD_SH, hi=GOLD_HI, lift=1.2, sw=1.5)
    coin(s, 50, 44, 10)
    coin(s, 74, 46, 9)
    s.cel(rr(10, 56, 100, 50, 6), WOOD, WOOD_SH, hi=WOOD_HI, lift=4)
    for x in (12, 44, 76):
        s.path(f"M{x + 6},62 L{x + 26},62", stroke=WOOD_SH, sw=1.5)
    s.cel(rr(10, 56, 100, 10, 3), GOLD, GOLD_SH, hi=GOLD_HI, lift=2)
    for x in (22, 92):
        s.cel(rr(x - 5, 56, 10, 50, 2), GOLD, GOLD_SH, hi=GOLD_HI, lift=2)
    s.cel(rr(51, 66, 18, 22, 4), GOLD, GOLD_SH, hi=GOLD_HI, lift=2)
    s.path("M60,72 C57.5,72 57,75.5 58.8,76.5 L58,82 L62,82 L61.2,76.5 C63,75.5 62.5,72 60,72 Z", fill=INK)
    sparkle(s, 96, 24, 7)
    sparkle(s, 26, 28, 5)
    return s


def ingot(s, x, y, w=44, h=20):
    d = rounded_poly([(x + 7, y), (x + w - 7, y), (x + w, y + h), (x, y + h)], 2)
    s.cel(d, GOLD, GOLD_SH, hi=GOLD_HI, lift=3)
    s.cel(rounded_poly([(x + 10, y + 3.5), (x + w - 10, y + 3.5), (x + w - 13, y + 9), (x + 13, y + 9)], 1),
          GOLD_HI, GOLD, lift=1, sw=0)


def gold_bar():
    s = Svg(120, 120)
    s.add('<ellipse cx="60" cy="104" rx="52" ry="8" fill="#1E2A3A" opacity="0.15"/>')
    for x in (4, 42, 80):
        ingot(s, x, 82, 36, 18)
    for x in (23, 61):
        ingot(s, x, 64, 36, 18)
    ingot(s, 42, 46, 36, 18)
    sparkle(s, 92, 40, 8)
    sparkle(s, 22, 52, 5)
    sparkle(s, 104, 62, 4.5)
    return s


A.put("PurchaseItemPileOfCoins", pile())
A.put("PurchaseItemBagOfCoins", bag())
A.put("PurchaseItemChestOfCoins", chest())
A.put("PurchaseItemGoldBar", gold_bar())

if __name__ == "__main__":
    A.write()
