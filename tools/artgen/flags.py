"""Generates assets/art/Globalisation: one rounded flag badge per language code."""
import math
from uikit import Atlas, Svg, INK, WHITE, RED, YELLOW, DARK, f, circ, rr, star, poly

A = Atlas("Globalisation")
X, Y, W, H = 9, 8, 86, 50          # the flag window inside the badge
FB, FR, FG = "#1E5BC6", RED, "#0B9A3C"  # flag blue, red, green


def rect(s, x, y, w, h, c):
    s.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{c}"/>')


def bar(s, x0, y0, x1, y1, w, c):
    s.add(f'<path d="M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}" stroke="{c}" stroke-width="{f(w)}"/>')


def en(s):
    rect(s, X, Y, W, H, FB)
    bar(s, X, Y, X + W, Y + H, 11, WHITE)
    bar(s, X, Y + H, X + W, Y, 11, WHITE)
    bar(s, X, Y, X + W, Y + H, 3.5, FR)
    bar(s, X, Y + H, X + W, Y, 3.5, FR)
    rect(s, X + W / 2 - 8, Y, 16, H, WHITE)
    rect(s, X, Y + H / 2 - 8, W, 16, WHITE)
    rect(s, X + W / 2 - 5, Y, 10, H, FR)
    rect(s, X, Y + H / 2 - 5, W, 10, FR)


def tricolour(colours, vertical):
    def draw(s):
        n = len(colours)
        for i, c in enumerate(colours):
            if vertical:
                rect(s, X + W * i / n, Y, W / n + 0.5, H, c)
            else:
                rect(s, X, Y + H * i / n, W, H / n + 0.5, c)
    return draw


def pt_(s):
    rect(s, X, Y, W * 0.4, H, FG)
    rect(s, X + W * 0.4, Y, W * 0.6, H, FR)
    cx, cy = X + W * 0.4, Y + H / 2
    s.path(circ(cx, cy, 11), fill=YELLOW, stroke=INK, sw=1.5)
    s.path(circ(cx, cy, 7), stroke="#C99A00", sw=1.5)
    s.path(f"M{f(cx - 5)},{f(cy - 6)} L{f(cx + 5)},{f(cy - 6)} L{f(cx + 5)},{f(cy + 1)} "
           f"C{f(cx + 5)},{f(cy + 5)} {f(cx)},{f(cy + 7)} {f(cx)},{f(cy + 7)} C{f(cx)},{f(cy + 7)} "
           f"{f(cx - 5)},{f(cy + 5)} {f(cx - 5)},{f(cy + 1)} Z", fill=WHITE, stroke=FR, sw=1.5)


def es(s):
    rect(s, X, Y, W, H, FR)
    rect(s, X, Y + H / 4, W, H / 2, "#FFC400")
    cx, cy = X + W * 0.3, Y + H / 2
    s.path(f"M{f(cx - 6)},{f(cy - 7)} L{f(cx + 6)},{f(cy - 7)} L{f(cx + 6)},{f(cy + 2)} C{f(cx + 6)},{f(cy + 7)} "
           f"{f(cx)},{f(cy + 9)} {f(cx)},{f(cy + 9)} C{f(cx)},{f(cy + 9)} {f(cx - 6)},{f(cy + 7)} {f(cx - 6)},{f(cy + 2)} Z",
           fill=FR, stroke="#9A6A00", sw=1.5)
    s.path(f"M{f(cx - 6)},{f(cy - 1)} L{f(cx + 6)},{f(cy - 1)}", stroke="#FFC400", sw=2)
    for dx in (-10, 10):
        s.add(f'<rect x="{f(cx + dx - 1.5)}" y="{f(cy - 6)}" width="3" height="14" fill="#C9D3DD" stroke="#9A6A00" stroke-width="1"/>')
    s.path(f"M{f(cx - 6)},{f(cy - 8)} L{f(cx - 4)},{f(cy - 12)} L{f(cx)},{f(cy - 9.5)} L{f(cx + 4)},{f(cy - 12)} "
           f"L{f(cx + 6)},{f(cy - 8)} Z", fill="#FFC400", stroke="#9A6A00", sw=1.2)


def ja(s):
    rect(s, X, Y, W, H, WHITE)
    s.path(circ(X + W / 2, Y + H / 2, 14.5), fill=FR)


def zh(s):
    rect(s, X, Y, W, H, "#E8112D")
    s.path(star(X + 15, Y + 14, 8.5, 3.4), fill="#FFDE00")
    for dx, dy in ((29, 5), (34, 11), (34, 19), (29, 25)):
        a = math.degrees(math.atan2(Y + 14 - (Y + dy), X + 15 - (X + dx)))
        s.path(star(X + dx, Y + dy, 3, 1.2, rot=a), fill="#FFDE00")


def ko(s):
    rect(s, X, Y, W, H, WHITE)
    cx, cy, r = X + W / 2, Y + H / 2, 12.5
    s.add(f'<g transform="rotate(33.7 {f(cx)} {f(cy)})">')
    s.path(circ(cx, cy, r), fill="#0047A0")
    s.path(f"M{f(cx - r)},{f(cy)} A{f(r)},{f(r)} 0 0,1 {f(cx + r)},{f(cy)} A{f(r / 2)},{f(r / 2)} 0 0,0 {f(cx)},{f(cy)} "
           f"A{f(r / 2)},{f(r / 2)} 0 0,1 {f(cx - r)},{f(cy)} Z", fill="#CD2E3A")
    s.add("</g>")
    # the four trigrams, each as three bars (1 solid, 0 broken), on the diagonals
    for (dx, dy), bits in (((-1, -1), "111"), ((1, 1), "000"), ((1, -1), "010"), ((-1, 1), "101")):
        ang = math.degrees(math.atan2(dy * H, dx * W))
        px, py = cx + dx * 25, cy + dy * 14.5
        s.add(f'<g transform="translate({f(px)},{f(py)}) rotate({f(ang + 90)})">')
        for i, b in enumerate(bits):
            yy = (i - 1) * 3.4
            if b == "1":
                s.add(f'<rect x="-6" y="{f(yy - 1.2)}" width="12" height="2.4" fill="#000000"/>')
            else:
                s.add(f'<rect x="-6" y="{f(yy - 1.2)}" width="5" height="2.4" fill="#000000"/>'
                      f'<rect x="1" y="{f(yy - 1.2)}" width="5" height="2.4" fill="#000000"/>')
        s.add("</g>")


def badge(code, flag):
    s = Svg(104, 84)
    s.button(2, 2, 100, 80, 16, WHITE, lip_h=6, lip="#B9C6D3", hi=WHITE)
    win = rr(X, Y, W, H, 8)
    c = s.clip(win)
    s.add(f'<g clip-path="url(#{c})">')
    flag(s)
    s.add(f'<path d="M{X},{Y + 10} C{X + 30},{Y + 4} {X + 56},{Y + 16} {X + W},{Y + 8} L{X + W},{Y} L{X},{Y} Z" '
          f'fill="#FFFFFF" opacity="0.22"/>')
    s.add("</g>")
    s.path(win, stroke=INK, sw=2)
    s.text(52, 73, code.upper(), 16, DARK)
    return s


for code, flag in (("en", en), ("fr", tricolour([FB, WHITE, FR], True)), ("ru", tricolour([WHITE, FB, FR], False)),
                   ("pt", pt_), ("es", es), ("ja", ja), ("zh", zh), ("ko", ko)):
    A.put(code, badge(code, flag))

if __name__ == "__main__":
    A.write()
