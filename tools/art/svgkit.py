"""Small helpers for writing the game's flat SVG art: palette, shapes with dark outlines, sepia toning."""

import math
import re

# Palette: warm sea and sand, one dark outline colour.
OUT = "#2B1B17"
SKIN = "#F2B88A"
SKIN_D = "#C98558"
RED = "#D2412F"
RED_D = "#9E2B1F"
CREAM = "#FFF1D6"
NAVY = "#27405A"
BOOT = "#3A2A22"
BEARD = "#4A2E20"
GOLD = "#F2B233"
GOLD_D = "#B87A16"
GOLD_L = "#FFD97A"
WOOD = "#8B5A36"
WOOD_D = "#5E3A22"
WOOD_L = "#B57B4A"
HULL_BAND = "#4E3222"
SEA = "#2E8C9A"
SEA_D = "#1E6676"
SEA_L = "#56B3BE"
FOAM = "#E6F3EC"
SAND = "#EBC98A"
SAND_D = "#CFA565"
SLATE = "#5E7F8F"
SLATE_D = "#476373"
BELLY = "#F2E7D3"
BOARD = "#1F3B4D"
BOARD_L = "#28495E"
TEAL_D = "#1C4E5C"
BLUE = "#2E5A87"
BLUE_D = "#1F3F62"
MOUTH = "#7A1E1A"
WHITE = "#FFFFFF"


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')


def stroke_attrs(stroke, sw):
    if stroke is None or sw <= 0:
        return 'stroke="none"'
    return f'stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"'


def poly(points, fill, stroke=OUT, sw=3, extra=""):
    return f'<polygon points="{pts(points)}" fill="{fill}" {stroke_attrs(stroke, sw)} {extra}/>'


def path(d, fill, stroke=OUT, sw=3, extra=""):
    return f'<path d="{d}" fill="{fill}" {stroke_attrs(stroke, sw)} {extra}/>'


def circle(cx, cy, r, fill, stroke=OUT, sw=3, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}" {stroke_attrs(stroke, sw)} {extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=3, extra=""):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}" '
            f'{stroke_attrs(stroke, sw)} {extra}/>')


def rect(x, y, w, h, fill, stroke=OUT, sw=3, rx=0, extra=""):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" '
            f'fill="{fill}" {stroke_attrs(stroke, sw)} {extra}/>')


def line(points, color, width, outline=OUT, ow=2.5):
    """A thick rounded stroke (a limb, a rope), outlined by a wider dark stroke underneath."""
    out = []
    if outline:
        out.append(f'<polyline points="{pts(points)}" fill="none" stroke="{outline}" '
                   f'stroke-width="{fmt(width + 2 * ow)}" stroke-linecap="round" stroke-linejoin="round"/>')
    out.append(f'<polyline points="{pts(points)}" fill="none" stroke="{color}" stroke-width="{fmt(width)}" '
               f'stroke-linecap="round" stroke-linejoin="round"/>')
    return "\n".join(out)


def group(body, transform):
    return f'<g transform="{transform}">\n{body}\n</g>'


def mirrored(body, width):
    return group(body, f"translate({fmt(width)},0) scale(-1,1)")


def direction(theta):
    """Unit vector for an angle in degrees: 0 points down, 90 right, 180 up, -90 left (screen axes)."""
    a = math.radians(theta)
    return math.sin(a), math.cos(a)


def step(p, theta, length):
    dx, dy = direction(theta)
    return p[0] + dx * length, p[1] + dy * length


def rotate(v, degrees):
    a = math.radians(degrees)
    return v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a)


def star(cx, cy, r_out, r_in, n=5, spin=-90):
    points = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(spin + i * 180 / n)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


# Sepia: every colour is re-toned by its luminance along a brown ramp, so a sepia picture keeps the
# composition of its colour twin exactly.
SEPIA_RAMP = [(0.0, (46, 31, 20)), (0.45, (150, 108, 68)), (0.75, (214, 182, 136)), (1.0, (248, 236, 210))]


def _luminance(r, g, b):
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255


def sepia_hex(color, low=0.0, high=1.0):
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    t = low + (high - low) * _luminance(r, g, b)
    for (t0, c0), (t1, c1) in zip(SEPIA_RAMP, SEPIA_RAMP[1:]):
        if t <= t1:
            f = (t - t0) / (t1 - t0)
            mix = [round(a + (b - a) * f) for a, b in zip(c0, c1)]
            return "#{:02X}{:02X}{:02X}".format(*mix)
    return "#{:02X}{:02X}{:02X}".format(*SEPIA_RAMP[-1][1])


def sepia(svg_text, low=0.0, high=1.0):
    return re.sub(r"#[0-9A-Fa-f]{6}\b", lambda m: sepia_hex(m.group(0), low, high), svg_text)
