"""Writes the pickups of the "Collectable" atlas and the shop pictures of "CollectableBig".

Both share one round badge (halo, dark outline, white ring, coloured face, two-tone shading) and one
set of pictograms drawn in a 32-unit box around (0, 0), placed at a scale per atlas.
Pickups are 72 x 72 with the motif centred at 62.5 % (45, 45): the game draws them at 0.8 from
their top-left corner at (-w/2, -h/2), which puts that point on the pickup's origin.
Shop pictures are 80 x 80, centred.
"""
from svgkit import INK, svg, write

GOLD, GOLD_DK, GOLD_LT = "#FFC933", "#E09A1A", "#FFF0A8"
W = 'fill="#FFFFFF" stroke="{ink}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'

PICTOS = {
    "Shield": '<path d="M0,-13 L11,-9 C11,2 7,9 0,13.5 C-7,9 -11,2 -11,-9 Z" ' + W + '/>'
              '<path d="M0,-9 L7,-6.4 C7,1 4.6,6 0,9 Z" fill="#BFE2FF"/>',
    "FireGun": "".join(f'<path d="M-11,{y-2.6} H3 C7.5,{y-2.6} 10,{y-1} 12,{y} C10,{y+1} 7.5,{y+2.6} 3,{y+2.6} '
                       f'H-11 Z" ' + W + f'/><path d="M3,{y-2} C7,{y-2} 9.5,{y-.8} 11,{y} C9.5,{y+.8} 7,{y+2} '
                       f'3,{y+2} Z" fill="{GOLD}"/>' for y in (-7.5, 0, 7.5)),
    "Invisible": '<path d="M-14,0 Q0,-12 14,0 Q0,12 -14,0 Z" ' + W + '/>'
                 '<circle cx="0" cy="0" r="4.6" fill="{ink}"/><circle cx="-1.5" cy="-1.5" r="1.4" fill="#FFFFFF"/>'
                 '<path d="M-11,11 L11,-11" stroke="{ink}" stroke-width="{sw3}" stroke-linecap="round"/>'
                 '<path d="M-11,11 L11,-11" stroke="#FFFFFF" stroke-width="{sw}" stroke-linecap="round"/>',
    "Wall": '<path d="M-10,-3 Q-9,-10 -6,-13 Q-5,-8 -3,-8 Q-2,-12 1,-14 Q2,-8 4,-8 Q6,-11 8,-12 Q10,-7 10,-3 Z" '
            'fill="#FCF23D" stroke="{ink}" stroke-width="{sw}" stroke-linejoin="round"/>'
            '<rect x="-12.5" y="-4" width="25" height="16" rx="1.5" ' + W + '/>'
            '<path d="M-12.5,1.3 H12.5 M-12.5,6.6 H12.5 M-4,-4 V1.3 M5,-4 V1.3 M0.5,1.3 V6.6 M-8.5,1.3 V6.6 '
            'M9,1.3 V6.6 M-4,6.6 V12 M5,6.6 V12" stroke="{ink}" stroke-width="{sw2}"/>',
    "Medicine": '<path d="M-4.5,-13 H4.5 V-4.5 H13 V4.5 H4.5 V13 H-4.5 V4.5 H-13 V-4.5 H-4.5 Z" ' + W + '/>',
    "Immortal": '<path d="M0,-14 L4.1,-5.6 L13.3,-4.3 L6.6,2.2 L8.2,11.3 L0,7 L-8.2,11.3 L-6.6,2.2 L-13.3,-4.3 '
                'L-4.1,-5.6 Z" fill="' + GOLD + '" stroke="{ink}" stroke-width="{sw}" stroke-linejoin="round"/>'
                '<path d="M0,-9.5 L2.6,-4 L0,-1.5 Z M-2.5,-4.2 L-8.5,-3.4 L-4,0.6 Z" fill="' + GOLD_LT + '"/>'
                '<path d="M0,7 L8.2,11.3 L6.6,2.2 L0,-1.5 Z" fill="' + GOLD_DK + '"/>',
    "Life": '<path d="M0,12 C-6,7 -13,2 -13,-4.5 C-13,-9.5 -9.5,-12.5 -6,-12.5 C-3,-12.5 -1,-10.5 0,-8 '
            'C1,-10.5 3,-12.5 6,-12.5 C9.5,-12.5 13,-9.5 13,-4.5 C13,2 6,7 0,12 Z" ' + W + '/>'
            '<path d="M-9,-6 C-9,-8.6 -7.4,-9.6 -5.6,-9.6" fill="none" stroke="#FFB3BE" stroke-width="{sw}" '
            'stroke-linecap="round"/>',
    "SlowMo": '<path d="M-9,-13 H9 M-9,13 H9" stroke="{ink}" stroke-width="{sw3}" stroke-linecap="round"/>'
              '<path d="M-7.5,-12 H7.5 C7.5,-5 2,-3 2,0 C2,3 7.5,5 7.5,12 H-7.5 C-7.5,5 -2,3 -2,0 '
              'C-2,-3 -7.5,-5 -7.5,-12 Z" ' + W + '/>'
              '<path d="M-4.6,-6 H4.6 L0,-1.4 Z M0,4 L5.5,10.4 H-5.5 Z" fill="' + GOLD + '"/>'
              '<path d="M-9,-13 H9 M-9,13 H9" stroke="#FFFFFF" stroke-width="{sw}" stroke-linecap="round"/>',
    "Emp": '<path d="M3,-14.5 L-9,2 H-1 L-4,14.5 L9,-2.5 H1 Z" fill="#FCF23D" stroke="{ink}" stroke-width="{sw}" '
           'stroke-linejoin="round"/><path d="M1.2,-9 L-5.4,0.4" stroke="#FFFFFF" stroke-width="{sw2}" '
           'stroke-linecap="round"/>',
    "HeatSource": '<path d="M0,14 C-8,14 -11,8 -11,3 C-11,-4 -5,-7 -4,-14 C0,-11 2,-7 1.5,-3 C3.5,-4.5 4.5,-7 '
                  '4.5,-9 C9,-5 11,-1 11,3 C11,9 7,14 0,14 Z" ' + W + '/>'
                  '<path d="M0,11 C-4,11 -6,8 -6,5 C-6,1 -2,-1 -1,-4 C2,-1 3,2 2.5,4 C3.5,3.5 4.5,2 4.5,1 '
                  'C6,3 6,5 6,6 C6,9 3.5,11 0,11 Z" fill="' + GOLD + '"/>',
    "Garage": '<path d="M-10.5,13 L3,-0.5 C1.4,-5 3,-10 8,-12.5 C10,-13.4 12,-13.4 13.5,-12.8 L8.4,-7.8 L9.2,-4 '
              'L13,-3.2 L18,-8.2 C18.6,-6.8 18.6,-4.6 17.6,-2.6 C15,2.4 10,4 5.5,2.4 L-8,16 C-10.6,18.6 '
              '-13.2,15.6 -10.5,13 Z" transform="translate(-2.5 -1.5)" ' + W + '/>',
    "PoisonProtect": '<path d="M0,-13 L11,-9 C11,2 7,9 0,13.5 C-7,9 -11,2 -11,-9 Z" ' + W + '/>'
                     '<path d="M0,-7 C2.5,-3 5,-0.5 5,2.5 C5,5.5 2.6,7.5 0,7.5 C-2.6,7.5 -5,5.5 -5,2.5 '
                     'C-5,-0.5 -2.5,-3 0,-7 Z" fill="#FCF23D" stroke="{ink}" stroke-width="{sw2}"/>'
                     '<path d="M-6.5,8 L6.5,-5" stroke="#F2001F" stroke-width="{sw3}" stroke-linecap="round"/>',
    "Turbo": '<path d="M-12,-11 L-1,0 L-12,11 L-7,11 L4,0 L-7,-11 Z M0,-11 L11,0 L0,11 L5,11 L16,0 L5,-11 Z" '
             'transform="translate(-2 0)" ' + W + '/>',
    "Turn": '<path d="M5.5,-8.5 A11,11 0 1 1 -9.5,-4.5" fill="none" stroke="{ink}" stroke-width="{sw4}" '
            'stroke-linecap="round"/><path d="M5.5,-8.5 A11,11 0 1 1 -9.5,-4.5" fill="none" stroke="#FFFFFF" '
            'stroke-width="{sw3}" stroke-linecap="round"/>'
            '<path d="M-4.5,-13.2 L-13.4,-6.8 L-5.6,-2.2 Z" ' + W + '/>',
    "AddLife": '<path d="M0,12 C-6,7 -13,2 -13,-4.5 C-13,-9.5 -9.5,-12.5 -6,-12.5 C-3,-12.5 -1,-10.5 0,-8 '
               'C1,-10.5 3,-12.5 6,-12.5 C9.5,-12.5 13,-9.5 13,-4.5 C13,2 6,7 0,12 Z" fill="#7CFF9E" '
               'stroke="{ink}" stroke-width="{sw}" stroke-linejoin="round"/>'
               '<path d="M-2,-5 H2 V-2 H5 V2 H2 V5 H-2 V2 H-5 V-2 H-2 Z" fill="#FFFFFF" stroke="{ink}" '
               'stroke-width="{sw2}" stroke-linejoin="round"/>',
    "Phenix": '<path d="M0,-6 C-4,-8 -8,-13 -15,-14 C-13,-9 -13,-5 -11,-2 L-14,-1 C-11,2 -7,3 -4,3 '
              'L-6,13 L-2,9 L0,15 L2,9 L6,13 L4,3 C7,3 11,2 14,-1 L11,-2 C13,-5 13,-9 15,-14 '
              'C8,-13 4,-8 0,-6 Z" fill="' + GOLD + '" stroke="{ink}" stroke-width="{sw}" stroke-linejoin="round"/>'
              '<path d="M-3,3 L-4,10 L-1.6,7.5 L0,11.5 L1.6,7.5 L4,10 L3,3 Z" fill="#F2001F"/>'
              '<path d="M-12.5,-11 C-8,-10 -5,-7.5 -2.5,-4.5 M12.5,-11 C8,-10 5,-7.5 2.5,-4.5" fill="none" '
              'stroke="' + GOLD_LT + '" stroke-width="{sw}" stroke-linecap="round"/>'
              '<circle cx="0" cy="-8" r="3" fill="#FFFFFF" stroke="{ink}" stroke-width="{sw2}"/>'
              '<path d="M-1,-11 L0,-14.5 L1,-11" fill="#F2001F" stroke="{ink}" stroke-width="{sw2}" '
              'stroke-linejoin="round"/>',
}

FACES = {"Shield": "#1893F6", "FireGun": "#FF9A1F", "Invisible": "#A77BF3", "Wall": "#C0392B",
         "Medicine": "#00CC33", "Immortal": "#9900CC", "Life": "#F2001F", "SlowMo": "#1FB8C8",
         "Emp": "#262172", "HeatSource": "#F2496B", "Garage": "#5B7FA6", "PoisonProtect": "#2C968E",
         "Turbo": "#FF6A1F", "Turn": "#5B4FE0", "AddLife": "#0A8F3A", "Phenix": "#FF8A1F"}


def picto(name, cx, cy, scale, ink_w):
    sw = ink_w / scale
    s = PICTOS[name].format(ink=INK, sw=f"{sw:.2f}", sw2=f"{sw*.6:.2f}", sw3=f"{sw*2.2:.2f}",
                            sw4=f"{sw*2.2+2*sw:.2f}")
    return f'<g transform="translate({cx} {cy}) scale({scale})">{s}</g>'


def halo(cx, cy, r):
    return (f'<radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0.6" stop-color="#FFFFFF" stop-opacity="0.7"/>'
            f'<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')


def badge(name, size, big):
    c = size / 2 if big else size * 0.625
    rh, rb, ring = (39.5, 33, 5.5) if big else (26.5, 22, 4)
    rf = rb - ring
    defs = halo(c, c, rh) + f'<clipPath id="face"><circle cx="{c}" cy="{c}" r="{rf}"/></clipPath>'
    g = (f'<circle cx="{c}" cy="{c}" r="{rh}" fill="url(#halo)"/>'
         f'<circle cx="{c}" cy="{c}" r="{rb}" fill="#FFFFFF"/>'
         f'<circle cx="{c}" cy="{c}" r="{rb}" fill="none" stroke="{INK}" stroke-width="2"/>'
         f'<path d="M{c-rb+1.5},{c+2} A{rb-1.5},{rb-1.5} 0 0 0 {c+rb-1.5},{c+2}" fill="none" '
         f'stroke="#C9D3DD" stroke-width="{ring*.5}"/>'
         f'<circle cx="{c}" cy="{c}" r="{rf}" fill="{FACES[name]}" stroke="{INK}" stroke-width="1"/>'
         f'<g clip-path="url(#face)"><rect x="0" y="{c+rf*.15}" width="{size}" height="{size}" '
         f'fill="#000000" opacity="0.18"/>'
         f'<circle cx="{c-rf*.25}" cy="{c-rf*.3}" r="{rf*.95}" fill="none" stroke="#FFFFFF" '
         f'stroke-width="{rf*.16}" opacity="0.3"/></g>')
    if big:  # studs around the ring and a sparkle
        for i in range(12):
            g += (f'<circle cx="{c}" cy="{c-rb+ring/2+.3}" r="1" fill="#C9D3DD" '
                  f'transform="rotate({i*30} {c} {c})"/>')
    g += picto(name, c, c, rf * 2 * 0.78 / 32, 2 if big else 1.4)
    g += f'<ellipse cx="{c-rf*.5}" cy="{c-rf*.62}" rx="{rf*.22}" ry="{rf*.12}" fill="#FFFFFF" ' \
         f'transform="rotate(-35 {c-rf*.5} {c-rf*.62})"/>'
    if big:
        g += sparkle(c + rb * .72, c - rb * .72, 5)
    return svg(size, size, g, defs)


def sparkle(x, y, r):
    k = r * .28
    return (f'<path d="M{x},{y-r} Q{x+k},{y-k} {x+r},{y} Q{x+k},{y+k} {x},{y+r} Q{x-k},{y+k} {x-r},{y} '
            f'Q{x-k},{y-k} {x},{y-r} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="0.8"/>')


def coin(cx, cy, r, ink_w):
    k = r / 15
    star = ("M0,-7 L2,-2.4 L7,-2.2 L3.2,1 L4.4,6 L0,3.3 L-4.4,6 L-3.2,1 L-7,-2.2 L-2,-2.4 Z")
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GOLD_DK}"/>'
            f'<circle cx="{cx-r*.08}" cy="{cy-r*.1}" r="{r*.9}" fill="{GOLD}"/>'
            f'<path d="M{cx-r*.8},{cy-r*.1} A{r*.8},{r*.8} 0 0 1 {cx-r*.1},{cy-r*.8}" fill="none" '
            f'stroke="{GOLD_LT}" stroke-width="{r*.16}" stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r*.66}" fill="none" stroke="{GOLD_DK}" stroke-width="{r*.1}"/>'
            f'<path d="{star}" transform="translate({cx} {cy}) scale({k})" fill="{GOLD_DK}"/>'
            f'<path d="{star}" transform="translate({cx-.5*k} {cy-.6*k}) scale({k*.92})" fill="{GOLD_LT}" '
            f'opacity="0.85"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{INK}" stroke-width="{ink_w}"/>'
            f'<ellipse cx="{cx-r*.45}" cy="{cy-r*.55}" rx="{r*.18}" ry="{r*.1}" fill="#FFFFFF" '
            f'transform="rotate(-35 {cx-r*.45} {cy-r*.55})"/>')


def coins(n, size):
    c = size * 0.625
    g = f'<circle cx="{c}" cy="{c}" r="26.5" fill="url(#halo)"/>'
    if n == 1:
        g += coin(c, c, 17.5, 2)
    else:
        for dx, dy in ((-8.5, 5.5), (8.5, 5.5), (0, -7.5)):
            g += coin(c + dx, c + dy, 12, 1.8)
    return svg(size, size, g, halo(c, c, 26.5))


PICKUPS = ["Shield", "FireGun", "Invisible", "Wall", "Medicine", "Immortal", "Life", "SlowMo", "Emp",
           "HeatSource", "Garage"]
NAMES = {"Immortal": "CollectablesImmortal", "Emp": "CollectablesEmp", "PoisonProtect": "PoweUpPoisonProtect",
         "Turbo": "PowerUpTurbo", "Turn": "PowerUpTurn", "AddLife": "PowerUpAddLife", "Phenix": "PowerUpPhenix"}

if __name__ == "__main__":
    write("Collectable", "CollectableCoin", coins(1, 72))
    write("Collectable", "CollectableCoinx3", coins(3, 72))
    for p in PICKUPS:
        write("Collectable", NAMES.get(p, "Collectable" + p), badge(p, 72, False))
    for p in PICKUPS + ["PoisonProtect", "Turbo", "Turn", "AddLife", "Phenix"]:
        if p != "Medicine":
            write("CollectableBig", NAMES.get(p, "Collectable" + p), badge(p, 80, True))
