"""The gift panel's armatures: "GiftBox" (a red present with a yellow ribbon; origin at its bottom
centre, it stands on the band's lower edge; about 100 x 110 above the origin) with "Wait" (looping
wiggle), "Open" (once: the lid flies off, light pours out, then holds) and "Close" (once: the lid drops
back); and "TapTo" (a tapping hand whose fingertip is the origin, the hand below and to the right)
with "TapToKill" and "TapToOpen" (loops) and "None" (hidden). The hand is shared with the tutorial.
"""
from skelkit import Armature, cycle
from uikit import INK, RED, YELLOW, BLUE, rr, circ, ell, star

RED_SH, RED_HI = "#B00017", "#FF5A6E"
YEL_SH = "#E0C21A"
SKIN, SKIN_SH = "#FFFFFF", "#CCD6E2"
BLUE_SH = "#0F6BC0"


def hand_svg():
    """A pointing hand, 44 x 56, its index fingertip at (16, 3)."""
    outline = f'stroke="{INK}" stroke-width="2" stroke-linejoin="round"'
    return (f'<path d="{rr(12, 47, 26, 8, 2.5)}" fill="{BLUE}" {outline}/>'
            f'<rect x="13" y="51" width="24" height="3" fill="{BLUE_SH}"/>'
            f'<path d="{ell(10, 37, 5.5, 8)}" fill="{SKIN}" {outline}/>'
            f'<path d="{rr(9, 21, 30, 29, 9)}" fill="{SKIN}" {outline}/>'
            f'<path d="M12,42 Q24,50 37,40 L37,47 Q24,52 12,47 Z" fill="{SKIN_SH}"/>'
            + "".join(f'<path d="{circ(x, y, 5)}" fill="{SKIN}" {outline}/>' for x, y in ((26, 25), (32, 26.5), (36.5, 29)))
            + f'<rect x="11.5" y="8" width="9" height="26" fill="{SKIN}"/>'
            f'<path d="M11,33 V8 A5,5 0 0 1 21,8 V24" fill="none" {outline} stroke-linecap="round"/>'
            f'<path d="M13.5,6 A3,3 0 0 1 17,4.6" fill="none" stroke="{SKIN_SH}" stroke-width="1.4" stroke-linecap="round"/>'
            f'<path d="M14,14 H18" stroke="{SKIN_SH}" stroke-width="1.2" stroke-linecap="round"/>')


def add_hand(a, name="TapHand"):
    return a.picture(name, 44, 56, hand_svg())


def wrapped(w, h, band, shade, highlight, top_shadow=False):
    """A red box face w x h with a yellow ribbon `band` wide down its middle, its lower `shade` darker."""
    face, bx = rr(1, 1, w - 2, h - 2, 5), (w - band) / 2
    hx, hy, hw, hh = highlight
    inner = (f'<rect x="0" y="{h - shade}" width="{w}" height="{shade}" fill="{RED_SH}"/>'
             f'<rect x="{hx}" y="{hy}" width="{hw}" height="{hh}" rx="{min(hw, hh) / 2}" fill="{RED_HI}"/>'
             f'<rect x="{bx}" y="0" width="{band}" height="{h}" fill="{YELLOW}"/>'
             f'<rect x="{bx}" y="{h - shade}" width="{band}" height="{shade}" fill="{YEL_SH}"/>')
    if top_shadow:  # under the lid's lip
        inner += f'<rect x="0" y="0" width="{w}" height="5" fill="#000000" opacity="0.2"/>'
    return (f'<defs><clipPath id="f"><path d="{face}"/></clipPath></defs>'
            f'<path d="{face}" fill="{RED}"/><g clip-path="url(#f)">{inner}</g>'
            f'<path d="M{bx},1 V{h - 1} M{bx + band},1 V{h - 1}" stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="{face}" fill="none" stroke="{INK}" stroke-width="2"/>')


# --- GiftBox -------------------------------------------------------------------------------------------
def gift_box():
    a = Armature("GiftBox", "A present standing on its origin (bottom centre): body 86 x 64, lid 100 x 26, bow on top.")
    a.picture("GiftBody", 86, 64, wrapped(86, 64, band=18, shade=20, highlight=(4, 4, 8, 38), top_shadow=True))
    a.picture("GiftLid", 100, 26, wrapped(100, 26, band=20, shade=9, highlight=(5, 4, 36, 4)))
    loop = "M29,21 C22,8 6,0 3,8 C0,16 12,22 29,21 Z"
    a.picture("GiftBowLoop", 32, 24,
              f'<path d="{loop}" fill="{YELLOW}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
              f'<path d="M25,19 C19,12 10,8 8,11 C7,14 14,18 25,19 Z" fill="{YEL_SH}"/>')
    a.picture("GiftKnot", 16, 14, f'<path d="{rr(1, 1, 14, 12, 4)}" fill="{YELLOW}" stroke="{INK}" stroke-width="2"/>'
                                  f'<rect x="4" y="3" width="5" height="2.5" rx="1.2" fill="#FFFFFF" opacity="0.7"/>')
    a.picture("GiftInside", 80, 12, f'<path d="M4,11 L10,1 H70 L76,11 Z" fill="#6E000E" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>'
                                    f'<path d="M14,3 H66 L68,7 H12 Z" fill="#3C0008"/>')
    rays = "".join(f'<path d="M{60 + dx * 0.12 - 3},118 L{60 + dx - 10},0 L{60 + dx + 10},0 L{60 + dx * 0.12 + 3},118 Z" '
                   f'fill="#FFFFFF" opacity="0.6"/>' for dx in (-50, -25, 0, 25, 50))
    a.picture("GiftLight", 120, 120, rays + f'<path d="{ell(60, 112, 38, 10)}" fill="{YELLOW}" opacity="0.6"/>')
    a.picture("GiftSparkle", 16, 16, f'<path d="{star(8, 8, 7.5, 2.6, 4, -90)}" fill="{YELLOW}" stroke="{INK}" stroke-width="1"/>'
                                     f'<circle cx="8" cy="8" r="1.8" fill="#FFFFFF"/>')
    a.picture("GiftShadow", 110, 10, f'<path d="{ell(55, 5, 54, 4.5)}" fill="#1E2A3A" opacity="0.18"/>')

    a.bone("root")
    a.bone("shadow", "root")
    a.bone("light", "root", y=-60)
    a.bone("box", "root")
    a.bone("inside", "root", y=-62)
    sparkles = [(-48, -128, 0.8), (40, -140, 1), (-20, -160, 0.7), (58, -104, 0.9), (8, -176, 0.6)]
    for i in range(len(sparkles)):
        a.bone(f"sparkle{i}", "root", y=-70)
    a.bone("lid", "root", y=-60)
    a.bone("bowL", "lid", x=-2, y=-22)
    a.bone("bowR", "lid", x=2, y=-22, scaleX=-1)
    a.bone("knot", "lid", y=-24)

    a.slot("shadow", "shadow", [("GiftShadow", 0, 0, 55, 10)])  # under the box's foot, above the band's edge
    a.slot("light", "light", [("GiftLight", 0, 0, 60, 112)], display_index=-1)
    a.slot("body", "box", [("GiftBody", 0, 0, 43, 64)])
    a.slot("inside", "inside", [("GiftInside", 0, 0, 40, 6)], display_index=-1)
    for i in range(len(sparkles)):
        a.slot(f"sparkle{i}", f"sparkle{i}", [("GiftSparkle", 0, 0)], alpha=0)
    a.slot("bowL", "bowL", [("GiftBowLoop", 0, 0, 30, 21)])
    a.slot("bowR", "bowR", [("GiftBowLoop", 0, 0, 30, 21)])
    a.slot("lid", "lid", [("GiftLid", 0, 0, 50, 24)])
    a.slot("knot", "knot", [("GiftKnot", 0, 0)])

    # Wait: a breath, then something inside jostles the box: squash, two wobbles, the lid lagging behind.
    wait = a.anim("Wait", 1.8, 0, "closed: it breathes, then jiggles as if something inside wanted out")
    wait.bone("box", (0, {"scaleX": 1, "scaleY": 1, "rotation": 0, "ease": "easeInOut"}),
              (0.45, {"scaleX": 0.99, "scaleY": 1.015, "ease": "easeInOut"}), (0.9, {"scaleX": 1, "scaleY": 1, "ease": "easeOut"}),
              (1.0, {"scaleX": 1.07, "scaleY": 0.9, "rotation": 0, "ease": "easeOut"}), (1.1, {"scaleX": 0.96, "scaleY": 1.06, "rotation": -5, "ease": "easeInOut"}),
              (1.25, {"scaleX": 1, "scaleY": 1, "rotation": 5, "ease": "easeInOut"}), (1.4, {"rotation": -2.5, "ease": "easeInOut"}),
              (1.55, {"rotation": 0, "ease": "easeOut"}), (1.8, {"scaleX": 1, "scaleY": 1, "rotation": 0}))
    wait.bone("lid", (0, {"y": 0, "x": 0, "rotation": 0, "ease": "easeInOut"}), (0.45, {"y": -1}), (0.9, {"y": 0, "ease": "easeOut"}),
              (1.0, {"y": 6, "x": 0, "rotation": 0, "ease": "easeOut"}), (1.14, {"y": -12, "x": -5, "rotation": -8, "ease": "easeIn"}),
              (1.28, {"y": 0, "x": 5, "rotation": 6, "ease": "easeInOut"}), (1.43, {"x": -2, "rotation": -3, "ease": "easeInOut"}),
              (1.6, {"x": 0, "rotation": 0, "ease": "easeOut"}), (1.8, {"y": 0, "x": 0, "rotation": 0}))
    for bow, sign in (("bowL", 1), ("bowR", -1)):  # the loops flap a beat after the lid
        wait.bone(bow, (0, {"rotation": 0, "ease": "easeInOut"}), (0.45, {"rotation": sign * 3, "ease": "easeInOut"}), (0.9, {"rotation": 0}),
                  (1.05, {"rotation": -sign * 10, "ease": "easeOut"}), (1.2, {"rotation": sign * 16, "ease": "easeInOut"}),
                  (1.36, {"rotation": -sign * 8, "ease": "easeInOut"}), (1.52, {"rotation": sign * 4, "ease": "easeInOut"}),
                  (1.7, {"rotation": 0}), (1.8, {"rotation": 0}))
    wait.bone("shadow", (0, {"scaleX": 1}), (1.0, {"scaleX": 1, "ease": "easeOut"}), (1.05, {"scaleX": 1.06, "ease": "easeInOut"}),
              (1.3, {"scaleX": 1}), (1.8, {"scaleX": 1}))

    # Open: squash (anticipation), stretch, the lid shoots off spinning; light and sparkles burst out.
    open_ = a.anim("Open", 0.8, 1, "opens: squash, stretch, the lid flies off, light and sparkles pour out; holds open")
    open_.bone("box", (0, {"scaleX": 1, "scaleY": 1, "ease": "easeOut"}), (0.12, {"scaleX": 1.14, "scaleY": 0.8, "ease": "easeOut"}),
               (0.22, {"scaleX": 0.92, "scaleY": 1.14, "ease": "easeInOut"}), (0.36, {"scaleX": 1.04, "scaleY": 0.95, "ease": "easeInOut"}),
               (0.5, {"scaleX": 1, "scaleY": 1}), (0.8, {"scaleX": 1, "scaleY": 1}))
    open_.bone("lid", (0, {"y": 0, "x": 0, "rotation": 0, "ease": "easeOut"}), (0.12, {"y": 12, "x": 0, "rotation": 0, "ease": "easeOut"}),
               (0.55, {"y": -170, "x": 80, "rotation": 35, "ease": "easeIn"}), (0.8, {"y": -190, "x": 130, "rotation": 70}))
    open_.slot("lid", (0, {"alpha": 1}), (0.4, {"alpha": 1, "ease": "easeIn"}), (0.62, {"alpha": 0}))
    open_.slot("knot", (0, {"alpha": 1}), (0.4, {"alpha": 1, "ease": "easeIn"}), (0.62, {"alpha": 0}))
    for bow, sign in (("bowL", 1), ("bowR", -1)):
        open_.bone(bow, (0.12, {"rotation": 0, "ease": "easeOut"}), (0.25, {"rotation": -sign * 30, "ease": "easeInOut"}),
                   (0.45, {"rotation": sign * 12}))
        open_.slot(bow, (0, {"alpha": 1}), (0.4, {"alpha": 1, "ease": "easeIn"}), (0.62, {"alpha": 0}))
    open_.bone("inside", (0, {"y": 0, "scaleX": 1, "scaleY": 1, "ease": "easeOut"}), (0.12, {"y": 12, "scaleX": 1.14, "ease": "easeOut"}),
               (0.22, {"y": -9, "scaleX": 0.92, "ease": "easeInOut"}), (0.36, {"y": 3, "scaleX": 1.04, "ease": "easeInOut"}),
               (0.5, {"y": 0, "scaleX": 1}))
    open_.slot("inside", (0.14, {"displayIndex": 0}))
    open_.slot("light", (0.16, {"displayIndex": 0, "alpha": 0, "ease": "easeOut"}), (0.3, {"alpha": 1}))
    open_.bone("light", (0.16, {"scaleX": 0.2, "scaleY": 0.2, "ease": "easeOutBack"}), (0.45, {"scaleX": 1, "scaleY": 1}))
    for i, (x, y, s) in enumerate(sparkles):
        t0 = 0.18 + i * 0.05
        open_.bone(f"sparkle{i}", (t0, {"x": 0, "y": 0, "scaleX": 0.3, "scaleY": 0.3, "rotation": 0, "ease": "easeOut"}),
                   (t0 + 0.35, {"x": x, "y": y + 70, "scaleX": s, "scaleY": s, "rotation": 90}))
        open_.slot(f"sparkle{i}", (t0, {"alpha": 1}), (t0 + 0.25, {"alpha": 1, "ease": "easeIn"}), (min(0.8, t0 + 0.42), {"alpha": 0}))
    open_.bone("shadow", (0, {"scaleX": 1, "ease": "easeOut"}), (0.12, {"scaleX": 1.12, "ease": "easeOut"}),
               (0.22, {"scaleX": 0.94, "ease": "easeInOut"}), (0.5, {"scaleX": 1}))

    # Close: the lid drops back in from above, the box squashes under it and it settles shut.
    close = a.anim("Close", 0.5, 1, "closes: the lid drops back on, the box squashes and settles")
    close.slot("light", (0, {"displayIndex": 0, "alpha": 1, "ease": "easeIn"}), (0.16, {"alpha": 0}), (0.17, {"displayIndex": -1}))
    close.bone("light", (0, {"scaleX": 1, "scaleY": 1, "ease": "easeIn"}), (0.16, {"scaleX": 0.6, "scaleY": 0.3}))
    close.slot("inside", (0, {"displayIndex": 0}), (0.2, {"displayIndex": -1}))
    close.bone("lid", (0, {"y": -150, "x": 0, "rotation": -14, "ease": "easeIn"}), (0.2, {"y": 0, "rotation": 0, "ease": "easeOut"}),
               (0.3, {"y": -8, "ease": "easeIn"}), (0.38, {"y": 0, "ease": "easeOut"}), (0.5, {"y": 0}))
    close.slot("lid", (0, {"alpha": 0, "ease": "easeOut"}), (0.06, {"alpha": 1}))
    close.slot("knot", (0, {"alpha": 0, "ease": "easeOut"}), (0.06, {"alpha": 1}))
    for bow, sign in (("bowL", 1), ("bowR", -1)):
        close.slot(bow, (0, {"alpha": 0, "ease": "easeOut"}), (0.06, {"alpha": 1}))
        close.bone(bow, (0, {"rotation": sign * 20, "ease": "easeIn"}), (0.2, {"rotation": -sign * 18, "ease": "easeInOut"}),
                   (0.32, {"rotation": sign * 8, "ease": "easeInOut"}), (0.5, {"rotation": 0}))
    close.bone("box", (0, {"scaleX": 1, "scaleY": 1}), (0.2, {"scaleX": 1, "scaleY": 1, "ease": "easeOut"}),
               (0.26, {"scaleX": 1.1, "scaleY": 0.86, "ease": "easeInOut"}), (0.38, {"scaleX": 0.97, "scaleY": 1.03, "ease": "easeInOut"}),
               (0.5, {"scaleX": 1, "scaleY": 1}))
    close.bone("shadow", (0.2, {"scaleX": 1, "ease": "easeOut"}), (0.26, {"scaleX": 1.1, "ease": "easeInOut"}), (0.5, {"scaleX": 1}))
    a.save("skel_gift.py")


# --- TapTo ----------------------------------------------------------------------------------------------
def tap_to():
    a = Armature("TapTo", "A tapping hand: the fingertip is the origin, the hand lies below and to its right.")
    add_hand(a)
    a.picture("TapRing", 44, 44, f'<circle cx="22" cy="22" r="19" fill="none" stroke="{INK}" stroke-width="5" opacity="0.25"/>'
                                 f'<circle cx="22" cy="22" r="19" fill="none" stroke="#FFFFFF" stroke-width="3"/>')
    cross = "".join(f'<path d="M{x1},{y1} L{x2},{y2}" stroke="{col}" stroke-width="{w}" stroke-linecap="round"/>'
                    for col, w in ((INK, 5), (RED, 2.6))
                    for x1, y1, x2, y2 in ((22, 2, 22, 11), (22, 33, 22, 42), (2, 22, 11, 22), (33, 22, 42, 22)))
    a.picture("TapTarget", 44, 44, f'<circle cx="22" cy="22" r="14" fill="none" stroke="{INK}" stroke-width="5"/>'
                                   f'<circle cx="22" cy="22" r="14" fill="none" stroke="{RED}" stroke-width="2.6"/>{cross}'
                                   f'<circle cx="22" cy="22" r="3" fill="{RED}" stroke="{INK}" stroke-width="1.5"/>')
    a.picture("TapStar", 18, 18, f'<path d="{star(9, 9, 8.5, 3.2, 4, -90)}" fill="{YELLOW}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
                                 f'<circle cx="9" cy="9" r="1.8" fill="#FFFFFF"/>')
    a.picture("TapLabel", 64, 30, '<text x="32" y="24" font-family="Open Sans" font-weight="bold" font-style="italic" font-size="22" '
                                  f'text-anchor="middle" fill="{INK}" stroke="{INK}" stroke-width="5" stroke-linejoin="round">TAP!</text>'
                                  '<text x="32" y="24" font-family="Open Sans" font-weight="bold" font-style="italic" font-size="22" '
                                  'text-anchor="middle" fill="#FFFFFF">TAP!</text>')

    a.bone("root")
    a.bone("target", "root")
    a.bone("ring", "root")
    a.bone("ring2", "root")
    stars = [(-26, -20), (0, -34), (26, -20)]
    for i in range(len(stars)):
        a.bone(f"star{i}", "root")
    a.bone("label", "root", x=44, y=-30)
    a.bone("hand", "root", rotation=-18)
    slots = ["target", "ring", "ring2"] + [f"star{i}" for i in range(len(stars))] + ["label", "hand"]
    a.slot("target", "target", [("TapTarget", 0, 0)], display_index=-1)
    a.slot("ring", "ring", [("TapRing", 0, 0)], display_index=-1)
    a.slot("ring2", "ring2", [("TapRing", 0, 0)], display_index=-1)
    for i in range(len(stars)):
        a.slot(f"star{i}", f"star{i}", [("TapStar", 0, 0)], display_index=-1)
    a.slot("label", "label", [("TapLabel", 0, 0)], display_index=-1)
    a.slot("hand", "hand", [("TapHand", 0, 0, 16, 3)], display_index=-1)

    a.anim("None", 0, 0, "hidden")

    def press(anim, t_down, t_up, end):
        """The hand lifts (anticipation), strikes the point, rebounds and hovers."""
        anim.bone("hand", (0, {"x": 6, "y": 12, "scaleX": 1, "scaleY": 1, "rotation": 0, "ease": "easeInOut"}),
                  (t_down - 0.12, {"x": 9, "y": 18, "rotation": 4, "ease": "easeIn"}),
                  (t_down, {"x": 0, "y": 0, "scaleX": 0.92, "scaleY": 0.9, "rotation": -4, "ease": "easeOut"}),
                  (t_up, {"x": 5, "y": 10, "scaleX": 1, "scaleY": 1, "rotation": 0, "ease": "easeInOut"}),
                  (end, {"x": 6, "y": 12, "rotation": 0}))

    def ripple(anim, ring, t0, t1, top=1.5):
        anim.bone(ring, (t0, {"scaleX": 0.3, "scaleY": 0.3, "ease": "easeOut"}), (t1, {"scaleX": top, "scaleY": top}))
        anim.slot(ring, (0, {"displayIndex": -1}), (t0, {"displayIndex": 0, "alpha": 1, "ease": "easeIn"}), (t1, {"alpha": 0}),
                  (t1 + 0.001, {"displayIndex": -1}))

    # Kill: short, for the slowed clock (3 s of slow motion give 0.6 s of animation).
    kill = a.anim("TapToKill", 0.5, 0, "tap the enemies: the hand strikes a red target, a ripple spreads")
    kill.slot("hand", (0, {"displayIndex": 0}))
    kill.slot("target", (0, {"displayIndex": 0}))
    press(kill, 0.2, 0.34, 0.5)
    ripple(kill, "ring", 0.2, 0.45)
    kill.bone("target", (0, {"scaleX": 1, "scaleY": 1, "rotation": 0, "ease": "easeIn"}), (0.2, {"scaleX": 0.8, "scaleY": 0.8, "rotation": 45, "ease": "easeOutBack"}),
              (0.36, {"scaleX": 1.1, "scaleY": 1.1, "rotation": 45, "ease": "easeInOut"}), (0.5, {"scaleX": 1, "scaleY": 1, "rotation": 0}))

    # Open: a double tap by the box, with stars and a "TAP!" that pops at each strike.
    tap = a.anim("TapToOpen", 1.2, 0, "tap to open: a double tap, stars and a bouncing TAP!")
    tap.slot("hand", (0, {"displayIndex": 0}))
    tap.slot("label", (0, {"displayIndex": 0}))
    tap.bone("hand", (0, {"x": 6, "y": 12, "scaleX": 1, "scaleY": 1, "rotation": 0, "ease": "easeInOut"}),
             (0.22, {"x": 9, "y": 18, "rotation": 4, "ease": "easeIn"}), (0.32, {"x": 0, "y": 0, "scaleX": 0.92, "scaleY": 0.9, "ease": "easeOut"}),
             (0.44, {"x": 3, "y": 7, "scaleX": 1, "scaleY": 1, "ease": "easeIn"}), (0.52, {"x": 0, "y": 0, "scaleX": 0.92, "scaleY": 0.9, "ease": "easeOut"}),
             (0.7, {"x": 5, "y": 10, "scaleX": 1, "scaleY": 1, "ease": "easeInOut"}), (1.2, {"x": 6, "y": 12, "rotation": 0}))
    ripple(tap, "ring", 0.32, 0.62, 1.3)
    ripple(tap, "ring2", 0.52, 0.85, 1.6)
    tap.bone("label", (0, {"scaleX": 0.9, "scaleY": 0.9, "rotation": 0, "ease": "easeInOut"}), (0.3, {"scaleX": 0.9, "scaleY": 0.9, "ease": "easeOut"}),
             (0.4, {"scaleX": 1.25, "scaleY": 1.25, "rotation": -6, "ease": "easeInOut"}), (0.5, {"scaleX": 1, "scaleY": 1, "ease": "easeOut"}),
             (0.6, {"scaleX": 1.2, "scaleY": 1.2, "rotation": 5, "ease": "easeOutBack"}), (0.9, {"scaleX": 0.9, "scaleY": 0.9, "rotation": 0}),
             (1.2, {"scaleX": 0.9, "scaleY": 0.9, "rotation": 0}))
    for i, (x, y) in enumerate(stars):
        t0 = 0.52 + i * 0.04
        tap.slot(f"star{i}", (0, {"displayIndex": -1}), (t0, {"displayIndex": 0, "alpha": 1}), (t0 + 0.3, {"alpha": 1, "ease": "easeIn"}),
                 (t0 + 0.45, {"alpha": 0}))
        tap.bone(f"star{i}", (t0, {"x": 0, "y": 0, "scaleX": 0.2, "scaleY": 0.2, "rotation": 0, "ease": "easeOut"}),
                 (t0 + 0.45, {"x": x, "y": y, "scaleX": 1, "scaleY": 1, "rotation": 60}))
    a.save("skel_gift.py")


if __name__ == "__main__":
    gift_box()
    tap_to()
