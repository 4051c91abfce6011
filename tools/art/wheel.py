"""The fortune wheel's pictures: the wheel of twelve sectors, its pointer, the spin button, the countdown
plate and the prize popup. Every picture is at most 512 pixels a side (the atlas is nearly full); the
scene draws the wheel scaled up.

The wheel turns clockwise as its rotation goes negative, and a spin stops at -(1800 + 30 (k + 1))
degrees. At a rotation of -30 m the pointer (at the top) is over the sector that the picture draws
30 m degrees counter-clockwise from the top, so sector m must carry the colour paid for a stop of
-30 m modulo 360: gold at the top, then, going left (counter-clockwise), blue, green, white, red, blue,
green, white, red, blue, green, white.
"""

import math

from intro import play_triangle
from svgkit import (CREAM, GOLD, GOLD_D, GOLD_L, OUT, RED, RED_D, WHITE, WOOD, WOOD_D, WOOD_L, circle, group, path,
                    poly, rect, star)
from ui import RIBBONS, coin, ribbon, rope_frame

WHEEL = 512
CENTER = WHEEL / 2
SECTOR_R = 214
RIM_R = 248
# Sector colours by their colour name, and each one's lighter mark near the rim.
COLOURS = {"blue": ("#3A78C2", "#7FB0E6"), "green": ("#3FA35B", "#86D19A"), "white": ("#F4EFE4", "#FFFFFF"),
           "red": (RED, "#EE8A7C"), "gold": (GOLD, GOLD_L)}
# Sector m, drawn 30 m degrees counter-clockwise from the top.
SECTOR_COLOURS = ["gold", "blue", "green", "white", "red", "blue", "green", "white", "red", "blue", "green", "white"]


def point(angle_ccw_from_top, r):
    """Picture coordinates (y down) of the point at r from the centre, counter-clockwise from the top."""
    a = math.radians(90 + angle_ccw_from_top)
    return CENTER + r * math.cos(a), CENTER - r * math.sin(a)


def sector(m):
    fill, mark = COLOURS[SECTOR_COLOURS[m]]
    x0, y0 = point(30 * m - 15, SECTOR_R)
    x1, y1 = point(30 * m + 15, SECTOR_R)
    # From the start edge to the end edge counter-clockwise on screen: sweep flag 0 with y down.
    d = f"M {CENTER},{CENTER} L {x0:.2f},{y0:.2f} A {SECTOR_R} {SECTOR_R} 0 0 0 {x1:.2f},{y1:.2f} Z"
    out = [path(d, fill, sw=4)]
    mx, my = point(30 * m, SECTOR_R - 34)
    if SECTOR_COLOURS[m] == "gold":
        out.append(poly(star(mx, my, 22, 10), GOLD_L, sw=3))
    else:
        out.append(circle(mx, my, 11, mark, sw=2.5))
    return "\n".join(out)


def wheel():
    out = [circle(CENTER, CENTER + 4, RIM_R, WOOD_D, sw=5), circle(CENTER, CENTER, RIM_R, WOOD, sw=5),
           circle(CENTER, CENTER, RIM_R - 12, "none", stroke=WOOD_L, sw=4)]
    out += [sector(m) for m in range(12)]
    out.append(circle(CENTER, CENTER, SECTOR_R, "none", stroke=OUT, sw=5))
    # Studs between the sectors, on the rim.
    for m in range(12):
        x, y = point(30 * m + 15, (SECTOR_R + RIM_R) / 2)
        out.append(circle(x, y, 8, GOLD, sw=2.5))
    out += [circle(CENTER, CENTER, 52, GOLD_D, sw=5), circle(CENTER, CENTER, 40, GOLD, sw=3),
            poly(star(CENTER, CENTER, 26, 11), GOLD_L, sw=2.5)]
    return {"menu_wheel": (WHEEL, WHEEL, "\n".join(out))}


def pointer():
    """120 x 150: a red pin with a gold head; its tip is the bottom centre of the picture."""
    out = [poly([(60, 146), (18, 54), (102, 54)], RED_D, sw=5),
           poly([(60, 140), (24, 52), (96, 52)], RED, sw=5),
           circle(60, 50, 42, RED, sw=5), circle(60, 50, 26, GOLD, sw=4), circle(60, 50, 10, GOLD_L, sw=2.5),
           path("M 30,34 A 36 36 0 0 1 90,34 Q 60,22 30,34 Z", WHITE, stroke=None, extra='fill-opacity="0.25"')]
    return {"menu_wheel_pointer": (120, 150, "\n".join(out))}


def spin_button():
    """220 x 220, round: a play triangle (a video) inside a turning arrow; the "Spin" label goes below it."""
    c = 110
    arrow_r = 62
    start, end = math.radians(-60), math.radians(200)  # picture angles (y down): clockwise on screen
    ax0, ay0 = c + arrow_r * math.cos(start), c + arrow_r * math.sin(start)
    ax1, ay1 = c + arrow_r * math.cos(end), c + arrow_r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)  # the way the arrow turns at its end
    rx, ry = math.cos(end), math.sin(end)
    head = [(ax1 + 22 * tx, ay1 + 22 * ty), (ax1 + 18 * rx, ay1 + 18 * ry), (ax1 - 18 * rx, ay1 - 18 * ry)]
    out = [circle(c, c + 8, 100, RED_D, sw=6), circle(c, c, 100, RED, sw=6), circle(c, c, 86, "none", stroke=GOLD, sw=5),
           path(f"M {ax0:.1f},{ay0:.1f} A {arrow_r} {arrow_r} 0 1 1 {ax1:.1f},{ay1:.1f}", "none", stroke=CREAM, sw=12),
           poly(head, CREAM, sw=3),
           play_triangle(c + 6, c, 34),
           path("M 40,70 A 80 80 0 0 1 180,70 Q 110,46 40,70 Z", WHITE, stroke=None, extra='fill-opacity="0.16"')]
    return {"menu_wheel_spin": (220, 220, "\n".join(out))}


def timer_plate():
    """420 x 100: the countdown ("0h 02m 05s ", or "Ready!") sits in x 90..400, beside a small clock."""
    out = [rect(4, 10, 412, 86, "#16303F", stroke=None, rx=43), rect(4, 4, 412, 86, "#28495E", sw=5, rx=43),
           circle(48, 47, 28, CREAM, sw=4), path("M 48,47 L 48,30 M 48,47 L 60,54", "none", stroke=OUT, sw=5)]
    return {"menu_wheel_timer": (420, 100, "\n".join(out))}


POPUP_SCALE = 400 / 512


def prize_popup():
    """400 x 344 (laid out at 512 x 440 and scaled down to fit the atlas), drawn at 1.9 x in the scene.
    At the layout's 512 x 440: the title on the ribbon at y 80, a coin in a burst of rays at (256, 210),
    the amount won in x 120..392 at y 330; the close button over the top right corner."""
    out = rope_frame(512, 440, 6, 36)
    rays = []
    for k in range(12):
        a0, a1 = math.radians(30 * k), math.radians(30 * k + 14)
        rays.append(f"M 256,210 L {256 + 130 * math.cos(a0):.1f},{210 + 130 * math.sin(a0):.1f} "
                    f"L {256 + 130 * math.cos(a1):.1f},{210 + 130 * math.sin(a1):.1f} Z")
    out.append(path(" ".join(rays), GOLD_L, stroke=None, extra='fill-opacity="0.35"'))
    out.append(coin(256, 210, 62))
    out.append(rect(120, 298, 272, 64, "#16303F", sw=4, rx=32))
    out += ribbon(256, 80, 330, RIBBONS["panel_victory"])
    return {"menu_wheel_popup": (400, 344, group("\n".join(out), f"scale({POPUP_SCALE})"))}


def all_wheel():
    pictures = {}
    for part in (wheel(), pointer(), spin_button(), timer_plate(), prize_popup()):
        pictures.update(part)
    return pictures
