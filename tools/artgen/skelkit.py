"""Helpers of the armature generators: the bone pictures of an armature's atlas and its skeleton XML
(platform/skeleton/FORMAT.md). An armature script draws its pictures, lays out bones and slots,
and keys its animations; `Armature.save()` writes assets/art/<Name>/*.svg + atlas.txt and
assets/skeleton/<Name>.xml.
"""
import math
import os
import re

from svgkit import svg, write, ROOT

SKELETONS = os.path.join(ROOT, "..", "skeleton")


def num(v):
    """Short decimal text: 3 places at most, no trailing zeros."""
    text = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Anim:
    def __init__(self, name, duration, play_count, note):
        self.name, self.duration, self.play_count, self.note = name, duration, play_count, note
        self.tracks = []  # (kind, name, keys)

    def bone(self, name, *keys):
        """Keys: (t, {x, y, rotation, scaleX, scaleY, ease}) pairs or dicts with a "t". Keys given
        for one bone in several calls join its one track."""
        return self._track("bone", name, keys)

    def slot(self, name, *keys):
        """Keys: (t, {alpha, displayIndex, ease}) pairs or dicts with a "t"."""
        return self._track("slot", name, keys)

    def _track(self, kind, name, keys):
        keys = [k if isinstance(k, dict) else dict(k[1], t=k[0]) for k in keys]
        for track_kind, track_name, track_keys in self.tracks:
            if (track_kind, track_name) == (kind, name):
                track_keys.extend(keys)
                return self
        self.tracks.append((kind, name, keys))
        return self

    def xml(self):
        head = f'  <animation name="{self.name}" duration="{num(self.duration)}" playCount="{self.play_count}">'
        lines = [f"  <!-- {self.note} -->"] if self.note else []
        lines.append(head)
        order = ["t", "x", "y", "rotation", "scaleX", "scaleY", "alpha", "displayIndex", "ease"]
        for kind, name, keys in self.tracks:
            lines.append(f'    <{kind} name="{name}">')
            for k in sorted(keys, key=lambda k: k["t"]):
                attrs = " ".join(f'{a}="{k[a] if a == "ease" else num(k[a])}"' for a in order if a in k)
                lines.append(f"      <key {attrs}/>")
            lines.append(f"    </{kind}>")
        lines.append("  </animation>")
        return "\n".join(lines)


class Armature:
    def __init__(self, name, note):
        self.name, self.note = name, note
        self.pictures = {}  # name -> (w, h, svg text)
        self.bones, self.slots, self.anims = [], [], []

    def picture(self, name, w, h, body, defs=""):
        self.pictures[name] = (w, h, svg(w, h, body, defs))
        return name

    def copy(self, name, atlas, source, scale=1.0, extra=""):
        """A picture of another atlas (assets/art/<atlas>/<source>.svg) drawn again at `scale`, so that
        this armature shows the game's own pieces at the size it needs them; `extra` is drawn over it."""
        with open(os.path.join(ROOT, atlas, source + ".svg")) as f:
            text = f.read()
        root = re.search(r"<svg\b[^>]*>", text).group(0)
        w = float(re.search(r'\bwidth="([\d.]+)"', root).group(1))
        h = float(re.search(r'\bheight="([\d.]+)"', root).group(1))
        if "viewBox" not in root:
            raise ValueError(f"{atlas}/{source}.svg has no viewBox")
        sw, sh = round(w * scale), round(h * scale)
        resized = re.sub(r'\bwidth="[\d.]+"', f'width="{sw}"', root, count=1)
        resized = re.sub(r'\bheight="[\d.]+"', f'height="{sh}"', resized, count=1)
        resized = resized.replace("<svg ", '<svg preserveAspectRatio="none" ', 1)
        text = text.replace(root, resized, 1)
        if extra:
            text = text.replace("</svg>", extra + "</svg>", 1)
        self.pictures[name] = (sw, sh, text)
        return name

    def bone(self, name, parent=None, x=0, y=0, rotation=0, scaleX=1, scaleY=1):
        attrs = f'name="{name}"' + (f' parent="{parent}"' if parent else "")
        for key, value, neutral in (("x", x, 0), ("y", y, 0), ("rotation", rotation, 0), ("scaleX", scaleX, 1),
                                    ("scaleY", scaleY, 1)):
            if value != neutral:
                attrs += f' {key}="{num(value)}"'
        self.bones.append(f"  <bone {attrs}/>")

    def slot(self, name, bone, images, display_index=0, alpha=1):
        """images: (picture, x, y) places the picture's centre at (x, y) of the bone; a fourth and fifth
        item give the pivot in the picture instead of its centre."""
        attrs = f'name="{name}" bone="{bone}"'
        if display_index != 0:
            attrs += f' displayIndex="{display_index}"'
        if alpha != 1:
            attrs += f' alpha="{num(alpha)}"'
        lines = [f"  <slot {attrs}>"]
        for image in images:
            pic, x, y = image[:3]
            w, h, _ = self.pictures[pic]
            px, py = (image[3], image[4]) if len(image) > 3 else (w / 2, h / 2)
            lines.append(f'    <image name="{pic}" x="{num(x)}" y="{num(y)}" pivotX="{num(px)}" pivotY="{num(py)}"/>')
        lines.append("  </slot>")
        self.slots.append("\n".join(lines))

    def anim(self, name, duration, play_count, note=""):
        a = Anim(name, duration, play_count, note)
        self.anims.append(a)
        return a

    def xml(self):
        body = "\n".join(self.bones + self.slots + [a.xml() for a in self.anims])
        return (f'<?xml version="1.0" encoding="utf-8"?>\n'
                f"<!-- {self.note}\n     Written by tools/artgen/{self.script}; edit it there. -->\n"
                f'<skeleton version="1">\n<armature name="{self.name}">\n{body}\n</armature>\n</skeleton>\n')

    def save(self, script):
        self.script = script
        for pic, (_, _, text) in self.pictures.items():
            write(self.name, pic, text)
        with open(os.path.join(ROOT, self.name, "atlas.txt"), "w") as f:
            f.write("\n".join(self.pictures) + "\n")
        os.makedirs(SKELETONS, exist_ok=True)
        with open(os.path.join(SKELETONS, self.name + ".xml"), "w") as f:
            f.write(self.xml())
        print(f"{self.name}: {len(self.pictures)} pictures, {len(self.bones)} bones, "
              f"{len(self.slots)} slots, {len(self.anims)} animations")


def wave(t0, period, count, values, ease="easeInOut", **fixed):
    """Keys cycling through `values` (dicts) every period / len(values), `count` cycles from t0;
    the last key repeats the first, so a loop of that length is seamless."""
    keys, step = [], period / len(values)
    for c in range(count):
        for i, v in enumerate(values):
            keys.append(dict(v, t=t0 + c * period + i * step, ease=ease, **fixed))
    keys.append(dict(values[0], t=t0 + count * period, ease=ease, **fixed))
    return keys


def cycle(period, phase, frames):
    """Keys of a motion repeating every `period`, started `phase` (0..1) into its cycle. `frames` are
    (fraction, {values..., ease}) of one cycle from fraction 0 to 1, the last giving the first's values.
    The motion is cut at `phase` (linearly between its frames when none lies there) and wrapped round."""
    frames = sorted(frames, key=lambda fr: fr[0])
    if not any(abs(fr[0] - phase) < 1e-9 for fr in frames):
        before = max((fr for fr in frames if fr[0] < phase), key=lambda fr: fr[0])
        after = min((fr for fr in frames if fr[0] > phase), key=lambda fr: fr[0])
        r = (phase - before[0]) / (after[0] - before[0])
        cut = {k: before[1][k] if k == "displayIndex" else before[1][k] + (after[1][k] - before[1][k]) * r
               for k in before[1] if k != "ease" and k in after[1]}
        cut["ease"] = before[1].get("ease", "linear")
        frames.append((phase, cut))
        frames.sort(key=lambda fr: fr[0])
    if phase == 0:
        return [dict(values, t=f_ * period) for f_, values in frames]
    keys = []  # (time, order at equal times, key): a cycle's end comes before the next cycle's start
    for f_, values in frames:
        end = abs(f_ - 1) < 1e-9
        t = (1 - phase) * period if end else ((f_ - phase) % 1.0) * period
        keys.append((t, 0 if end else 1, dict(values, t=t)))
    first = next(dict(v, t=period) for f_, v in frames if abs(f_ - phase) < 1e-9)
    keys.append((period, 2, first))
    return [k for _, _, k in sorted(keys, key=lambda k: (k[0], k[1]))]


def repeat(keys, period, times):
    """The keys of one `period`, played `times` times in a row."""
    return [dict(k, t=k["t"] + n * period) for n in range(times) for k in keys]


def deg(r):
    return math.degrees(r)
