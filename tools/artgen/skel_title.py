"""The "VxTitle" armature: the game's name "VOLANTRIX" in Open Sans Bold Italic, white letters with the
house outline on a blue extrusion, and a plane that swooshes under it. The origin is the middle of the
word (x centre, half the capital height); the word is about 380 wide, the swoosh lies 30-40 under it.

Launch (once): the letters drop in one by one, squash on landing and spring back, a wave runs through
them, then the plane streaks past drawing the underline; the last pose holds. Stop: a still, the first
pose of Launch (nothing shows yet).
"""
from skelkit import Armature
from uikit import INK, BLUE

WORD = "VOLANTRIX"
SIZE = 68
# Advances of Open Sans Bold Italic (em 2048) at 64 units, with a touch of kerning where pairs gape.
ADVANCE = {"V": 37.8, "O": 46.7, "L": 33.2, "A": 40.2, "N": 48.3, "T": 34.0, "R": 39.0, "I": 20.6, "X": 38.8}
KERN = {"LA": -4, "AN": -1, "NT": -1, "VO": -1.5, "TR": -1}
BLUE_SH = "#0F6BC0"
CAP = 0.714 * SIZE  # capital height
PAD, DEPTH = 10, 5   # canvas margin round a glyph; depth of the extrusion under it


def letter_svg(ch, w, h, baseline, x):
    font = f'font-family="Open Sans" font-weight="bold" font-style="italic" font-size="{SIZE}"'
    text = lambda dy, extra: f'<text x="{x}" y="{baseline + dy}" {font} {extra}>{ch}</text>'
    shade_top = baseline - CAP * 0.42
    return (f'<defs><clipPath id="low"><rect x="0" y="{shade_top}" width="{w}" height="{h}"/></clipPath></defs>'
            + text(DEPTH, f'fill="{BLUE_SH}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"')
            + text(DEPTH, f'fill="{BLUE}"')
            + text(0, f'fill="#FFFFFF" stroke="{INK}" stroke-width="6" stroke-linejoin="round"')
            + text(0, 'fill="#FFFFFF"')
            + '<g clip-path="url(#low)">' + text(0, 'fill="#DCE6F0"') + '</g>')


def title():
    a = Armature("VxTitle", "The title VOLANTRIX; origin at the middle of the word, the swoosh under it.")
    scale = SIZE / 64
    xs, x = [], 0.0
    for i, ch in enumerate(WORD):
        xs.append(x)
        x += ADVANCE[ch] * scale + (KERN.get(WORD[i:i + 2], 0) * scale if i + 1 < len(WORD) else 0)
    width = x
    h = round(CAP + 2 * PAD + DEPTH + 14)
    baseline = PAD + CAP + 4
    for i, ch in enumerate(WORD):
        w = round(ADVANCE[ch] * scale + 2 * PAD + 10)  # italics lean right past the advance
        a.picture(f"Title{ch}{i}", w, h, letter_svg(ch, w, h, baseline, PAD))
    swoosh = ("M4,14 C80,4 200,2 330,8 C350,9 368,11 376,14 C360,14 346,13 330,13 C200,9 90,12 4,18 Z")
    a.picture("TitleSwoosh", 380, 22, f'<path d="{swoosh}" fill="#FFFFFF" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    a.copy("TitlePlane", "Planes", "PlaneMirage", 0.8)
    a.picture("TitleTrail", 60, 10, '<path d="M0,5 C20,1 45,2 60,4 L60,6 C45,8 20,9 0,5 Z" fill="#FFFFFF" opacity="0.8"/>')

    a.bone("root")
    a.bone("swoosh", "root", x=-width / 2 - 4, y=CAP / 2 + 30)
    a.bone("plane", "root", y=CAP / 2 + 28)
    letters = []
    for i, ch in enumerate(WORD):
        bone = f"letter{i}"
        # Each letter stands on the baseline at its pen position, pivoting about its foot.
        a.bone(bone, "root", x=-width / 2 + xs[i] + ADVANCE[ch] * scale / 2, y=CAP / 2)
        letters.append((bone, ch, i))
    a.slot("swoosh", "swoosh", [("TitleSwoosh", 0, 0, 4, 14)], alpha=0)
    a.slot("trail", "plane", [("TitleTrail", -26, 0, 60, 5)], alpha=0)
    a.slot("plane", "plane", [("TitlePlane", 0, 0)], alpha=0)
    for bone, ch, i in letters:
        pic = f"Title{ch}{i}"
        # The glyph's foot: the pen position plus half the advance, plus the italic's lean at mid-height.
        a.slot(bone, bone, [(pic, 0, 0, PAD + ADVANCE[ch] * scale / 2 + 4, baseline)], alpha=0)

    stop = a.anim("Stop", 0, 0, "before the launch: nothing shows yet")
    for bone, _, _ in letters:
        stop.slot(bone, (0, {"alpha": 0}))

    launch = a.anim("Launch", 2.0, 1, "the letters drop in, squash, spring and settle; a wave; the plane draws the swoosh")
    for bone, ch, i in letters:
        t = 0.08 + i * 0.075
        land = t + 0.26
        # Appear small and rise a touch (anticipation), drop, squash, stretch, settle.
        launch.bone(bone, (0, {"y": -70, "scaleX": 0.3, "scaleY": 0.3, "rotation": 0}),
                    (t, {"y": -70, "scaleX": 0.3, "scaleY": 0.3, "rotation": -10, "ease": "easeOut"}),
                    (t + 0.08, {"y": -86, "scaleX": 0.9, "scaleY": 1.1, "rotation": -6, "ease": "easeIn"}),
                    (land, {"y": 0, "scaleX": 1.32, "scaleY": 0.68, "rotation": 0, "ease": "easeOut"}),
                    (land + 0.1, {"y": -12, "scaleX": 0.9, "scaleY": 1.14, "ease": "easeIn"}),
                    (land + 0.19, {"y": 0, "scaleX": 1.08, "scaleY": 0.92, "ease": "easeOut"}),
                    (land + 0.3, {"scaleX": 1, "scaleY": 1, "y": 0}))
        # The wave: each letter hops in turn once the last has landed.
        w = 1.12 + i * 0.045
        launch.bone(bone, (w, {"y": 0, "rotation": 0, "ease": "easeOut"}), (w + 0.09, {"y": -9, "rotation": 4, "ease": "easeIn"}),
                    (w + 0.18, {"y": 0, "rotation": 0}))
        launch.slot(bone, (t, {"alpha": 0, "ease": "easeOut"}), (t + 0.06, {"alpha": 1}))
    # The plane streaks in from the left under the word and away to the right, drawing the swoosh.
    left, right = -width / 2 - 90, width / 2 + 110
    launch.bone("plane", (1.2, {"x": left, "y": 10, "rotation": -8, "ease": "easeOut"}),
                (1.55, {"x": 0, "y": 0, "rotation": 0, "ease": "easeIn"}), (1.85, {"x": right, "y": -16, "rotation": -14}))
    launch.slot("plane", (1.2, {"alpha": 0, "ease": "easeOut"}), (1.28, {"alpha": 1}), (1.76, {"alpha": 1, "ease": "easeIn"}),
                (1.85, {"alpha": 0}))
    launch.slot("trail", (1.2, {"alpha": 0, "ease": "easeOut"}), (1.3, {"alpha": 1}), (1.76, {"alpha": 1, "ease": "easeIn"}),
                (1.85, {"alpha": 0}))
    launch.bone("swoosh", (1.25, {"scaleX": 0, "ease": "easeOut"}), (1.75, {"scaleX": 1, "ease": "easeOutBack"}),
                (1.9, {"scaleX": 1}))
    launch.slot("swoosh", (1.25, {"alpha": 0, "ease": "easeOut"}), (1.35, {"alpha": 1}))
    a.save("skel_title.py")


title()
