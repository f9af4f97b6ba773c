"""The attack armatures: "HeatSource" (a burning decoy flare that lures missiles), "Wall" (the firewall:
a burning brick wall) and "FxFireGun" (the plane's machine-gun fire). Each has a looping "Fire" and
a hidden still "None".

HeatSource: 32 x 32 from its origin (the attack puts it at (-16, -16)): the fire burns round (16, 16).
Wall: 69 x 10 from its origin (put at (-34.5, -5)): bricks along x, flames rising towards -y.
FxFireGun: put at the plane's nose (w, -16): the guns fire along +x from (0, 16).
"""
from skelkit import Armature, cycle, repeat
from uikit import INK, YELLOW, rr, circ

ORANGE, ORANGE_SH, FLAME_RED = "#FF8A1F", "#E8541A", "#F2401F"
GLOW = "#FFFFFF"  # a halo of light; a warm tint would turn green over the blue sea
BRICK, BRICK_SH, BRICK_HI, MORTAR = "#D9472B", "#A8321C", "#F2765A", "#5C2A1E"


def flame(w, h, lean=0):
    """A flame tongue in a w x h canvas, its base at the bottom centre, its tip at the top."""
    cx, b = w / 2, h - 1
    tip = (cx + lean, 1)
    outer = (f"M{cx},{b} C{cx - w * 0.55},{b} {cx - w * 0.45},{h * 0.45} {tip[0]},{tip[1]} "
             f"C{cx + w * 0.45},{h * 0.45} {cx + w * 0.55},{b} {cx},{b} Z")
    inner = (f"M{cx},{b - 1.5} C{cx - w * 0.3},{b - 1.5} {cx - w * 0.22},{h * 0.6} {cx + lean * 0.6},{h * 0.32} "
             f"C{cx + w * 0.22},{h * 0.6} {cx + w * 0.3},{b - 1.5} {cx},{b - 1.5} Z")
    core = f'<ellipse cx="{cx}" cy="{b - h * 0.16}" rx="{w * 0.14}" ry="{h * 0.12}" fill="#FFFFFF"/>'
    return (f'<path d="{outer}" fill="{ORANGE}" stroke="{FLAME_RED}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="{inner}" fill="{YELLOW}"/>{core}')


def ember(name, arm):
    return arm.picture(name, 8, 8, f'<circle cx="4" cy="4" r="3.2" fill="{YELLOW}" stroke="{ORANGE_SH}" stroke-width="1"/>'
                                   f'<circle cx="3.2" cy="3.2" r="1.2" fill="#FFFFFF"/>')


def hide_all(anim, slots):
    for s in slots:
        anim.slot(s, (0, {"displayIndex": -1}))


def show_all(anim, slots):
    for s in slots:
        anim.slot(s, (0, {"displayIndex": 0}))


# --- HeatSource -------------------------------------------------------------------------------------
def heat_source():
    a = Armature("HeatSource", "Decoy flare: a fireball burning round (16, 16) of its 32 x 32 box.")
    a.picture("HeatGlow", 56, 56, f'<circle cx="28" cy="28" r="27" fill="{GLOW}" opacity="0.25"/>'
                                  f'<circle cx="28" cy="28" r="19" fill="{GLOW}" opacity="0.35"/>')
    a.picture("HeatRing", 40, 40, f'<circle cx="20" cy="20" r="18" fill="none" stroke="{ORANGE}" stroke-width="3"/>'
                                  f'<circle cx="20" cy="20" r="18" fill="none" stroke="{GLOW}" stroke-width="1.4"/>')
    a.picture("HeatFlame", 14, 20, flame(14, 20, lean=3))
    a.picture("HeatCore", 26, 26,
              f'<path d="{circ(13, 13, 11.5)}" fill="{ORANGE}" stroke="{INK}" stroke-width="1.5"/>'
              f'<path d="{circ(13, 14.5, 8)}" fill="{ORANGE_SH}" opacity="0.5"/>'
              f'<path d="{circ(12, 12, 7.5)}" fill="{YELLOW}"/><path d="{circ(11, 11, 4)}" fill="#FFFFFF"/>')
    ember("HeatEmber", a)

    a.bone("centre", x=16, y=16)
    a.bone("glow", "centre")
    a.bone("ring0", "centre")
    a.bone("ring1", "centre")
    a.bone("swirl", "centre")
    flames = []
    for i in range(5):
        a.bone(f"flame{i}", "swirl", rotation=i * 72)
        flames.append(f"flame{i}")
    a.bone("core", "centre")
    for i in range(3):  # each ember flies out along its own heading
        a.bone(f"heading{i}", "centre", rotation=(i * 120 + 30))
        a.bone(f"ember{i}", f"heading{i}")
    slots = ["glow", "ring0", "ring1"] + flames + ["core"] + [f"ember{i}" for i in range(3)]
    a.slot("glow", "glow", [("HeatGlow", 0, 0)])
    a.slot("ring0", "ring0", [("HeatRing", 0, 0)])
    a.slot("ring1", "ring1", [("HeatRing", 0, 0)])
    for f in flames:  # each tongue licks outwards from the core, its base 6 from the centre
        a.slot(f, f, [("HeatFlame", 0, -5, 7, 20)])
    a.slot("core", "core", [("HeatCore", 0, 0)])
    for i in range(3):
        a.slot(f"ember{i}", f"ember{i}", [("HeatEmber", 0, 0)])

    hide_all(a.anim("None", 0, 0, "dead: nothing shows"), slots)

    period = 0.8
    fire = a.anim("Fire", period, 0, "burning: the flames swirl and flicker, heat rings pulse outwards, embers fly off")
    show_all(fire, slots)
    fire.bone("swirl", (0, {"rotation": 0, "ease": "easeInOut"}), (period / 2, {"rotation": 10, "ease": "easeInOut"}),
              (period, {"rotation": 0}))
    for i, f in enumerate(flames):
        fire.bone(f, *cycle(period, i / 5 % 1, [
            (0, {"scaleX": 1, "scaleY": 0.8, "ease": "easeInOut"}), (0.25, {"scaleX": 0.85, "scaleY": 1.25, "ease": "easeInOut"}),
            (0.5, {"scaleX": 1.1, "scaleY": 0.9, "ease": "easeInOut"}), (0.75, {"scaleX": 0.9, "scaleY": 1.15, "ease": "easeInOut"}),
            (1, {"scaleX": 1, "scaleY": 0.8})]))
    fire.bone("core", (0, {"scaleX": 1, "scaleY": 1, "ease": "easeInOut"}), (0.2, {"scaleX": 1.1, "scaleY": 0.94, "ease": "easeInOut"}),
              (0.4, {"scaleX": 0.96, "scaleY": 1.08, "ease": "easeInOut"}), (0.6, {"scaleX": 1.08, "scaleY": 1, "ease": "easeInOut"}),
              (0.8, {"scaleX": 1, "scaleY": 1}))
    fire.bone("glow", (0, {"scaleX": 1, "scaleY": 1, "ease": "easeInOut"}), (0.4, {"scaleX": 1.15, "scaleY": 1.15, "ease": "easeInOut"}),
              (0.8, {"scaleX": 1, "scaleY": 1}))
    for i in range(2):  # heat waves, half a period apart
        fire.bone(f"ring{i}", *cycle(period, i * 0.5, [(0, {"scaleX": 0.5, "scaleY": 0.5, "ease": "easeOut"}),
                                                       (1, {"scaleX": 1.5, "scaleY": 1.5})]))
        fire.slot(f"ring{i}", *cycle(period, i * 0.5, [(0, {"alpha": 0}), (0.15, {"alpha": 0.9, "ease": "easeIn"}), (1, {"alpha": 0})]))
    for i in range(3):
        fire.bone(f"ember{i}", *cycle(period, i / 3, [(0, {"x": 10, "scaleX": 1, "scaleY": 1, "ease": "easeOut"}),
                                                      (1, {"x": 30, "scaleX": 0.3, "scaleY": 0.3})]))
        fire.slot(f"ember{i}", *cycle(period, i / 3, [(0, {"alpha": 0}), (0.1, {"alpha": 1, "ease": "easeIn"}), (1, {"alpha": 0})]))
    a.save("skel_attacks.py")


# --- Wall --------------------------------------------------------------------------------------------
def wall():
    a = Armature("Wall", "Firewall: a burning brick wall 69 x 10 from its origin, flames rising towards -y.")
    bricks = ""
    for row, y in enumerate((1, 5.5)):
        off = 0 if row == 0 else -5.5
        x = 1 + off
        while x < 68:
            x0, x1 = max(x, 1), min(x + 10.5, 68)
            if x1 - x0 > 1:
                bricks += (f'<rect x="{x0 + 0.4}" y="{y + 0.4}" width="{x1 - x0 - 0.8}" height="3.7" rx="0.8" fill="{BRICK}"/>'
                           f'<rect x="{x0 + 0.9}" y="{y + 0.8}" width="{max(0.5, x1 - x0 - 1.8)}" height="1.1" rx="0.5" fill="{BRICK_HI}"/>')
            x += 11
    a.picture("WallBricks", 69, 10,
              f'<path d="{rr(0.75, 0.75, 67.5, 8.5, 2)}" fill="{MORTAR}"/>{bricks}'
              f'<rect x="1" y="6.5" width="67" height="2.5" fill="{BRICK_SH}" opacity="0.45"/>'
              f'<path d="{rr(0.75, 0.75, 67.5, 8.5, 2)}" fill="none" stroke="{INK}" stroke-width="1.5"/>')
    a.picture("WallGlow", 76, 26, f'<path d="{rr(1, 1, 74, 24, 12)}" fill="{GLOW}" opacity="0.3"/>'
                                  f'<path d="{rr(5, 7, 66, 14, 7)}" fill="{GLOW}" opacity="0.45"/>')
    a.picture("WallFlame", 12, 18, flame(12, 18))
    a.picture("WallFlameTall", 13, 24, flame(13, 24, lean=1.5))
    ember("WallEmber", a)

    a.bone("root")
    a.bone("glow", "root", x=34.5, y=1)
    xs = [6, 17.5, 29, 40.5, 52, 63]
    for i, x in enumerate(xs):
        a.bone(f"flame{i}", "root", x=x, y=3, rotation=(-6 if i % 2 else 5))
    a.bone("bricks", "root", x=34.5, y=5)
    for i in range(4):
        a.bone(f"ember{i}", "root", x=10 + i * 16, y=0)
    flames = [f"flame{i}" for i in range(len(xs))]
    embers = [f"ember{i}" for i in range(4)]
    slots = ["glow"] + flames + ["bricks"] + embers
    a.slot("glow", "glow", [("WallGlow", 0, 0)])
    for i, f in enumerate(flames):
        pic, h = ("WallFlameTall", 24) if i % 2 == 0 else ("WallFlame", 18)
        a.slot(f, f, [(pic, 0, 0, 6.5 if h == 24 else 6, h)])
    a.slot("bricks", "bricks", [("WallBricks", 0, 0)])
    for e in embers:
        a.slot(e, e, [("WallEmber", 0, 0)])

    hide_all(a.anim("None", 0, 0, "dead: nothing shows"), slots)

    period = 0.6
    fire = a.anim("Fire", period, 0, "burning: the tongues flicker out of step, embers drift up, the glow breathes")
    show_all(fire, slots)
    for i, f in enumerate(flames):
        sway = 6 if i % 2 else -6
        fire.bone(f, *cycle(period, (i * 0.37) % 1, [
            (0, {"scaleX": 1, "scaleY": 0.75, "rotation": 0, "ease": "easeInOut"}),
            (0.3, {"scaleX": 0.8, "scaleY": 1.2, "rotation": sway, "ease": "easeInOut"}),
            (0.6, {"scaleX": 1.1, "scaleY": 0.9, "rotation": -sway * 0.5, "ease": "easeInOut"}),
            (1, {"scaleX": 1, "scaleY": 0.75, "rotation": 0})]))
    fire.bone("glow", (0, {"scaleX": 1, "scaleY": 1, "ease": "easeInOut"}), (0.3, {"scaleX": 1.04, "scaleY": 1.25, "ease": "easeInOut"}),
              (0.6, {"scaleX": 1, "scaleY": 1}))
    for i, e in enumerate(embers):
        drift = 4 if i % 2 else -4
        fire.bone(e, *cycle(period, (i * 0.29) % 1, [(0, {"x": 0, "y": 0, "ease": "easeOut"}), (1, {"x": drift, "y": -24})]))
        fire.slot(e, *cycle(period, (i * 0.29) % 1, [(0, {"alpha": 0}), (0.1, {"alpha": 1, "ease": "easeIn"}), (1, {"alpha": 0})]))
    a.save("skel_attacks.py")


# --- FxFireGun ---------------------------------------------------------------------------------------
def fire_gun():
    a = Armature("FxFireGun", "Machine-gun fire at the plane's nose: two guns firing along +x from (0, 11) and (0, 21).")
    a.picture("GunFlash", 22, 16,
              f'<path d="M1,8 L8,1.5 L10,5.5 L21,8 L10,10.5 L8,14.5 Z" fill="{ORANGE}" stroke="{FLAME_RED}" stroke-width="1" stroke-linejoin="round"/>'
              f'<path d="M3,8 L8.5,4.5 L10,6.8 L16,8 L10,9.2 L8.5,11.5 Z" fill="{YELLOW}"/>'
              f'<circle cx="5.5" cy="8" r="2.2" fill="#FFFFFF"/>')
    a.picture("GunFlashSmall", 14, 12,
              f'<path d="M1,6 L6,1.5 L7,4.5 L13,6 L7,7.5 L6,10.5 Z" fill="{ORANGE}" stroke="{FLAME_RED}" stroke-width="0.8" stroke-linejoin="round"/>'
              f'<circle cx="4" cy="6" r="1.8" fill="#FFFFFF"/>')
    a.picture("GunTracer", 26, 6,
              f'<path d="M1,3 L16,0.8 L23,0.8 Q25.5,3 23,5.2 L16,5.2 Z" fill="{YELLOW}" stroke="{ORANGE_SH}" stroke-width="0.9"/>'
              f'<rect x="15" y="2" width="8" height="2" rx="1" fill="#FFFFFF"/>')
    period = 0.2
    guns = (("top", 11, 0.0), ("bottom", 21, 0.5))
    slots = []
    a.bone("root")
    for side, y, _ in guns:
        a.bone(f"flash_{side}", "root", x=1, y=y)
        for i in range(3):
            a.bone(f"tracer_{side}{i}", "root", y=y)
    for side, y, _ in guns:
        for i in range(3):
            a.slot(f"tracer_{side}{i}", f"tracer_{side}{i}", [("GunTracer", 0, 0, 24, 3)])
            slots.append(f"tracer_{side}{i}")
        a.slot(f"flash_{side}", f"flash_{side}", [("GunFlash", 0, 0, 1, 8), ("GunFlashSmall", 0, 0, 1, 6)])
        slots.append(f"flash_{side}")

    hide_all(a.anim("None", 0, 0, "idle: nothing shows"), slots)

    rounds = 3  # in flight per gun: a round leaves each gun every `period`
    fire = a.anim("Fire", period * rounds, 0, "the two guns fire in turn: flashes flicker, tracer rounds streak ahead and fade")
    show_all(fire, [s for s in slots if s.startswith("tracer")])
    for side, y, phase in guns:
        # The flash: big, small, gone, in step with each round leaving the muzzle.
        # The big flash straddles the shot (from 0.85 of a period to 0.3 of the next), so that nothing
        # changes where the loop wraps.
        flash = cycle(period, phase, [(0, {"displayIndex": 0}), (0.3, {"displayIndex": 1}), (0.55, {"displayIndex": -1}),
                                      (0.85, {"displayIndex": 0}), (1, {"displayIndex": 0})])
        pulse = cycle(period, phase, [(0, {"scaleX": 1.2, "scaleY": 1.2, "ease": "easeOut"}), (0.5, {"scaleX": 0.8, "scaleY": 0.8}),
                                      (1, {"scaleX": 1.2, "scaleY": 1.2})])
        fire.slot(f"flash_{side}", *repeat(flash, period, rounds))
        fire.bone(f"flash_{side}", *repeat(pulse, period, rounds))
        for i in range(rounds):  # each round runs 300 ahead, spreading a little, fading as it goes
            ph = (phase + i) / rounds
            drift = (i - 1) * 3
            fire.bone(f"tracer_{side}{i}", *cycle(period * rounds, ph, [(0, {"x": 14, "y": 0, "ease": "linear"}),
                                                                        (1, {"x": 300, "y": drift})]))
            fire.slot(f"tracer_{side}{i}", *cycle(period * rounds, ph, [(0, {"alpha": 0}), (0.03, {"alpha": 1, "ease": "easeIn"}),
                                                                        (1, {"alpha": 0})]))
    a.save("skel_attacks.py")


heat_source()
wall()
fire_gun()
