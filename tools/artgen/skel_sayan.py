"""The "SayanEffect" armature: the pack carries it but the game never builds it, so it is the least a
valid armature holds: one bone and one slot showing a golden aura round the origin, no animation."""
from skelkit import Armature
from uikit import INK, YELLOW, GOLD, star

a = Armature("SayanEffect", "A golden aura round the origin; carried by the pack, never built by the game.")
a.picture("SayanAura", 48, 48, f'<path d="{star(24, 24, 23, 14, 12, -90)}" fill="{GOLD}" opacity="0.6"/>'
                               f'<circle cx="24" cy="24" r="12" fill="{YELLOW}" stroke="{INK}" stroke-width="1.5"/>')
a.bone("root")
a.slot("aura", "root", [("SayanAura", 0, 0)])
a.save("skel_sayan.py")
