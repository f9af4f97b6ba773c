"""Writes the missile, chain-missile and edge-alert pictures of the "Ennemies" atlas.

The six homing missiles share one drawing, varied by colour and tier; the alerts share one badge,
varied by colour and pictogram. Mine and asteroids are hand-drawn files of the same folder.
"""
from svgkit import INK, svg, write, mirror_y, poly

HULLS = {  # hull, nose cone, fins, hazard band base, hazard stripes, warning light
    "Red":    ("#F2001F", "#8E0618", "#8E0618", "#FCF23D", INK, "#FFF0A8"),
    "Yellow": ("#FCF23D", "#C98A0E", "#333333", "#333333", "#FCF23D", "#F2001F"),
    "Black":  ("#3B414D", "#161A22", "#F2001F", "#FCF23D", INK, "#F2001F"),
}


def flame(x0, cy, half, tipx, white_core):
    out = (f'<path d="M{x0+1},{cy-half} C{x0-2.5},{cy-half+.4} {tipx+2},{cy-1.5} {tipx},{cy} '
           f'C{tipx+2},{cy+1.5} {x0-2.5},{cy+half-.4} {x0+1},{cy+half} Z" fill="#FF8A1F" '
           f'stroke="#E8541A" stroke-width="0.8" stroke-linejoin="round"/>')
    inner = half * 0.55
    out += (f'<path d="M{x0+1},{cy-inner} C{x0-2},{cy-inner+.3} {tipx+4},{cy-.8} {tipx+3},{cy} '
            f'C{tipx+4},{cy+.8} {x0-2},{cy+inner-.3} {x0+1},{cy+inner} Z" fill="#FCF23D"/>')
    if white_core:
        out += f'<ellipse cx="{x0}" cy="{cy}" rx="2.4" ry="1" fill="#FFFFFF"/>'
    return out


def hull_path(x0, nx, w, cy, r, sharp):
    c1, c2 = (8, 1.2) if sharp else (6, 2)
    return (f"M{x0+1.5},{cy-r} H{nx} C{nx+c1},{cy-r} {w-c1*.6},{cy-c2} {w-.8},{cy} "
            f"C{w-c1*.6},{cy+c2} {nx+c1},{cy+r} {nx},{cy+r} H{x0+1.5} "
            f"Q{x0},{cy+r} {x0},{cy+r-1.5} V{cy-r+1.5} Q{x0},{cy-r} {x0+1.5},{cy-r} Z")


def hazard(bx, bw, cy, r, base, stripe):
    s = f'<rect x="{bx}" y="{cy-r-1}" width="{bw}" height="{2*r+2}" fill="{base}"/>'
    for i in range(-1, int(bw / 2.6) + 2):
        x = bx + i * 2.6
        s += f'<path d="M{x},{cy-r-1} h1.3 l-2.6,{2*r+2} h-1.3 Z" fill="{stripe}"/>'
    return f'<g clip-path="url(#band)">{s}</g>'


def missile(colour, tier):
    hull, nose, fin, band_a, band_b, light = HULLS[colour]
    t2 = tier == 2
    w, h = (56, 22) if t2 else (50, 20)
    cy, r = h / 2, 5.5
    x0, nx = (9, 38) if t2 else (6.5, 35)
    body = hull_path(x0, nx, w, cy, r, t2)
    if t2:
        top_fin = [(x0 + 1, cy - r + .5), (x0 + 13, cy - r + .5), (x0 + 3, 0.9), (x0 - 2.5, 0.9)]
        canard = [(nx - 7, cy - r + .5), (nx - 1.5, cy - r + .5), (nx - 4.5, cy - r - 3), (nx - 7, cy - r - 3)]
        fins = [top_fin, mirror_y(top_fin, h), canard, mirror_y(canard, h)]
        bx, bw = x0 + 9, 5.2
    else:
        top_fin = [(x0 + 1.5, cy - r + .5), (x0 + 10, cy - r + .5), (x0 + 4, 0.9), (x0 - .5, 0.9)]
        fins = [top_fin, mirror_y(top_fin, h)]
        bx, bw = x0 + 15.5, 6.5
    defs = (f'<clipPath id="hull"><path d="{body}"/></clipPath>'
            f'<clipPath id="band"><rect x="{bx}" y="0" width="{bw}" height="{h}"/></clipPath>')
    g = flame(x0, cy, 4 if t2 else 3.2, 0.6, t2)
    for f in fins:
        g += f'<path d="{poly(f)}" fill="{fin}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>'
    g += f'<path d="{body}" fill="{hull}"/>'
    inner = (f'<path d="M{nx},{cy-r-1} H{w} V{cy+r+1} H{nx} Z" fill="{nose}"/>'
             + hazard(bx, bw, cy, r, band_a, band_b))
    if t2:  # speed chevrons ahead of the band
        ch = "#FFFFFF" if colour != "Yellow" else INK
        for a in (nx - 10, nx - 6.5):
            inner += (f'<path d="M{a},{cy-2.6} L{a+2.4},{cy} L{a},{cy+2.6}" fill="none" stroke="{ch}" '
                      f'stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round"/>')
    inner += (f'<rect x="0" y="{cy+1.6}" width="{w}" height="{r+2}" fill="#000000" opacity="0.22"/>'
              f'<rect x="{x0+2.5}" y="{cy-r-2}" width="{nx-x0}" height="{3.6}" rx="1.5" '
              f'fill="#FFFFFF" opacity="0.3"/>'
              f'<rect x="{x0+5}" y="{cy-r+1}" width="{7 if t2 else 6}" height="1.1" rx=".55" '
              f'fill="#FFFFFF" opacity="0.9"/>'
              f'<path d="M{nx+1.5},{cy-r+1.6} C{nx+5},{cy-r+1.8} {nx+8},{cy-2} {nx+10},{cy-1.6}" '
              f'fill="none" stroke="#FFFFFF" stroke-width="0.9" stroke-linecap="round" opacity="0.6"/>')
    g += f'<g clip-path="url(#hull)">{inner}</g>'
    g += f'<line x1="{nx}" y1="{cy-r+.3}" x2="{nx}" y2="{cy+r-.3}" stroke="{INK}" stroke-width="1"/>'
    if t2 or colour == "Black":
        lx = nx - 2.5 if t2 else nx - 3
        g += (f'<circle cx="{lx}" cy="{cy-2.2}" r="1.5" fill="{light}" stroke="{INK}" stroke-width="0.6"/>'
              f'<circle cx="{lx-.4}" cy="{cy-2.6}" r="0.5" fill="#FFFFFF"/>')
    g += f'<path d="{body}" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>'
    return svg(w, h, g, defs)


PURPLE, PURPLE_DK, METAL, METAL_DK = "#9900CC", "#5A0078", "#C9D3DD", "#8A97A6"


def chain(head):
    w, h, cy, r = 48, 18, 9, 5
    nx = 36
    g = ""
    fin = [(9, cy - r + .5), (16, cy - r + .5), (11, 1), (7, 1)]
    for f in (fin, mirror_y(fin, h)):
        g += (f'<path d="{poly(f)}" fill="{PURPLE_DK}" stroke="{INK}" stroke-width="1.5" '
              f'stroke-linejoin="round"/>')
    if head:
        g += flame(8, cy, 3.4, 0.6, True)
    else:  # tow ring the follower hooks onto
        g += (f'<path d="M4.6,{cy-3.6} a3.6,3.6 0 1 0 0.01,0 Z M4.6,{cy-1.6} a1.6,1.6 0 1 1 -0.01,0 Z" '
              f'fill="{METAL}" fill-rule="evenodd" stroke="{INK}" stroke-width="1"/>')
    g += (f'<rect x="6" y="{cy-2}" width="{nx-4}" height="4" fill="{METAL_DK}" stroke="{INK}" '
          f'stroke-width="1"/>')
    segs = [(8, 18.5), (19.5, 27.5), (28.5, nx + 1.5)] if not head else [(8, nx + 1.5)]
    for a, b in segs:
        g += (f'<rect x="{a}" y="{cy-r}" width="{b-a}" height="{2*r}" rx="3" fill="{PURPLE}"/>'
              f'<rect x="{a+1}" y="{cy+1.4}" width="{b-a-2}" height="{r-1.8}" rx="1.5" fill="#000000" '
              f'opacity="0.22"/>'
              f'<rect x="{a+1.5}" y="{cy-r+1}" width="{b-a-3}" height="1.6" rx=".8" fill="#FFFFFF" '
              f'opacity="0.45"/>'
              f'<rect x="{a}" y="{cy-r}" width="{b-a}" height="{2*r}" rx="3" fill="none" stroke="{INK}" '
              f'stroke-width="1.5"/>')
    if head:  # a metal ram with teeth, angry eyes
        ram = (f"M{nx},{cy-r-.5} L{nx+3},{cy-r-1.2} L{nx+4},{cy-3.6} L{nx+7},{cy-3.8} L{nx+8},{cy-2.2} "
               f"L{w-.8},{cy} L{nx+8},{cy+2.2} L{nx+7},{cy+3.8} L{nx+4},{cy+3.6} L{nx+3},{cy+r+1.2} "
               f"L{nx},{cy+r+.5} Z")
        g += (f'<path d="{ram}" fill="{METAL}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>'
              f'<path d="M{nx+.8},{cy+1} L{nx+8},{cy+1.4} L{w-3},{cy+.4} L{nx+7.5},{cy+3} L{nx+3.5},{cy+3} '
              f'L{nx+.8},{cy+4.5} Z" fill="{METAL_DK}"/>')
        for s in (-1, 1):  # eyes looking ahead, lids slanting down towards the ram
            ex, ey = nx - 5.5, cy + s * 2.4
            g += (f'<ellipse cx="{ex}" cy="{ey}" rx="3" ry="2.3" fill="#FFFFFF" stroke="{INK}" '
                  f'stroke-width="0.8"/><circle cx="{ex+1.3}" cy="{ey-s*.5}" r="1.2" fill="#F2001F"/>'
                  f'<circle cx="{ex+1.5}" cy="{ey-s*.5}" r="0.5" fill="{INK}"/>'
                  f'<path d="M{ex-3.6},{ey+s*3} L{ex+3.6},{ey+s*3} L{ex+3.6},{ey-s*.4} L{ex-3.6},{ey+s*1.6} Z" '
                  f'fill="{PURPLE if s < 0 else "#77009F"}"/><path d="M{ex-3.4},{ey+s*1.5} L{ex+3.3},{ey-s*.3}" stroke="{INK}" '
                  f'stroke-width="1.2" stroke-linecap="round"/>')
        for s in (-1, 1):
            g += f'<circle cx="11.5" cy="{cy+s*6.2}" r="1.1" fill="#F2001F" stroke="{INK}" stroke-width="0.5"/>'
    else:
        cone = f"M{nx},{cy-r+.2} C{nx+5},{cy-r+.6} {w-3},{cy-1.6} {w-.8},{cy} C{w-3},{cy+1.6} {nx+5},{cy+r-.6} {nx},{cy+r-.2} Z"
        g += (f'<path d="{cone}" fill="{PURPLE_DK}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>'
              f'<path d="M{nx+1.5},{cy-2.6} C{nx+4},{cy-2.4} {nx+7},{cy-1.4} {nx+8.5},{cy-.8}" fill="none" '
              f'stroke="#FFFFFF" stroke-width="0.9" stroke-linecap="round" opacity="0.55"/>'
              f'<circle cx="{nx+3.3}" cy="{cy+.6}" r="1.2" fill="#FCF23D" stroke="{INK}" stroke-width="0.6"/>')
        for x in (18.9, 28):  # hazard ticks on the couplers
            g += f'<rect x="{x}" y="{cy-1.3}" width="1.1" height="2.6" fill="#FCF23D"/>'
    return svg(w, h, g)


ALERT_FILL = {"MissileRed": "#F2001F", "MissileYellow": "#FCF23D", "MissileBlack": "#3B414D",
              "MissileChain": PURPLE, "Mine": "#4A505C", "AsteroidBig": "#9A7B5F"}
BADGE = "M15.55,5.57 L23,12 L15.55,18.43 A8.5,8.5 0 1 1 15.55,5.57 Z"
ICON = 'fill="#FFFFFF" stroke="' + INK + '" stroke-width="1" stroke-linejoin="round"'


def alert_icon(kind, tier):
    if kind.startswith("Missile") and kind != "MissileChain":
        body = "M4.5,10.6 H11.5 L15.8,12 L11.5,13.4 H4.5 Z"
        fin = [(5.2, 10.6), (7.8, 10.6), (5.8, 8.2), (4.2, 8.2)]
        s = "".join(f'<path d="{poly(f)}" {ICON}/>' for f in (fin, mirror_y(fin, 24)))
        s += f'<path d="{body}" {ICON}/>'
        if tier == 2:
            s += (f'<path d="M1.9,10.2 h1.6 M1.4,13.8 h1.6" stroke="#FFFFFF" stroke-width="1.2" '
                  f'stroke-linecap="round"/>')
        return s
    if kind == "MissileChain":
        return "".join(f'<circle cx="{x}" cy="12" r="2.1" {ICON}/>' for x in (5.2, 9.8, 14.4)) + \
            '<path d="M7.3,12 h0.4 M11.9,12 h0.4" stroke="' + INK + '" stroke-width="1"/>'
    if kind == "Mine":
        spikes = "".join(f'<rect x="9.3" y="5.6" width="1.4" height="3" rx=".5" {ICON} '
                         f'transform="rotate({a} 10 12)"/>' for a in range(0, 360, 60))
        return spikes + f'<circle cx="10" cy="12" r="3.7" {ICON}/><circle cx="10" cy="12" r="1.1" fill="#F2001F"/>'
    return (f'<path d="M5.2,10.4 L7.6,7.4 L11.6,7 L14.9,9.6 L15,13.6 L12.2,16.6 L7.8,16.8 L5,14 Z" {ICON}/>'
            f'<circle cx="11.6" cy="10.6" r="1.6" fill="#C9D3DD"/><circle cx="8.4" cy="13.9" r="1.1" fill="#C9D3DD"/>')


def alert(kind, tier):
    fill = ALERT_FILL[kind]
    defs = f'<clipPath id="badge"><path d="{BADGE}"/></clipPath>'
    g = (f'<path d="{BADGE}" fill="{fill}"/><g clip-path="url(#badge)">'
         f'<rect x="0" y="14.5" width="24" height="10" fill="#000000" opacity="0.22"/>'
         f'<path d="M3.4,9.6 A7.2,7.2 0 0 1 12.6,4.4" fill="none" stroke="#FFFFFF" stroke-width="1.4" '
         f'stroke-linecap="round" opacity="0.55"/></g>')
    ring = {"MissileBlack": "#F2001F", "Mine": "#FCF23D"}.get(kind, "#FFFFFF" if tier == 2 else None)
    if ring:
        g += f'<path d="M14.9,7.4 L20.2,12 L14.9,16.6 A6.4,6.4 0 1 1 14.9,7.4 Z" fill="none" stroke="{ring}" stroke-width="1.2"/>'
    g += alert_icon(kind, tier)
    g += f'<path d="{BADGE}" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>'
    return svg(24, 24, g, defs)


if __name__ == "__main__":
    for c in ("Red", "Yellow", "Black"):
        for t in (1, 2):
            write("Ennemies", f"Missile{c}0{t}", missile(c, t))
            write("Ennemies", f"AlertMissile{c}0{t}", alert("Missile" + c, t))
    write("Ennemies", "MissileChain", chain(False))
    write("Ennemies", "MissileChainHead", chain(True))
    for k in ("MissileChain", "Mine", "AsteroidBig"):
        write("Ennemies", "Alert" + k, alert(k, 1))
