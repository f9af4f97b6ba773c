"""The pictures of the "Tuto" armature (skel_tuto.py): the game's own pieces drawn again from their
atlases' sources, the tap hint's hand, and the tutorial's own signs and captions."""
from skel_gift import hand_svg
from uikit import INK, RED, YELLOW, BLUE, WHITE, rr, circ, star, poly

GREY, INK2 = "#8A97A6", "#333333"


def text_picture(a, name, text, size, colour=INK2, outline=None):
    w, h = int(len(text) * size * 0.62) + 24, int(size * 1.5)
    font = f'font-family="Open Sans" font-weight="bold" font-size="{size}" text-anchor="middle"'
    body = ""
    if outline:
        body += (f'<text x="{w / 2}" y="{size * 1.1}" {font} fill="{outline}" stroke="{outline}" stroke-width="5" '
                 f'stroke-linejoin="round">{text}</text>')
    body += f'<text x="{w / 2}" y="{size * 1.1}" {font} fill="{colour}">{text}</text>'
    return a.picture(name, w, h, body)


def pictures(a):
    a.copy("TutoPlane", "Planes", "PlaneMirage")
    yellow = '<g opacity="0.65">' + "".join(f'<use xlink:href="#{p}" fill="{YELLOW}"/>' for p in ("wings", "tail", "body")) + "</g>"
    a.copy("TutoPlanePoisoned", "Planes", "PlaneMirage", extra=yellow)
    for colour in ("Red", "Yellow", "Black"):
        a.copy(f"TutoMissile{colour}", "Ennemies", f"Missile{colour}01")
    a.copy("TutoMine", "Ennemies", "Mine", 1.2)
    a.copy("TutoAsteroid", "Ennemies", "AsteroidBig", 0.9)
    a.copy("TutoAsteroidSmall", "Ennemies", "AsteroidSmall")
    a.copy("TutoCoin", "Collectable", "CollectableCoin", 0.5)
    a.copy("TutoShield", "Collectable", "CollectableShield", 0.6)
    a.copy("TutoFireGun", "Collectable", "CollectableFireGun", 0.6)
    a.copy("TutoSlowMo", "Collectable", "CollectableSlowMo", 0.8)
    a.copy("TutoHeart", "UiInGame", "Heart1", 1.5)
    a.copy("TutoPad", "UiInGame", "ControllerLeft", 0.7)
    a.copy("TutoBoom", "ExplosionYellow", "ExplosionYellow0005", 0.6)
    a.copy("TutoLaserMount", "LaserGun", "LaserMount")
    a.copy("TutoLaserHousing", "LaserGun", "LaserHousing")
    a.copy("TutoLaserBarrel", "LaserGun", "LaserBarrel")
    a.copy("TutoBeam", "LaserGun", "LaserBeamGlow")
    a.copy("TutoBeamCore", "LaserGun", "LaserBeamCore")
    a.picture("TutoHand", 44, 56, hand_svg())
    a.picture("TutoZone", 170, 120, f'<path d="{rr(2, 2, 166, 116, 18)}" fill="#FFFFFF" opacity="0.55" stroke="{BLUE}" '
                                    f'stroke-width="3" stroke-dasharray="10 7"/>')
    a.picture("TutoZoneLit", 170, 120, f'<path d="{rr(2, 2, 166, 116, 18)}" fill="#BFE2FD" stroke="{BLUE}" stroke-width="3"/>')
    for name, face, lip in (("TutoKey", WHITE, "#CCD6E2"), ("TutoKeyLit", "#6CBBFA", BLUE)):
        a.picture(name, 34, 34, f'<path d="{rr(1, 4, 32, 29, 7)}" fill="{lip}" stroke="{INK}" stroke-width="2"/>'
                                f'<path d="{rr(1, 1, 32, 28, 7)}" fill="{face}" stroke="{INK}" stroke-width="2"/>'
                                f'<path d="M10,15 L18,8 V12 H24 V18 H18 V22 Z" fill="{INK}" stroke="{INK}" stroke-width="1" stroke-linejoin="round"/>')
    a.picture("TutoTurn", 40, 40, f'<path d="M34,30 A16,16 0 0 0 10,10" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
                                  f'<path d="M34,30 A16,16 0 0 0 10,10" fill="none" stroke="{YELLOW}" stroke-width="3.5" stroke-linecap="round"/>'
                                  f'<path d="{poly([(3, 13), (12, 2), (16, 15)])}" fill="{YELLOW}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    a.picture("TutoPuff", 22, 22, f'<circle cx="11" cy="11" r="9.5" fill="#C9D3DD" stroke="{GREY}" stroke-width="1.5"/>'
                                  f'<circle cx="8.5" cy="8.5" r="4" fill="#E8EDF2"/>')
    a.picture("TutoTimer", 30, 34, f'<rect x="12" y="1" width="6" height="5" rx="1.5" fill="{GREY}" stroke="{INK}" stroke-width="1.5"/>'
                                   f'<path d="{circ(15, 19, 13)}" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>'
                                   f'<path d="M15,19 L15,8 A11,11 0 0 1 25,16 Z" fill="#FFB3BE"/>')
    a.picture("TutoNeedle", 4, 12, f'<rect x="0.5" y="0.5" width="3" height="11" rx="1.5" fill="{RED}" stroke="{INK}" stroke-width="1"/>')
    heart_l = "M20,8 C16,1 4,1 3,10 C2,18 12,25 20,31 L17,21 L22,15 Z"
    heart_r = "M20,8 C24,1 36,1 37,10 C38,18 28,25 20,31 L17,21 L22,15 Z"
    for name, d in (("TutoHeartLeft", heart_l), ("TutoHeartRight", heart_r)):
        a.picture(name, 40, 34, f'<path d="{d}" fill="{RED}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
                                f'<circle cx="{11 if name.endswith("Left") else 29}" cy="9" r="2.5" fill="#FFFFFF" opacity="0.7"/>')
    a.picture("TutoSkull", 40, 42,
              f'<path d="M20,2 C8,2 2,10 2,19 C2,25 6,28 9,29 V37 C9,39 11,40 13,40 H27 C29,40 31,39 31,37 V29 C34,28 38,25 38,19 C38,10 32,2 20,2 Z" '
              f'fill="#FFFFFF" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
              f'<path d="{circ(13, 19, 5)}" fill="{INK2}"/><path d="{circ(27, 19, 5)}" fill="{INK2}"/>'
              f'<path d="M20,25 L17,30 H23 Z" fill="{INK2}"/>'
              f'<path d="M14,34 V39 M20,34 V39 M26,34 V39" stroke="{INK}" stroke-width="1.5"/>')
    a.picture("TutoBubble", 14, 14, f'<circle cx="7" cy="7" r="5.5" fill="#E6F95C" stroke="#8A9A1A" stroke-width="1.5"/>'
                                    f'<circle cx="5.3" cy="5.3" r="1.6" fill="#FFFFFF"/>')
    a.picture("TutoSparkle", 18, 18, f'<path d="{star(9, 9, 8.5, 3, 4, -90)}" fill="{YELLOW}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>')
    a.picture("TutoRing", 60, 60, f'<circle cx="30" cy="30" r="27" fill="#FFFFFF" opacity="0.25" stroke="#FFFFFF" stroke-width="3"/>')
    a.picture("TutoWarn", 60, 60, f'<circle cx="30" cy="30" r="27" fill="none" stroke="{RED}" stroke-width="3" opacity="0.9"/>')
    a.picture("TutoWave", 80, 80, f'<circle cx="40" cy="40" r="37" fill="#9FE3E0" opacity="0.35" stroke="#2C968E" stroke-width="3"/>')
    a.picture("TutoArrow", 36, 20, f'<path d="M2,7 H22 V2 L34,10 L22,18 V13 H2 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    captions = {1: "Touch left or right to turn", 2: "Missiles chase you, then run out of fuel",
                3: "Mind the colours!", 4: "Avoid mines, asteroids and lasers", 5: "Grab the coins and items",
                6: "Slow motion: tap the enemies!"}
    for step, text in captions.items():
        text_picture(a, f"TutoCaption{step}", text, 22)
    text_picture(a, "TutoKeysHint", "or the arrow keys", 14, GREY)
    for name, text, colour in (("TutoLabelRed", "-1 life", RED), ("TutoLabelYellow", "Poison", "#C9A800"),
                               ("TutoLabelBlack", "Game over", INK2), ("TutoLabelMines", "Mines", INK2),
                               ("TutoLabelAsteroids", "Asteroids", INK2), ("TutoLabelLasers", "Lasers", INK2)):
        text_picture(a, name, text, 16, colour)
    return captions
