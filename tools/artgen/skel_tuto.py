"""The "Tuto" armature: six looping vignettes "Tuto1".."Tuto6" for the tutorial panel, drawn in a
560 x 190 area round the origin (the middle of the panel's full-width band), each with its caption
on top. The game's own pieces (plane, missiles, hazards, pickups, hearts, steering pad) are drawn again
from their atlases' sources; the hand is the tap hint's.

1 steering: touch the left or right half (or the arrow keys) and the plane turns that way.
2 missiles home in on the plane, then run out of fuel and vanish.
3 colours: red costs a heart, yellow poisons, black ends the game.
4 mines, asteroids and lasers to avoid.
5 coins and items to pick up.
6 slow motion: tap the enemies to blow them up.
"""
from skelkit import Armature, cycle
from tuto_pictures import pictures

CAPTION_Y = -76
SLOTS = {n: [] for n in range(1, 7)}  # the slots each vignette shows


class Vignette:
    """Bones and slots of one step, named with its prefix, all hidden outside its own animation."""

    def __init__(self, a, step):
        self.a, self.step, self.p = a, step, f"t{step}_"

    def bone(self, name, parent=None, **setup):
        self.a.bone(self.p + name, self.p + parent if parent else "root", **setup)
        return self.p + name

    def slot(self, name, bone, images):
        self.a.slot(self.p + name, self.p + bone, images, display_index=-1)
        SLOTS[self.step].append(self.p + name)

    def piece(self, name, picture, parent=None, pivot=None, **setup):
        """A bone and its slot of one picture, centred on the bone (or at `pivot` of the picture)."""
        self.bone(name, parent, **setup)
        self.slot(name, name, [(picture, 0, 0) + (pivot if pivot else ())])
        return self.p + name

    def anim(self, duration, note):
        anim = self.a.anim(f"Tuto{self.step}", duration, 0, note)
        for s in SLOTS[self.step]:
            anim.slot(s, (0, {"displayIndex": 0}))
        return anim


def tuto1(a):
    v = Vignette(a, 1)
    v.piece("caption", "TutoCaption1", y=CAPTION_Y)
    v.piece("hint", "TutoKeysHint", y=CAPTION_Y + 22)
    for side, sx in (("L", -1), ("R", 1)):
        v.bone(f"zone{side}", x=sx * 190, y=22)
        v.slot(f"zone{side}", f"zone{side}", [("TutoZone", 0, 0), ("TutoZoneLit", 0, 0)])
        v.piece(f"pad{side}", "TutoPad", f"zone{side}", scaleX=-sx)
        v.bone(f"key{side}", None, x=sx * 190, y=-34, scaleX=-sx)  # the key's arrow points to its side
        v.slot(f"key{side}", f"key{side}", [("TutoKey", 0, 0), ("TutoKeyLit", 0, 0)])
        v.bone(f"turn{side}", None, x=sx * 52, y=-6, scaleX=-sx)
        v.slot(f"turn{side}", f"turn{side}", [("TutoTurn", 0, 0)])
    v.piece("plane", "TutoPlane", y=22, rotation=-90)
    v.piece("hand", "TutoHand", pivot=(16, 3), x=-190, y=30, rotation=-15)
    anim = v.anim(3.2, "steering: the hand holds the left half, the plane turns left; then the right half")
    p = v.p
    down_l, up_l, down_r, up_r = 0.35, 1.35, 1.95, 2.95
    # The hand: hover left, press and hold, lift and glide over to the right, press, glide back.
    anim.bone(p + "hand", (0, {"x": 8, "y": 14, "scaleX": 1, "scaleY": 1, "ease": "easeIn"}),
              (down_l, {"x": 0, "y": 0, "scaleX": 0.92, "scaleY": 0.92, "ease": "easeOut"}),
              (up_l, {"x": 0, "y": 0, "scaleX": 0.92, "scaleY": 0.92, "ease": "easeOut"}),
              (up_l + 0.12, {"x": 8, "y": 12, "scaleX": 1, "scaleY": 1, "ease": "easeInOut"}),
              (down_r - 0.12, {"x": 388, "y": 12, "ease": "easeIn"}),
              (down_r, {"x": 380, "y": 0, "scaleX": 0.92, "scaleY": 0.92}),
              (up_r, {"x": 380, "y": 0, "scaleX": 0.92, "scaleY": 0.92, "ease": "easeOut"}),
              (up_r + 0.1, {"x": 388, "y": 12, "scaleX": 1, "scaleY": 1, "ease": "easeInOut"}),
              (3.2, {"x": 8, "y": 14, "scaleX": 1, "scaleY": 1}))
    for side, down, up in (("L", down_l, up_l), ("R", down_r, up_r)):
        lit = [(0, {"displayIndex": 0}), (down, {"displayIndex": 1}), (up, {"displayIndex": 0})]
        anim.slot(p + f"zone{side}", *lit)
        anim.slot(p + f"key{side}", *lit)
        anim.bone(p + f"pad{side}", (down - 0.05, {"scaleX": 1, "scaleY": 1, "ease": "easeOut"}),
                  (down, {"scaleX": 0.88, "scaleY": 0.88}), (up, {"scaleX": 0.88, "scaleY": 0.88, "ease": "easeOutBack"}),
                  (up + 0.15, {"scaleX": 1, "scaleY": 1}))
        anim.slot(p + f"turn{side}", (0, {"alpha": 0}), (down + 0.1, {"alpha": 0, "ease": "easeOut"}), (down + 0.3, {"alpha": 1}),
                  (up, {"alpha": 1, "ease": "easeIn"}), (up + 0.2, {"alpha": 0}))
        anim.bone(p + f"turn{side}", (down + 0.1, {"rotation": 20, "ease": "easeOut"}), (up, {"rotation": -10}))
    # The plane banks into each turn, overshoots a little as it comes out, and settles.
    anim.bone(p + "plane", (0, {"rotation": 3, "ease": "easeInOut"}), (down_l, {"rotation": 0, "ease": "easeInOut"}), (up_l, {"rotation": -65, "ease": "easeInOut"}),
              (up_l + 0.45, {"rotation": 6, "ease": "easeInOut"}), (down_r, {"rotation": 0, "ease": "easeInOut"}),
              (up_r, {"rotation": 65, "ease": "easeInOut"}), (up_r + 0.2, {"rotation": -5, "ease": "easeInOut"}), (3.2, {"rotation": 3}))
    anim.bone(p + "plane", *cycle(3.2, 0, [(0, {"y": 0, "ease": "easeInOut"}), (0.25, {"y": -4, "ease": "easeInOut"}),
                                          (0.5, {"y": 0, "ease": "easeInOut"}), (0.75, {"y": -4, "ease": "easeInOut"}), (1, {"y": 0})]))


def tuto2(a):
    v = Vignette(a, 2)
    v.piece("caption", "TutoCaption2", y=CAPTION_Y)
    v.piece("plane", "TutoPlane", x=150, y=20, rotation=-90)
    for i in range(3):
        v.piece(f"puff{i}", "TutoPuff", x=-260, y=40)
    v.piece("missile", "TutoMissileRed", x=-260, y=40)
    v.piece("boom", "TutoPuff", x=-260, y=40)
    v.piece("timer", "TutoTimer", x=-262, y=6)
    v.piece("needle", "TutoNeedle", "timer", pivot=(2, 11), y=2)
    period = 3.4
    anim = v.anim(period, "missiles: one homes in on the weaving plane, sputters as its fuel runs out, and puffs away")
    p = v.p
    anim.bone(p + "plane", *cycle(period, 0, [(0, {"x": 0, "rotation": 0, "ease": "easeInOut"}), (0.25, {"x": -24, "rotation": -22, "ease": "easeInOut"}),
                                              (0.5, {"x": 0, "rotation": 0, "ease": "easeInOut"}), (0.75, {"x": 24, "rotation": 22, "ease": "easeInOut"}),
                                              (1, {"x": 0, "rotation": 0})]))
    # The missile's path: in from the left, curling after the plane, faltering, gone by 2.5 s.
    path = [(0, 0, 0, -15), (0.5, 110, -14, -12), (1.0, 220, -34, -16), (1.5, 300, -28, 8), (2.0, 340, -12, 24), (2.3, 350, -6, 44)]
    anim.bone(p + "missile", *[(t, {"x": x, "y": y, "rotation": r, "ease": "easeInOut"}) for t, x, y, r in path])
    # The fuel clock rides above the missile.
    anim.bone(p + "timer", *[(t, {"x": x, "y": y, "ease": "easeInOut"}) for t, x, y, _ in path])
    anim.bone(p + "missile", (2.0, {"scaleX": 1, "scaleY": 1, "ease": "easeIn"}), (2.35, {"scaleX": 0.6, "scaleY": 0.6}))
    anim.slot(p + "missile", (0, {"alpha": 0, "ease": "easeOut"}), (0.15, {"alpha": 1}), (2.2, {"alpha": 1, "ease": "easeIn"}),
              (2.35, {"alpha": 0}))
    for i in range(3):  # smoke puffs dropped behind it while it sputters
        t0 = 1.75 + i * 0.17
        x, y = [(300, -28), (325, -18), (345, -8)][i]
        anim.bone(p + f"puff{i}", (t0, {"x": x - 12, "y": y, "scaleX": 0.3, "scaleY": 0.3, "ease": "easeOut"}),
                  (t0 + 0.5, {"x": x - 20, "y": y + 6, "scaleX": 1, "scaleY": 1}))
        anim.slot(p + f"puff{i}", (0, {"alpha": 0}), (t0, {"alpha": 0.9, "ease": "easeIn"}), (t0 + 0.5, {"alpha": 0}))
    anim.bone(p + "boom", (2.25, {"x": 350, "y": -6, "scaleX": 0.5, "scaleY": 0.5, "ease": "easeOut"}),
              (2.8, {"x": 346, "y": -14, "scaleX": 3, "scaleY": 3}))
    anim.slot(p + "boom", (0, {"alpha": 0}), (2.25, {"alpha": 1}), (2.5, {"alpha": 1, "ease": "easeIn"}), (2.85, {"alpha": 0}))
    for part in ("timer", "needle"):
        anim.slot(p + part, (0, {"alpha": 0, "ease": "easeOut"}), (0.2, {"alpha": 1}), (2.2, {"alpha": 1, "ease": "easeIn"}), (2.45, {"alpha": 0}))
    # The fuel clock: its needle sweeps once round while the missile lives, then the clock shakes.
    anim.bone(p + "needle", (0, {"rotation": 0}), (2.2, {"rotation": 360}), (period, {"rotation": 360}))
    anim.bone(p + "timer", (0, {"rotation": 0, "scaleX": 1, "scaleY": 1}), (1.9, {"rotation": 0, "ease": "easeInOut"}), (2.0, {"rotation": -12, "ease": "easeInOut"}),
              (2.1, {"rotation": 12, "ease": "easeInOut"}), (2.2, {"rotation": -8, "scaleX": 1.15, "scaleY": 1.15, "ease": "easeOut"}),
              (2.4, {"rotation": 0, "scaleX": 1, "scaleY": 1}), (period, {"rotation": 0}))


def tuto3(a):
    v = Vignette(a, 3)
    v.piece("caption", "TutoCaption3", y=CAPTION_Y)
    columns = (("red", -180, "TutoMissileRed", "TutoLabelRed"), ("yellow", 0, "TutoMissileYellow", "TutoLabelYellow"),
               ("black", 180, "TutoMissileBlack", "TutoLabelBlack"))
    for name, cx, missile, label in columns:
        v.piece(f"{name}Missile", missile, x=cx - 50, y=0)
        v.piece(f"{name}Arrow", "TutoArrow", x=cx - 4, y=0)
        v.piece(f"{name}Label", label, x=cx, y=50)
    v.bone("heart", x=-180 + 48, y=0)
    v.bone("heartLeft", "heart")  # each half on its own bone, so that they can fall apart
    v.bone("heartRight", "heart")
    v.slot("heartL", "heartLeft", [("TutoHeartLeft", 0, 0, 20, 17)])
    v.slot("heartR", "heartRight", [("TutoHeartRight", 0, 0, 20, 17)])
    v.bone("poisoned", x=48, y=0, rotation=-90)
    v.slot("poisoned", "poisoned", [("TutoPlane", 0, 0), ("TutoPlanePoisoned", 0, 0)])
    for i in range(3):
        v.piece(f"bubble{i}", "TutoBubble", x=48 + (i - 1) * 14, y=-10)
    v.piece("skull", "TutoSkull", x=180 + 48, y=0)
    period = 3.3
    anim = v.anim(period, "colours: each missile in turn darts at its effect: a heart breaks, the plane turns yellow, a skull")
    p = v.p
    beats = {"red": 0.1, "yellow": 1.2, "black": 2.3}
    for name, cx, _, _ in columns:
        t = beats[name]
        # Each missile draws back, darts forward and recoils, then idles bobbing.
        anim.bone(p + f"{name}Missile", (0, {"x": 0}), (t, {"x": 0, "ease": "easeInOut"}), (t + 0.15, {"x": -10, "ease": "easeIn"}),
                  (t + 0.3, {"x": 18, "ease": "easeOut"}), (t + 0.6, {"x": 0}), (period, {"x": 0}))
        anim.bone(p + f"{name}Missile", *cycle(period, {"red": 0, "yellow": 0.3, "black": 0.6}[name],
                                                [(0, {"y": 0, "ease": "easeInOut"}), (0.5, {"y": -4, "ease": "easeInOut"}), (1, {"y": 0})]))
        anim.bone(p + f"{name}Arrow", (t + 0.2, {"scaleX": 1, "scaleY": 1, "ease": "easeOut"}), (t + 0.3, {"scaleX": 1.3, "scaleY": 1.3, "ease": "easeOutBack"}),
                  (t + 0.55, {"scaleX": 1, "scaleY": 1}))
        anim.bone(p + f"{name}Label", (t + 0.25, {"scaleX": 1, "scaleY": 1, "ease": "easeOut"}), (t + 0.35, {"scaleX": 1.25, "scaleY": 1.25, "ease": "easeOutBack"}),
                  (t + 0.7, {"scaleX": 1, "scaleY": 1}))
    t = beats["red"] + 0.3  # the heart cracks, its halves part and drop, and it mends before the loop ends
    anim.bone(p + "heart", (0, {"scaleX": 1, "scaleY": 1}), (t, {"scaleX": 1, "scaleY": 1, "ease": "easeOut"}), (t + 0.08, {"scaleX": 1.25, "scaleY": 1.25, "ease": "easeInOut"}),
              (t + 0.2, {"scaleX": 1, "scaleY": 1}), (period, {"scaleX": 1, "scaleY": 1}))
    for half, sign in (("Left", -1), ("Right", 1)):
        anim.bone(p + f"heart{half}", (t + 0.12, {"x": 0, "y": 0, "rotation": 0, "ease": "easeOut"}),
                  (t + 0.3, {"x": sign * 9, "y": -3, "rotation": sign * 20, "ease": "easeIn"}),
                  (t + 0.8, {"x": sign * 14, "y": 26, "rotation": sign * 40}), (2.8, {"x": 0, "y": 0, "rotation": 0}))
        anim.slot(p + f"heart{half[0]}", (t + 0.5, {"alpha": 1, "ease": "easeIn"}), (t + 0.8, {"alpha": 0}), (2.8, {"alpha": 0, "ease": "easeOut"}),
                  (3.1, {"alpha": 1}))
    t = beats["yellow"] + 0.3  # the plane blinks yellow and slows to a wobble, bubbles rise
    anim.slot(p + "poisoned", (0, {"displayIndex": 0}), *[(t + i * 0.12, {"displayIndex": 1 - i % 2}) for i in range(10)])
    anim.bone(p + "poisoned", (0, {"rotation": 0, "ease": "easeInOut"}), (0.6, {"rotation": 4, "ease": "easeInOut"}), (t, {"rotation": 0, "ease": "easeInOut"}),
              (t + 0.25, {"rotation": -12, "ease": "easeInOut"}), (t + 0.5, {"rotation": 9, "ease": "easeInOut"}), (t + 0.8, {"rotation": -5, "ease": "easeInOut"}),
              (t + 1.1, {"rotation": 0, "ease": "easeInOut"}), (period - 0.5, {"rotation": -4, "ease": "easeInOut"}), (period, {"rotation": 0}))
    for i in range(3):
        b = t + 0.1 + i * 0.15
        anim.bone(p + f"bubble{i}", (b, {"y": 10, "scaleX": 0.4, "scaleY": 0.4, "ease": "easeOut"}), (b + 0.7, {"y": -24, "scaleX": 1, "scaleY": 1}))
        anim.slot(p + f"bubble{i}", (0, {"alpha": 0}), (b, {"alpha": 1}), (b + 0.5, {"alpha": 1, "ease": "easeIn"}), (b + 0.7, {"alpha": 0}))
    t = beats["black"] + 0.3  # the skull pops in with a shudder and fades before the loop restarts
    anim.bone(p + "skull", (0, {"scaleX": 0.5, "scaleY": 0.5, "rotation": 0}), (t, {"scaleX": 0.5, "scaleY": 0.5, "ease": "easeOutBack"}),
              (t + 0.25, {"scaleX": 1.15, "scaleY": 1.15, "rotation": -8, "ease": "easeInOut"}), (t + 0.4, {"scaleX": 1, "scaleY": 1, "rotation": 6, "ease": "easeInOut"}),
              (t + 0.55, {"rotation": 0}))
    anim.slot(p + "skull", (0, {"alpha": 0.25}), (t, {"alpha": 0.25, "ease": "easeOut"}), (t + 0.12, {"alpha": 1}), (period - 0.25, {"alpha": 1, "ease": "easeIn"}),
              (period, {"alpha": 0.25}))
    anim.bone(p + "skull", (period - 0.25, {"scaleX": 1, "scaleY": 1, "ease": "easeIn"}), (period, {"scaleX": 0.5, "scaleY": 0.5}))


def tuto4(a):
    v = Vignette(a, 4)
    v.piece("caption", "TutoCaption4", y=CAPTION_Y)
    v.piece("warn", "TutoWarn", x=-190, y=4)
    v.piece("mine", "TutoMine", x=-190, y=4)
    v.piece("mineLabel", "TutoLabelMines", x=-190, y=62)
    v.piece("asteroid", "TutoAsteroid", x=-10, y=4)
    v.bone("orbit", x=-10, y=4)
    v.piece("pebble", "TutoAsteroidSmall", "orbit", x=44)
    v.piece("asteroidLabel", "TutoLabelAsteroids", x=-10, y=62)
    v.bone("laser", x=120, y=4)
    v.piece("beam", "TutoBeam", "laser", pivot=(0, 14), x=40, scaleX=8)
    v.piece("beamCore", "TutoBeamCore", "beam", pivot=(0, 4))
    v.piece("laserMount", "TutoLaserMount", "laser", pivot=(0, 18))
    v.piece("barrel", "TutoLaserBarrel", "laser", pivot=(2, 7), x=37)
    v.piece("housing", "TutoLaserHousing", "laser", x=23)
    v.piece("laserLabel", "TutoLabelLasers", x=190, y=62)
    period = 3.0
    anim = v.anim(period, "hazards: the mine throbs in its warning ring, the asteroid tumbles, the laser fires and stops")
    p = v.p
    anim.bone(p + "mine", *cycle(period, 0, [(0, {"scaleX": 1, "scaleY": 1, "rotation": 0, "ease": "easeInOut"}),
                                             (1 / 6, {"scaleX": 1.12, "scaleY": 1.12, "rotation": 60, "ease": "easeInOut"}),
                                             (2 / 6, {"scaleX": 1, "scaleY": 1, "rotation": 120, "ease": "easeInOut"}),
                                             (3 / 6, {"scaleX": 1.12, "scaleY": 1.12, "rotation": 180, "ease": "easeInOut"}),
                                             (4 / 6, {"scaleX": 1, "scaleY": 1, "rotation": 240, "ease": "easeInOut"}),
                                             (5 / 6, {"scaleX": 1.12, "scaleY": 1.12, "rotation": 300, "ease": "easeInOut"}),
                                             (1, {"scaleX": 1, "scaleY": 1, "rotation": 360})]))
    anim.bone(p + "warn", *cycle(period / 3, 0, [(0, {"scaleX": 0.7, "scaleY": 0.7, "ease": "easeOut"}), (1, {"scaleX": 1.5, "scaleY": 1.5})]))
    anim.slot(p + "warn", *cycle(period / 3, 0, [(0, {"alpha": 0}), (0.12, {"alpha": 1, "ease": "easeIn"}), (1, {"alpha": 0})]))
    anim.bone(p + "warn", *[dict(k, t=k["t"] + n * period / 3) for n in (1, 2)
                            for k in cycle(period / 3, 0, [(0, {"scaleX": 0.7, "scaleY": 0.7, "ease": "easeOut"}), (1, {"scaleX": 1.5, "scaleY": 1.5})])])
    anim.slot(p + "warn", *[dict(k, t=k["t"] + n * period / 3) for n in (1, 2)
                            for k in cycle(period / 3, 0, [(0, {"alpha": 0}), (0.12, {"alpha": 1, "ease": "easeIn"}), (1, {"alpha": 0})])])
    anim.bone(p + "asteroid", (0, {"rotation": 0}), (period, {"rotation": 360}))
    anim.bone(p + "asteroid", *cycle(period, 0, [(0, {"x": 0, "y": 0, "ease": "easeInOut"}), (0.5, {"x": 6, "y": -5, "ease": "easeInOut"}),
                                                 (1, {"x": 0, "y": 0})]))
    anim.bone(p + "orbit", (0, {"rotation": 0}), (period, {"rotation": 360}))
    anim.bone(p + "pebble", (0, {"rotation": 0}), (period, {"rotation": -720}))
    # The laser: still, recoils as the beam shoots out, hums, then the beam pinches off.
    on, off = 0.8, 2.2
    anim.slot(p + "beam", (0, {"displayIndex": -1}), (on, {"displayIndex": 0}), (off + 0.15, {"displayIndex": -1}))
    anim.slot(p + "beamCore", (0, {"displayIndex": -1}), (on, {"displayIndex": 0}), (off + 0.15, {"displayIndex": -1}))
    anim.bone(p + "beam", (on, {"scaleX": 0, "scaleY": 0.4, "ease": "easeOut"}), (on + 0.08, {"scaleX": 1, "scaleY": 1.4, "ease": "easeInOut"}),
              (on + 0.2, {"scaleY": 1, "ease": "easeInOut"}), (on + 0.35, {"scaleY": 0.85, "ease": "easeInOut"}), (on + 0.5, {"scaleY": 1.05, "ease": "easeInOut"}),
              (off, {"scaleX": 1, "scaleY": 1, "ease": "easeIn"}), (off + 0.15, {"scaleY": 0}))
    anim.bone(p + "housing", (0, {"x": 0}), (on, {"x": 0, "ease": "easeOut"}), (on + 0.05, {"x": -4, "ease": "easeOutBack"}), (on + 0.3, {"x": 0}))
    anim.bone(p + "barrel", (0, {"x": 0}), (on - 0.3, {"x": 0, "ease": "easeIn"}), (on, {"x": -4, "ease": "easeOut"}), (on + 0.05, {"x": 2, "ease": "easeOutBack"}),
              (on + 0.3, {"x": 0}))


def tuto5(a):
    v = Vignette(a, 5)
    v.piece("caption", "TutoCaption5", y=CAPTION_Y)
    coins = [-190, -130, -70, -10, 50]
    for i, x in enumerate(coins):
        v.piece(f"coin{i}", "TutoCoin", x=x, y=18)
        v.piece(f"spark{i}", "TutoSparkle", x=x, y=18)
    items = [("shield", "TutoShield", 140), ("gun", "TutoFireGun", 220)]
    for name, pic, x in items:
        v.piece(name, pic, x=x, y=18)
        v.piece(f"{name}Spark", "TutoSparkle", x=x, y=18)
    v.piece("plane", "TutoPlane", x=-280, y=18)
    period = 3.0
    anim = v.anim(period, "pickups: the plane sweeps along the row; coins and items pop as it takes them, then pop back")
    p = v.p
    across = (0.2, 2.5)  # the plane flies from x -280 to +300 in that time, steadily
    speed = 580 / (across[1] - across[0])
    anim.bone(p + "plane", (0, {"x": 0, "y": 0}), (across[0], {"x": 0, "ease": "linear"}), (across[1], {"x": 580}), (period, {"x": 580}))
    anim.bone(p + "plane", *cycle(period, 0, [(0, {"y": 0, "rotation": 0, "ease": "easeInOut"}), (0.25, {"y": -8, "rotation": -6, "ease": "easeInOut"}),
                                              (0.5, {"y": 0, "rotation": 0, "ease": "easeInOut"}), (0.75, {"y": 6, "rotation": 5, "ease": "easeInOut"}),
                                              (1, {"y": 0, "rotation": 0})]))
    anim.slot(p + "plane", (0, {"alpha": 0}), (across[0], {"alpha": 0, "ease": "easeOut"}), (across[0] + 0.2, {"alpha": 1}),
              (across[1] - 0.25, {"alpha": 1, "ease": "easeIn"}), (across[1], {"alpha": 0}))
    for i, x in enumerate(coins + [x for _, _, x in items]):
        name = f"coin{i}" if i < len(coins) else items[i - len(coins)][0]
        spark = f"spark{i}" if i < len(coins) else f"{name}Spark"
        hit = across[0] + (x + 280 - 20) / speed  # the nose reaches it
        back = 2.6 + i * 0.05  # every pickup pops back in before the loop restarts
        anim.bone(p + name, *cycle(period, (i * 0.13) % 1, [(0, {"y": 0, "ease": "easeInOut"}), (0.5, {"y": -5, "ease": "easeInOut"}), (1, {"y": 0})]))
        anim.bone(p + name, (0, {"scaleX": 1, "scaleY": 1}), (hit, {"scaleX": 1, "scaleY": 1, "ease": "easeOut"}), (hit + 0.12, {"scaleX": 1.5, "scaleY": 1.5}),
                  (back, {"scaleX": 0.2, "scaleY": 0.2, "ease": "easeOutBack"}), (min(back + 0.3, period), {"scaleX": 1, "scaleY": 1}))
        anim.slot(p + name, (0, {"alpha": 1}), (hit, {"alpha": 1, "ease": "easeIn"}), (hit + 0.12, {"alpha": 0}), (back, {"alpha": 0, "ease": "easeOut"}),
                  (min(back + 0.15, period), {"alpha": 1}))
        anim.bone(p + spark, (hit, {"y": 0, "scaleX": 0.3, "scaleY": 0.3, "rotation": 0, "ease": "easeOut"}),
                  (hit + 0.4, {"y": -30, "scaleX": 1.1, "scaleY": 1.1, "rotation": 90}))
        anim.slot(p + spark, (0, {"alpha": 0}), (hit, {"alpha": 1}), (hit + 0.25, {"alpha": 1, "ease": "easeIn"}), (hit + 0.4, {"alpha": 0}))


def tuto6(a):
    v = Vignette(a, 6)
    v.piece("caption", "TutoCaption6", y=CAPTION_Y)
    v.piece("wave", "TutoWave", x=-200, y=14)
    v.piece("slowmo", "TutoSlowMo", x=-200, y=14)
    targets = [(10, -8, 150), (170, 40, 160)]
    for i, (x, y, r) in enumerate(targets):
        v.piece(f"ring{i}", "TutoRing", x=x, y=y)
        v.piece(f"missile{i}", "TutoMissileRed", x=x, y=y, rotation=r)
        v.piece(f"boom{i}", "TutoBoom", x=x, y=y)
    v.piece("hand", "TutoHand", pivot=(16, 3), x=10, y=-8, rotation=-15)
    period = 3.2
    anim = v.anim(period, "slow motion: the hourglass slows everything; the hand taps each crawling missile and it blows up")
    p = v.p
    anim.bone(p + "slowmo", *cycle(period, 0, [(0, {"scaleX": 1, "scaleY": 1, "rotation": 0, "ease": "easeInOut"}),
                                               (0.25, {"scaleX": 1.1, "scaleY": 1.1, "rotation": -8, "ease": "easeInOut"}),
                                               (0.5, {"scaleX": 1, "scaleY": 1, "rotation": 0, "ease": "easeInOut"}),
                                               (0.75, {"scaleX": 1.1, "scaleY": 1.1, "rotation": 8, "ease": "easeInOut"}), (1, {"scaleX": 1, "scaleY": 1, "rotation": 0})]))
    anim.bone(p + "wave", *cycle(period / 2, 0, [(0, {"scaleX": 0.6, "scaleY": 0.6, "ease": "easeOut"}), (1, {"scaleX": 1.8, "scaleY": 1.8})]))
    anim.slot(p + "wave", *cycle(period / 2, 0, [(0, {"alpha": 0}), (0.12, {"alpha": 1, "ease": "easeIn"}), (1, {"alpha": 0})]))
    anim.bone(p + "wave", *[dict(k, t=k["t"] + period / 2) for k in cycle(period / 2, 0, [(0, {"scaleX": 0.6, "scaleY": 0.6, "ease": "easeOut"}), (1, {"scaleX": 1.8, "scaleY": 1.8})])])
    anim.slot(p + "wave", *[dict(k, t=k["t"] + period / 2) for k in cycle(period / 2, 0, [(0, {"alpha": 0}), (0.12, {"alpha": 1, "ease": "easeIn"}), (1, {"alpha": 0})])])
    taps = [0.9, 2.0]
    hand = [(0, {"x": 30, "y": 40, "scaleX": 1, "scaleY": 1, "ease": "easeInOut"})]
    for i, ((x, y, r), t) in enumerate(zip(targets, taps)):
        tx, ty = x - targets[0][0], y - targets[0][1]
        hand += [(t - 0.3, {"x": tx + 10, "y": ty + 18, "scaleX": 1, "scaleY": 1, "ease": "easeIn"}),
                 (t, {"x": tx, "y": ty, "scaleX": 0.9, "scaleY": 0.9, "ease": "easeOut"}),
                 (t + 0.18, {"x": tx + 8, "y": ty + 14, "scaleX": 1, "scaleY": 1, "ease": "easeInOut"})]
        # The missile crawls (slow motion), is tapped, blows up, and crawls back in by the loop's end.
        anim.bone(p + f"missile{i}", (0, {"x": -12, "y": 6}), (t, {"x": 0, "y": 0, "ease": "linear"}), (period - 0.5, {"x": -14, "y": 7}),
                  (period, {"x": -12, "y": 6}))
        anim.slot(p + f"missile{i}", (0, {"alpha": 1}), (t, {"alpha": 1}), (t + 0.02, {"alpha": 0}), (period - 0.5, {"alpha": 0, "ease": "easeOut"}),
                  (period, {"alpha": 1}))
        anim.bone(p + f"ring{i}", *cycle(0.8, 0.5 * i, [(0, {"scaleX": 1, "scaleY": 1, "ease": "easeInOut"}), (0.5, {"scaleX": 1.12, "scaleY": 1.12, "ease": "easeInOut"}),
                                                        (1, {"scaleX": 1, "scaleY": 1})]))
        anim.slot(p + f"ring{i}", (0, {"alpha": 1}), (t, {"alpha": 1, "ease": "easeIn"}), (t + 0.1, {"alpha": 0}), (period - 0.5, {"alpha": 0, "ease": "easeOut"}),
                  (period, {"alpha": 1}))
        anim.bone(p + f"boom{i}", (t, {"scaleX": 0.3, "scaleY": 0.3, "ease": "easeOut"}), (t + 0.35, {"scaleX": 1.2, "scaleY": 1.2}))
        anim.slot(p + f"boom{i}", (0, {"alpha": 0}), (t, {"alpha": 1}), (t + 0.25, {"alpha": 1, "ease": "easeIn"}), (t + 0.45, {"alpha": 0}))
    hand.append((period, {"x": 30, "y": 40, "scaleX": 1, "scaleY": 1}))
    anim.bone(p + "hand", *hand)


def tuto():
    a = Armature("Tuto", "Six tutorial vignettes round the origin (the band's middle), each about 560 x 190.")
    pictures(a)
    a.bone("root")
    for step in (tuto1, tuto2, tuto3, tuto4, tuto5, tuto6):
        step(a)
    a.save("skel_tuto.py")


tuto()
