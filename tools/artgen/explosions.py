"""Writes the frame sequences of the "ExplosionWhite" and "ExplosionYellow" atlases.

Main clip: 16 frames of 120 x 120 (48 fps, shown at 1.4), blast centred at 2/3 of the frame (80, 80):
flash and shock ring, a fireball of outlined puffs, then smoke puffs that drift out and fade.
Trail clip: 18 frames of 40 x 100 (60 fps, pivot at the bottom centre): a smoke plume rising.
"""
import math
import random
from svgkit import INK, svg, write

SIZE, C, REACH = 120, 80, 37.5  # frame, blast centre, furthest a puff's edge may go from it
FRAMES, TRAIL_FRAMES, TW, TH = 16, 18, 40, 100
LOOKS = {  # fire: outer, middle, inner; smoke: outer, inner; flash rim
    "White": dict(fire=("#F2541F", "#FF8A1F", "#FCF23D"), smoke=("#AEB7C2", "#E6E9EE"), rim="#FCF23D"),
    "Yellow": dict(fire=("#D9A300", "#FCF23D", "#FFFBC2"), smoke=("#B9BA55", "#EEF0A0"), rim="#C8E62D"),
}


def ease_out(u):
    return 1 - (1 - u) ** 3


def blend(u, a, b):
    return max(0.0, min(1.0, (u - a) / (b - a)))


def puffs_layer(puffs, colours, ink_w):
    """Outlined union of circles, then lighter inner circles towards the top left."""
    outer, *inner = colours
    s = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r+ink_w/2:.1f}" fill="{INK}"/>' for x, y, r in puffs)
    s += "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r-ink_w/2:.1f}" fill="{outer}"/>' for x, y, r in puffs)
    for k, col in enumerate(inner):
        f, off = (0.72, 0.22) if k == 0 else (0.42, 0.4)
        s += "".join(f'<circle cx="{x-r*off:.1f}" cy="{y-r*off:.1f}" r="{r*f:.1f}" fill="{col}"/>'
                     for x, y, r in puffs if r > 2.5)
    return s


def star(cx, cy, ro, ri, n=10):
    pts = []
    for k in range(2 * n):
        a = math.pi * k / n
        r = ro if k % 2 == 0 else ri
        pts.append(f"{cx + r*math.cos(a):.1f},{cy + r*math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def explosion_frame(i, look):
    u = i / (FRAMES - 1)
    rnd = random.Random(7)
    seeds = [(k * 2 * math.pi / 8 + rnd.uniform(-.3, .3), rnd.uniform(.8, 1.2)) for k in range(8)]
    g = ""
    if i <= 5:  # shock ring
        rr = 14 + 24 * ease_out(i / 5)
        g += (f'<circle cx="{C}" cy="{C}" r="{min(rr, REACH):.1f}" fill="none" stroke="#FFFFFF" '
              f'stroke-width="{3 - i*.45:.1f}" opacity="{1 - i/6:.2f}"/>')
    if i <= 3:  # flash
        ro = [15, 30, 36, 30][i]
        g += (f'<path d="{star(C, C, ro, ro*.5)}" fill="#FFFFFF" stroke="{look["rim"]}" stroke-width="2" '
              f'stroke-linejoin="round" opacity="{[1, 1, .75, .4][i]}"/>')
    fire_env = min(1, u / .18) * (1 - blend(u, .35, .7))
    smoke_env = blend(u, .3, .5)
    fire, smoke = [], []
    for k, (a, m) in enumerate(seeds):
        d = (4 + 20 * ease_out(min(1, u * 1.4))) * m
        r = (7 + 9 * m) * (0.35 + 0.65 * min(1, u / .15)) * (1 - 0.55 * blend(u, .5, 1))
        r = min(r, REACH - d)
        x, y = C + d * math.cos(a), C + d * math.sin(a)
        if fire_env > .08:
            fire.append((x, y, r * (0.25 + 0.75 * fire_env) * (.55 + .45 * m * fire_env)))
        if smoke_env > 0:
            sa = a + 0.39
            sd = min(d * 1.05 + 4, REACH - 4)
            sr = min(r * 0.95 * smoke_env, REACH - sd)
            smoke.append((C + sd * math.cos(sa), C + sd * math.sin(sa), sr))
            if k % 2 == 0:  # inner puffs keep the cloud whole while it breaks up
                smoke.append((C + sd * .42 * math.cos(sa + .8), C + sd * .42 * math.sin(sa + .8), sr * .9))
    if fire_env > .08:
        core = 10 + 8 * fire_env
        fire.append((C, C, min(core * 1.3, REACH)))
    fade = 1 - 0.9 * blend(u, .7, 1)
    if smoke:
        g += f'<g opacity="{fade:.2f}">{puffs_layer(smoke, look["smoke"], 2)}</g>'
    if fire:
        g += f'<g>{puffs_layer(fire, look["fire"], 2)}'
        if u < .3:
            g += f'<circle cx="{C-2}" cy="{C-2}" r="{6 + 6*fire_env:.1f}" fill="#FFFFFF"/>'
        g += '</g>'
    if 1 <= i <= 7:  # sparks and debris flying out
        for k in range(7):
            a = k * 2 * math.pi / 7 + 0.2
            d0 = 16 + 20 * ease_out((i - 1) / 6)
            d1 = min(d0 + 6, REACH)
            g += (f'<line x1="{C + d0*math.cos(a):.1f}" y1="{C + d0*math.sin(a):.1f}" '
                  f'x2="{C + d1*math.cos(a):.1f}" y2="{C + d1*math.sin(a):.1f}" stroke="{look["rim"] if k % 2 else "#FFFFFF"}" '
                  f'stroke-width="2" stroke-linecap="round" opacity="{1 - (i-1)/7:.2f}"/>')
    return svg(SIZE, SIZE, g)


def trail_frame(i, look):
    u = i / (TRAIL_FRAMES - 1)
    head = 88 * ease_out(min(1, u * 1.5))
    puffs = []
    for j in range(1, 9):
        f = j / 8
        life = 1 - blend(u, .25 + .5 * f, .6 + .4 * f)
        if life <= 0 or head * f < 2:
            continue
        y = TH - head * f
        x = TW / 2 + 3 * math.sin(j * 1.3 + u * 3)
        r = (2.5 + 6 * f) * (0.5 + 0.5 * min(1, u * 3)) * (0.4 + 0.6 * life)
        r = min(r, TW / 2 - abs(x - TW / 2) - 1.5, y - 1.5, TH - y - 1)
        if r > 0.8:
            puffs.append((x, y, r))
    g = puffs_layer(puffs, look["smoke"], 1.5) if puffs else ""
    if u < .55 and puffs:
        x, y, r = puffs[-1]
        g += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{max(1.5, r*.45):.1f}" fill="{look["fire"][1]}" stroke="{INK}" stroke-width="1"/>'
    return svg(TW, TH, f'<g opacity="{1 - .85 * blend(u, .7, 1):.2f}">{g}</g>')


if __name__ == "__main__":
    for colour, look in LOOKS.items():
        names = []
        for i in range(FRAMES):
            names.append(f"Explosion{colour}{i+1:04d}")
            write("Explosion" + colour, names[-1], explosion_frame(i, look))
        for i in range(TRAIL_FRAMES):
            names.append(f"ExploTrail{colour}{i+1:04d}")
            write("Explosion" + colour, names[-1], trail_frame(i, look))
        with open(f"{__import__('svgkit').ROOT}/Explosion{colour}/atlas.txt", "w") as f:
            f.write("\n".join(names) + "\n")
