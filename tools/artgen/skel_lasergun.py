"""The "LaserGun" armature: a red laser turret bolted to the screen edge, facing +x. Its origin lies on
the edge line; the turret spans about x 0..55, y -18..18 (the countdown bar sits under it at y 16.7),
and its beam runs 800 along +x from under the barrel (x 40), so it crosses the whole screen.

Start: warning (lamp blinking, dashed sight along the beam's line), looping. Load: charging, once.
FireStart: the beam bursts on, once. FireLoop: firing, looping. FireEnd: the beam dies, once.
None: a hidden still.
"""
from skelkit import Armature, cycle, wave
from uikit import INK, RED, YELLOW, f, rr, circ, star

RED_SH, RED_HI = "#B00017", "#FF5A6E"
STEEL, STEEL_SH, STEEL_DK = "#5B6677", "#3B414D", "#262B33"
GLOW = "#FF1A3C"
BEAM_START, BEAM_SCALE = 40, 50  # from under the barrel, the 16-unit beam pictures stretched to 800

a = Armature("LaserGun", "Laser turret on the screen edge, facing +x; beam 800 along +x from the origin.")

# --- pictures -----------------------------------------------------------------------------------
a.picture("LaserMount", 11, 36,
          f'<defs><clipPath id="p"><path d="{rr(1, 1, 9, 34, 2.5)}"/></clipPath></defs>'
          f'<path d="{rr(1, 1, 9, 34, 2.5)}" fill="{YELLOW}"/>'
          f'<g clip-path="url(#p)">'
          + "".join(f'<path d="M0,{y} L11,{y - 6} L11,{y - 2} L0,{y + 4} Z" fill="{INK}"/>' for y in range(2, 44, 8))
          + f'<rect x="7" y="0" width="4" height="36" fill="#000000" opacity="0.2"/></g>'
          f'<path d="{rr(1, 1, 9, 34, 2.5)}" fill="none" stroke="{INK}" stroke-width="1.5"/>'
          f'<circle cx="5.5" cy="5" r="1.6" fill="#C9D3DD" stroke="{INK}" stroke-width="0.8"/>'
          f'<circle cx="5.5" cy="31" r="1.6" fill="#C9D3DD" stroke="{INK}" stroke-width="0.8"/>')

housing = rr(1, 1, 34, 28, 8)
fins = "".join(f'<rect x="{x}" y="3.5" width="2.2" height="23" rx="1.1" fill="{RED_SH}"/>' for x in (6, 10, 14))
a.picture("LaserHousing", 36, 30,
          f'<defs><clipPath id="h"><path d="{housing}"/></clipPath></defs>'
          f'<path d="{housing}" fill="{RED}"/>'
          f'<g clip-path="url(#h)">'
          f'<rect x="0" y="19" width="36" height="12" fill="{RED_SH}"/>'
          f'<path d="{rr(3, 2.5, 28, 5, 2.5)}" fill="{RED_HI}"/>{fins}'
          f'<rect x="24" y="7" width="8" height="16" rx="3" fill="{STEEL}" stroke="{INK}" stroke-width="1"/>'
          f'<rect x="25.5" y="9" width="5" height="3" rx="1.5" fill="#FFFFFF" opacity="0.35"/></g>'
          f'<path d="{housing}" fill="none" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')

a.picture("LaserBarrel", 20, 14,
          f'<path d="{rr(1, 3.5, 14, 7, 2)}" fill="{STEEL}" stroke="{INK}" stroke-width="1.5"/>'
          f'<rect x="2" y="4.5" width="12" height="2" rx="1" fill="#FFFFFF" opacity="0.3"/>'
          f'<path d="{rr(13, 1, 6, 12, 2.5)}" fill="{STEEL_SH}" stroke="{INK}" stroke-width="1.5"/>'
          f'<rect x="15" y="5" width="4" height="4" rx="1" fill="{GLOW}"/>')

a.picture("LaserLamp", 12, 12,
          f'<circle cx="6" cy="6" r="4.6" fill="#7A0010" stroke="{INK}" stroke-width="1.5"/>'
          f'<circle cx="4.6" cy="4.6" r="1.4" fill="#FFFFFF" opacity="0.45"/>')
a.picture("LaserLampOn", 22, 22,
          f'<circle cx="11" cy="11" r="10.5" fill="{GLOW}" opacity="0.35"/>'
          f'<circle cx="11" cy="11" r="4.6" fill="{RED_HI}" stroke="{INK}" stroke-width="1.5"/>'
          f'<circle cx="11" cy="11" r="2.2" fill="#FFFFFF"/>')

a.picture("LaserOrb", 30, 30,
          f'<circle cx="15" cy="15" r="14.5" fill="{GLOW}" opacity="0.3"/>'
          f'<circle cx="15" cy="15" r="10" fill="{RED_HI}" opacity="0.85"/>'
          f'<circle cx="15" cy="15" r="6" fill="#FFD6DC"/><circle cx="15" cy="15" r="3.5" fill="#FFFFFF"/>')
a.picture("LaserRing", 26, 26, f'<circle cx="13" cy="13" r="11" fill="none" stroke="{RED_HI}" stroke-width="2.5"/>'
                               f'<circle cx="13" cy="13" r="11" fill="none" stroke="#FFFFFF" stroke-width="0.8"/>')
a.picture("LaserFlare", 44, 44,
          f'<path d="{star(22, 22, 21.5, 6, 8, -90)}" fill="{GLOW}" opacity="0.7"/>'
          f'<path d="{star(22, 22, 14, 4, 8, -67.5)}" fill="#FFB3BE"/>'
          f'<circle cx="22" cy="22" r="6.5" fill="#FFFFFF"/>')
a.picture("LaserBeamGlow", 16, 28,
          f'<rect x="0" y="1" width="16" height="26" rx="0" fill="#FF9AA8" opacity="0.7"/>'
          f'<rect x="0" y="6" width="16" height="16" fill="#FF3D5A"/>'
          f'<rect x="0" y="9" width="16" height="10" fill="{RED}"/>')
a.picture("LaserBeamCore", 16, 8, f'<rect x="0" y="0.5" width="16" height="7" fill="#FFA3B1"/>'
                                  f'<rect x="0" y="2" width="16" height="4" fill="#FFFFFF"/>')
dashes = "".join(f'<rect x="{x}" y="1" width="12" height="2" rx="1" fill="{GLOW}"/>' for x in range(0, 800, 20))
a.picture("LaserSight", 800, 4, dashes)
a.picture("LaserSpark", 8, 8, f'<path d="M4,0 L5.2,2.8 L8,4 L5.2,5.2 L4,8 L2.8,5.2 L0,4 L2.8,2.8 Z" fill="#FFFFFF"/>'
                              f'<circle cx="4" cy="4" r="1.6" fill="{YELLOW}"/>')
a.picture("LaserSmoke", 18, 18, f'<circle cx="9" cy="9" r="8" fill="#C9D3DD"/>'
                                f'<circle cx="7" cy="7" r="4" fill="#E8EDF2"/>')

# --- bones (x along the beam) ---------------------------------------------------------------------
a.bone("root")
a.bone("beam", "root", x=BEAM_START, scaleX=BEAM_SCALE)
a.bone("sight", "root", x=54)
a.bone("mount", "root")
a.bone("body", "root", x=23)
a.bone("barrel", "body", x=14)
a.bone("muzzle", "barrel", x=17)
a.bone("lamp", "body", x=-7)
a.bone("orb", "muzzle")
for i in range(3):
    a.bone(f"ring{i}", "muzzle")
a.bone("flare", "muzzle")
for i in range(3):
    a.bone(f"spark{i}", "muzzle")
a.bone("smoke", "muzzle")

# What only some animations show is hidden in the setup pose (display index -1) and keyed on by them.
a.slot("beamGlow", "beam", [("LaserBeamGlow", 0, 0, 0, 14)], display_index=-1)
a.slot("beamCore", "beam", [("LaserBeamCore", 0, 0, 0, 4)], display_index=-1)
a.slot("sight", "sight", [("LaserSight", 0, 0, 0, 2)], alpha=0)
a.slot("smoke", "smoke", [("LaserSmoke", 0, 0)], alpha=0)
a.slot("mount", "mount", [("LaserMount", 0, 0, 0, 18)])
a.slot("barrel", "barrel", [("LaserBarrel", 0, 0, 2, 7)])
a.slot("housing", "body", [("LaserHousing", 0, 0)])
a.slot("lamp", "lamp", [("LaserLamp", 0, 0)])
a.slot("lampOn", "lamp", [("LaserLampOn", 0, 0)], alpha=0)
for i in range(3):
    a.slot(f"ring{i}", f"ring{i}", [("LaserRing", 0, 0)], alpha=0)
a.slot("orb", "orb", [("LaserOrb", 0, 0)], display_index=-1)
a.slot("flare", "flare", [("LaserFlare", 0, 0)], display_index=-1)
for i in range(3):
    a.slot(f"spark{i}", f"spark{i}", [("LaserSpark", 0, 0)], alpha=0)

# --- animations -------------------------------------------------------------------------------------
a.anim("None", 0, 0, "dead and hidden: the setup pose")

start = a.anim("Start", 0.5, 0, "warning: the lamp blinks, the sight dashes flicker along the coming beam")
start.slot("lampOn", (0, {"alpha": 1, "ease": "easeIn"}), (0.25, {"alpha": 0}), (0.5, {"alpha": 1}))
start.slot("sight", (0, {"alpha": 0.7, "ease": "easeInOut"}), (0.25, {"alpha": 0.25, "ease": "easeInOut"}),
           (0.5, {"alpha": 0.7}))
start.bone("lamp", (0, {"scaleX": 1.15, "scaleY": 1.15, "ease": "easeOut"}), (0.25, {"scaleX": 1, "scaleY": 1}),
           (0.5, {"scaleX": 1.15, "scaleY": 1.15}))
start.bone("barrel", (0, {"x": 0, "ease": "easeInOut"}), (0.25, {"x": -1}), (0.5, {"x": 0}))

load = a.anim("Load", 0.9, 1, "charging: the barrel draws back, energy gathers at the muzzle, the turret trembles")
load.bone("lamp", (0, {"scaleX": 1.15, "scaleY": 1.15, "ease": "easeOut"}), (0.2, {"scaleX": 1, "scaleY": 1}))
load.bone("barrel", (0, {"x": 0, "ease": "easeInOut"}), (0.6, {"x": -5, "ease": "easeIn"}), (0.9, {"x": -6}))
load.bone("body", *[(t, {"x": dx, "y": dy, "ease": "linear"}) for t, dx, dy in
                    ((0, 0, 0), (0.3, 0, 0), (0.38, -0.4, 0.4), (0.46, 0.3, -0.4), (0.54, -0.6, 0.6), (0.62, 0.5, -0.6),
                     (0.7, -0.8, 0.8), (0.76, 0.7, -0.9), (0.82, -1, 1), (0.86, 0.9, -1), (0.9, -1.2, 0))])
load.bone("orb", (0, {"scaleX": 0, "scaleY": 0, "ease": "easeIn"}), (0.5, {"scaleX": 0.45, "scaleY": 0.45}),
          (0.62, {"scaleX": 0.38, "scaleY": 0.38, "ease": "easeOut"}), (0.8, {"scaleX": 0.9, "scaleY": 0.9}),
          (0.85, {"scaleX": 0.8, "scaleY": 0.8, "ease": "easeOut"}), (0.9, {"scaleX": 1, "scaleY": 1}))
for i in range(3):  # rings closing in on the muzzle one after another
    t0 = 0.1 + i * 0.22
    load.bone(f"ring{i}", (t0, {"scaleX": 2.4, "scaleY": 2.4, "ease": "easeIn"}), (t0 + 0.3, {"scaleX": 0.2, "scaleY": 0.2}))
    load.slot(f"ring{i}", (t0, {"alpha": 0, "ease": "easeOut"}), (t0 + 0.12, {"alpha": 1}),
              (t0 + 0.26, {"alpha": 1, "ease": "easeIn"}), (t0 + 0.3, {"alpha": 0}))
load.slot("orb", (0, {"displayIndex": 0}))
load.slot("lampOn", (0, {"alpha": 1}), (0.1, {"alpha": 0.6}), (0.2, {"alpha": 1}), (0.3, {"alpha": 0.6}),
          (0.4, {"alpha": 1}))
load.slot("sight", (0, {"alpha": 0.7, "ease": "easeInOut"}), (0.2, {"alpha": 0.3, "ease": "easeIn"}), (0.8, {"alpha": 1}), (0.84, {"alpha": 0.5}),
          (0.9, {"alpha": 1}))

fire_start = a.anim("FireStart", 0.3, 1, "the beam bursts out to full length, the turret kicks back and settles")
fire_start.bone("beam", (0, {"scaleX": 0, "scaleY": 0.3, "ease": "easeOut"}), (0.06, {"scaleX": 1, "scaleY": 1.45}),
                (0.14, {"scaleY": 0.8, "ease": "easeInOut"}), (0.22, {"scaleY": 1.1, "ease": "easeInOut"}),
                (0.3, {"scaleX": 1, "scaleY": 1}))
fire_start.bone("body", (0, {"x": -1.2, "ease": "easeOut"}), (0.05, {"x": -5}), (0.3, {"x": 0, "ease": "easeOutBack"}))
fire_start.bone("barrel", (0, {"x": -6, "ease": "easeOut"}), (0.05, {"x": 2}), (0.3, {"x": 0, "ease": "easeOutBack"}))
fire_start.bone("flare", (0, {"scaleX": 0, "scaleY": 0, "rotation": -45, "ease": "easeOut"}),
                (0.06, {"scaleX": 1.6, "scaleY": 1.6}), (0.3, {"scaleX": 1, "scaleY": 1, "rotation": 0, "ease": "easeOut"}))
fire_start.bone("orb", (0, {"scaleX": 1, "scaleY": 1, "ease": "easeIn"}), (0.12, {"scaleX": 0.55, "scaleY": 0.55}),
                (0.3, {"scaleX": 0.6, "scaleY": 0.6}))
fire_start.slot("lampOn", (0, {"alpha": 1}))
for shown in ("beamGlow", "beamCore", "orb", "flare"):
    fire_start.slot(shown, (0, {"displayIndex": 0}))
fire_start.slot("sight", (0, {"alpha": 1, "ease": "easeOut"}), (0.1, {"alpha": 0}))
for i, (dx, dy) in enumerate(((30, -26), (40, 6), (22, 30))):
    fire_start.bone(f"spark{i}", (0, {"x": 0, "y": 0, "ease": "easeOut"}), (0.25, {"x": dx, "y": dy}))
    fire_start.slot(f"spark{i}", (0, {"alpha": 0}), (0.03, {"alpha": 1, "ease": "easeIn"}), (0.25, {"alpha": 0}))

loop = a.anim("FireLoop", 0.24, 0, "firing: the beam hums and flickers, the flare turns, sparks spit from the muzzle")
loop.bone("beam", *wave(0, 0.24, 1, [{"scaleX": 1, "scaleY": 1}, {"scaleX": 1, "scaleY": 0.82},
                                     {"scaleX": 1, "scaleY": 1.12}, {"scaleX": 1, "scaleY": 0.9}]))
for shown in ("beamGlow", "orb", "flare"):
    loop.slot(shown, (0, {"displayIndex": 0}))
loop.slot("beamCore", (0, {"alpha": 1, "displayIndex": 0}), (0.06, {"alpha": 0.75}), (0.12, {"alpha": 1}), (0.18, {"alpha": 0.85}),
          (0.24, {"alpha": 1}))
loop.bone("flare", (0, {"rotation": 0, "scaleX": 1, "scaleY": 1, "ease": "easeInOut"}),
          (0.12, {"rotation": 12, "scaleX": 1.18, "scaleY": 1.18, "ease": "easeInOut"}), (0.24, {"rotation": 0, "scaleX": 1, "scaleY": 1}))
loop.bone("orb", *wave(0, 0.24, 1, [{"scaleX": 0.6, "scaleY": 0.6}, {"scaleX": 0.75, "scaleY": 0.75}]))
loop.bone("body", (0, {"x": 0}), (0.06, {"x": -0.8}), (0.12, {"x": 0}), (0.18, {"x": -0.6}), (0.24, {"x": 0}))
loop.slot("lampOn", (0, {"alpha": 1}))
for i, (dx, dy) in enumerate(((26, -18), (34, 12), (20, 22))):  # sparks spat out in turn, each for a third
    loop.bone(f"spark{i}", *cycle(0.24, i / 3, [(0, {"x": 0, "y": 0, "ease": "easeOut"}), (1 / 3, {"x": dx, "y": dy}),
                                               (1, {"x": 0, "y": 0})]))
    loop.slot(f"spark{i}", *cycle(0.24, i / 3, [(0, {"alpha": 0}), (0.05, {"alpha": 1, "ease": "easeIn"}), (1 / 3, {"alpha": 0}),
                                               (1, {"alpha": 0})]))

fire_end = a.anim("FireEnd", 0.45, 1, "the beam swells once and pinches out; the barrel rocks forward and a puff drifts off")
fire_end.bone("beam", (0, {"scaleX": 1, "scaleY": 1, "ease": "easeOut"}), (0.05, {"scaleY": 1.35, "ease": "easeIn"}),
              (0.2, {"scaleX": 1, "scaleY": 0}))
for shown in ("beamGlow", "orb", "flare"):
    fire_end.slot(shown, (0, {"displayIndex": 0}))
fire_end.slot("beamCore", (0, {"alpha": 1, "displayIndex": 0}), (0.12, {"alpha": 0.3}))
fire_end.bone("flare", (0, {"scaleX": 1, "scaleY": 1, "rotation": 0, "ease": "easeIn"}),
              (0.16, {"scaleX": 0, "scaleY": 0, "rotation": 60}))
fire_end.bone("orb", (0, {"scaleX": 0.6, "scaleY": 0.6, "ease": "easeIn"}), (0.2, {"scaleX": 0, "scaleY": 0}))
fire_end.bone("barrel", (0, {"x": 0, "ease": "easeOut"}), (0.12, {"x": 3, "ease": "easeInOut"}),
              (0.3, {"x": -1, "ease": "easeInOut"}), (0.45, {"x": 0}))
fire_end.bone("body", (0, {"rotation": 0, "ease": "easeOut"}), (0.12, {"rotation": 2, "ease": "easeInOut"}),
              (0.3, {"rotation": -1, "ease": "easeInOut"}), (0.45, {"rotation": 0}))
fire_end.bone("smoke", (0.1, {"x": 2, "scaleX": 0.3, "scaleY": 0.3, "ease": "easeOut"}),
              (0.45, {"x": 14, "y": -6, "scaleX": 1.3, "scaleY": 1.3}))
fire_end.slot("smoke", (0.1, {"alpha": 0, "ease": "easeOut"}), (0.18, {"alpha": 0.8, "ease": "easeIn"}), (0.45, {"alpha": 0}))
fire_end.slot("lampOn", (0, {"alpha": 1, "ease": "easeIn"}), (0.3, {"alpha": 0}))

a.save("skel_lasergun.py")
