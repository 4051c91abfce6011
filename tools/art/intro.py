"""The intro scene's pictures: the title plate, the rescue crew, the rocking ship, three wave strips, the
loading bar and the play button. Sizes are the canvas pixels they are drawn at (1080 x 1920 reference)."""

import math

from figures import PIRATE, SAILOR, figure
from sprites import boat, BOAT_HULLS, buoy
from svgkit import (CREAM, FOAM, GOLD, GOLD_D, GOLD_L, OUT, RED, RED_D, SEA, SEA_D, SEA_L, WHITE, WOOD, WOOD_D,
                    WOOD_L, BOARD, circle, fmt, group, line, path, poly, rect)
from ui import skull

ROPE = "#D8B985"
WAVE_TILE = 256  # the strips repeat every 256 pixels, so copies laid side by side join seamlessly
# (colour, crest height, crests per tile, picture height, foam on the crests); each strip reaches down
# under the solid part of the one in front, and the front one to the bottom of the screen
WAVES = {"intro_wave_back": (SEA_L, 26, 1, 210, False),
         "intro_wave_mid": (SEA, 30, 2, 280, False),
         "intro_wave_front": (SEA_D, 34, 2, 400, True)}


def wheel(cx, cy, r, spokes=8):
    """A ship's wheel: rim, hub and handles, in gold and wood."""
    out = []
    for k in range(spokes):
        a = math.radians(360 / spokes * k + 22.5)
        out.append(line([(cx + 0.2 * r * math.cos(a), cy + 0.2 * r * math.sin(a)),
                         (cx + 1.28 * r * math.cos(a), cy + 1.28 * r * math.sin(a))], WOOD_L, r * 0.13, ow=3))
        out.append(circle(cx + 1.3 * r * math.cos(a), cy + 1.3 * r * math.sin(a), r * 0.1, WOOD, sw=3))
    out.append(circle(cx, cy, r, "none", stroke=OUT, sw=r * 0.22 + 6))
    out.append(circle(cx, cy, r, "none", stroke=GOLD, sw=r * 0.22))
    out.append(circle(cx, cy, r, "none", stroke=GOLD_L, sw=r * 0.05))
    out.append(circle(cx, cy, r * 0.26, GOLD_D, sw=4))
    out.append(circle(cx, cy, r * 0.1, GOLD_L, sw=2.5))
    return "\n".join(out)


def anchor(cx, cy, s, color=GOLD):
    d = (f"M {fmt(cx - 34 * s)},{fmt(cy + 10 * s)} Q {fmt(cx - 30 * s)},{fmt(cy + 44 * s)} {fmt(cx)},{fmt(cy + 48 * s)} "
         f"Q {fmt(cx + 30 * s)},{fmt(cy + 44 * s)} {fmt(cx + 34 * s)},{fmt(cy + 10 * s)}")
    return "\n".join([line([(cx, cy - 34 * s), (cx, cy + 46 * s)], color, 10 * s, ow=3),
                      line([(cx - 20 * s, cy - 18 * s), (cx + 20 * s, cy - 18 * s)], color, 9 * s, ow=3),
                      path(d, "none", stroke=OUT, sw=10 * s + 6), path(d, "none", stroke=color, sw=10 * s),
                      poly([(cx - 42 * s, cy + 4 * s), (cx - 28 * s, cy + 4 * s), (cx - 36 * s, cy + 20 * s)], color, sw=3),
                      poly([(cx + 42 * s, cy + 4 * s), (cx + 28 * s, cy + 4 * s), (cx + 36 * s, cy + 20 * s)], color, sw=3),
                      circle(cx, cy - 42 * s, 9 * s, "none", stroke=OUT, sw=7 * s + 5),
                      circle(cx, cy - 42 * s, 9 * s, "none", stroke=color, sw=7 * s)])


def logo():
    """The title plate: a name board over a ship's wheel, anchors at its ends and a red pennant below.
    The board's navy field (x 150..810, y 150..330) is left empty for the "Brinewick" label."""
    w, h = 960, 440
    out = [wheel(480, 225, 150)]
    out.append(poly([(250, 330), (710, 330), (680, 410), (480, 390), (280, 410)], RED, sw=6))
    out.append(line([(300, 352), (660, 352)], RED_D, 6, outline=None))
    for x, flip in ((70, 1), (890, -1)):
        out.append(anchor(x, 240, 1.3))
        out.append(line([(x + 40 * flip, 230), (x + 80 * flip, 232)], ROPE, 7, ow=3))
    out.append(rect(100, 110, 760, 260, WOOD, stroke=OUT, sw=7, rx=48))
    out.append(line([(130, 130), (830, 130)], WOOD_L, 5, outline=None))
    out.append(rect(130, 140, 700, 200, BOARD, stroke=OUT, sw=6, rx=30))
    out.append(rect(142, 152, 676, 176, "none", stroke=GOLD, sw=4, rx=22))
    for x, y in ((122, 132), (838, 132), (122, 348), (838, 348)):
        out.append(circle(x, y, 9, GOLD, sw=3))
    out.append(skull(480, 62, 0.5))
    return {"intro_logo": (w, h, "\n".join(out))}


def crew():
    """The rescue crew in a rowboat: a sailor throwing a buoy's line and a pirate hauled aboard, waving.
    Authored at the size it ends at (its group is scaled to 0.65)."""
    w, h = 600, 340
    rescuer = {"hip": (45, 72), "lean": -14, "arms": [(-60, -75), (-75, -95)], "legs": [(8, 0), (-8, 0)],
               "mouth": "smile", "head_tilt": -6}
    pirate = {"hip": (45, 72), "lean": 10, "arms": [(150, 170), (-150, -190)], "legs": [], "mouth": "o",
              "head_tilt": 8}
    boat_top = 106  # the boat's top, so that its gunwale (30 of 70) lies at y 214
    gunwale = boat_top + 30 * 3.6
    hand = (250, gunwale - 64)
    # the sailor faces right, towards the pirate
    out = [group(figure(rescuer, SAILOR, ow=2.2), f"translate({fmt(60 + 90 * 2.6)},{fmt(gunwale - 101 * 2.6 + 40)}) scale(-2.6,2.6)"),
           group(figure(pirate, PIRATE, ow=2.2), f"translate(300,{fmt(gunwale - 72 * 2.6)}) scale(2.6) translate(90,0) scale(-1,1)"),
           line([hand, (320, gunwale - 40), (420, gunwale - 22)], ROPE, 5, ow=2.5),
           buoy(420, gunwale - 22, 62, 5)]
    out.append(group(boat(*BOAT_HULLS["boat_left"], flag=GOLD), f"translate(30,{boat_top}) scale(3.6)"))
    return {"intro_crew": (w, h, "\n".join(out))}


def ship():
    """The pirate ship, bow to the left: two masts with striped sails, a skull flag, a deep hull so the
    waves may rise and fall on it without showing its keel."""
    w, h = 560, 600
    out = [line([(120, 376), (10, 330)], WOOD, 12, ow=3),  # bowsprit
           line([(250, 392), (250, 60)], WOOD_D, 14, ow=3),
           line([(400, 392), (400, 110)], WOOD_D, 14, ow=3),
           line([(250, 60), (14, 332)], ROPE, 3, outline=None),
           line([(400, 110), (520, 370)], ROPE, 3, outline=None)]
    for mast, top, bottom, half in ((250, 90, 340, 110), (400, 140, 350, 90)):
        sail = (f"M {mast - half},{top} Q {mast},{top + 14} {mast + half},{top} L {mast + half + 10},{bottom} "
                f"Q {mast},{bottom - 36} {mast - half - 10},{bottom} Z")
        out.append(path(sail, CREAM, sw=6))
        band = top + (bottom - top) * 0.45
        out.append(path(f"M {mast - half - 4},{fmt(band)} Q {mast},{fmt(band + 8)} {mast + half + 4},{fmt(band)} "
                        f"L {mast + half + 6},{fmt(band + 40)} Q {mast},{fmt(band + 28)} {mast - half - 6},{fmt(band + 40)} Z",
                        RED, stroke=None))
        out.append(path(sail, "none", sw=6))
        out.append(line([(mast - half - 8, top - 2), (mast + half + 8, top - 2)], WOOD_D, 10, ow=3))
    out.append(poly([(250, 18), (330, 30), (316, 44), (330, 58), (250, 62)], OUT, stroke=OUT, sw=3))
    out.append(skull(280, 40, 0.17))
    hull = "M 40,372 L 520,350 Q 536,430 480,520 Q 300,600 110,560 Q 70,480 40,372 Z"
    out.append(path(hull, WOOD, sw=7))
    out.append(path("M 46,392 L 524,372 L 522,394 L 52,414 Z", GOLD, sw=4))
    out.append(path("M 70,470 Q 300,488 510,452 L 496,486 Q 300,520 86,506 Z", WOOD_D, stroke=None))
    for x in (160, 260, 360, 450):
        out.append(circle(x, 440 - (x - 40) * 0.02, 15, "#2A3A44", sw=4))
        out.append(circle(x, 440 - (x - 40) * 0.02, 15, "none", stroke=GOLD_D, sw=3))
    out.append(path(hull, "none", sw=7))
    out.append(rect(430, 300, 96, 54, WOOD_L, stroke=OUT, sw=5, rx=6))  # the stern cabin
    out.append(line([(446, 318), (510, 318)], WOOD_D, 5, outline=None))
    return {"intro_ship": (w, h, "\n".join(out))}


def wave_strip(color, crest, crests, height, foam):
    """A sea band whose wavy top repeats every WAVE_TILE pixels; flat colour below, darker troughs."""
    period = WAVE_TILE / crests
    top = crest + 10
    points = [(x, top - crest * (0.5 + 0.5 * math.cos(2 * math.pi * x / period))) for x in range(0, WAVE_TILE + 1, 8)]
    d = "M -8,{} ".format(fmt(points[0][1])) + " ".join(f"L {fmt(x)},{fmt(y)}" for x, y in points)
    d += f" L {WAVE_TILE + 8},{fmt(points[-1][1])} L {WAVE_TILE + 8},{height + 8} L -8,{height + 8} Z"
    out = [path(d, color, stroke=OUT, sw=5)]
    for k in range(crests):
        x = k * period + period / 2
        out.append(path(f"M {fmt(x - period * 0.22)},{fmt(top + 40)} Q {fmt(x)},{fmt(top + 26)} {fmt(x + period * 0.22)},{fmt(top + 40)}",
                        "none", stroke=SEA_L if color != SEA_L else FOAM, sw=5))
        if foam:
            cx = k * period
            for edge in (cx, cx + WAVE_TILE):  # a cap cut by the picture's edge is finished on the other side
                out.append(path(f"M {fmt(edge - 30)},{fmt(top - crest + 10)} Q {fmt(edge)},{fmt(top - crest - 8)} "
                                f"{fmt(edge + 30)},{fmt(top - crest + 10)} Q {fmt(edge)},{fmt(top - crest + 2)} "
                                f"{fmt(edge - 30)},{fmt(top - crest + 10)} Z", FOAM, stroke=OUT, sw=3))
    return "\n".join(out)


def waves():
    return {name: (WAVE_TILE, height, wave_strip(color, crest, crests, height, foam))
            for name, (color, crest, crests, height, foam) in WAVES.items()}


def loading_bar():
    """The bar's frame, and the fill that slides in under the frame's trough (x 24..796, y 22..68)."""
    back = [rect(4, 4, 812, 82, WOOD, stroke=OUT, sw=6, rx=41),
            rect(20, 18, 780, 54, "#16303F", stroke=OUT, sw=4, rx=27)]
    for x in (4 + 30, 816 - 30):
        back.append(circle(x, 45, 7, GOLD, sw=2.5))
    fill = [rect(3, 3, 766, 40, GOLD, stroke=OUT, sw=4, rx=20)]
    for x in range(30, 760, 56):
        fill.append(poly([(x, 6), (x + 24, 6), (x + 4, 40), (x - 20, 40)], GOLD_L, stroke=None))
    fill.append(rect(3, 3, 766, 40, "none", stroke=OUT, sw=4, rx=20))
    fill.append(line([(24, 13), (746, 13)], WHITE, 3, outline=None).replace('stroke="#FFFFFF"',
                                                                           'stroke="#FFFFFF" stroke-opacity="0.6"'))
    return {"intro_bar_back": (820, 90, "\n".join(back)), "intro_bar_fill": (772, 46, "\n".join(fill))}


def play_triangle(cx, cy, r):
    return poly([(cx - r * 0.45, cy - r * 0.75), (cx + r * 0.8, cy), (cx - r * 0.45, cy + r * 0.75)], WHITE, sw=max(4, r / 10))


def play_button():
    """The big round play button that slides in when the bar is full."""
    out = [circle(140, 146, 128, RED_D, sw=6), circle(140, 136, 128, RED, sw=6),
           circle(140, 136, 112, "none", stroke=GOLD, sw=5),
           path("M 60,96 A 96 96 0 0 1 220,96 Q 140,70 60,96 Z", "#E0705C", stroke=None),
           play_triangle(152, 136, 62)]
    return {"intro_play": (280, 280, "\n".join(out))}


def all_intro():
    pictures = {}
    for part in (logo(), crew(), ship(), waves(), loading_bar(), play_button()):
        pictures.update(part)
    return pictures
