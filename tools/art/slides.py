"""The tutorial slides' pictures: the board, the text box and one scene per step (falling pirates, the
two linked boats moved by a tap on either half, a passenger rowed ashore for coins, the shark and the
power-ups).

Sizes are the canvas pixels they are drawn at on the 1080 x 1920 reference screen; positions are picture
pixels from the top left. No words: the step texts are labels on the text box.
"""

from figures import PIRATE, PIRATE_POSES, figure
from intro import ROPE
from sprites import BOAT_HULLS, JUMPER_POSES, arrows, boat, buoy, diamond, halo, hourglass, pirate_in_sea, \
    scaled, shark_frame
from svgkit import (CREAM, FOAM, GOLD, GOLD_D, GOLD_L, OUT, SAND, SAND_D, SEA, SEA_D, SEA_L, WHITE, circle,
                    fmt, group, line, mirrored, path, poly, rect, star)
from ui import RIBBONS, coin, rope_frame, ribbon

ART_W, ART_H = 800, 640
SKY = "#A8D8DF"
DARK_FIELD = "#16303F"
# The grid of a match seen small: four columns, five rows, the boats' row under them.
COLUMNS = (130, 310, 490, 670)
ROWS = (70, 160, 250, 340, 430)
BOAT_Y = 520


def frame(body):
    """A step's scene inside a rounded window with a wooden rim."""
    clip = ('<clipPath id="window"><rect x="14" y="14" width="772" height="612" rx="34"/></clipPath>')
    return "\n".join([rect(6, 10, 788, 624, OUT, stroke=None, rx=40), clip,
                      '<g clip-path="url(#window)">', body, "</g>",
                      rect(10, 10, 780, 620, "none", stroke="#8B5A36", sw=12, rx=38),
                      rect(10, 10, 780, 620, "none", stroke=OUT, sw=4, rx=38),
                      rect(22, 22, 756, 596, "none", stroke=GOLD, sw=3, rx=30)])


def sea_and_sky(horizon):
    out = [rect(0, 0, ART_W, horizon, SKY, stroke=None), rect(0, horizon, ART_W, ART_H - horizon, SEA, stroke=None),
           line([(0, horizon), (ART_W, horizon)], SEA_D, 3, outline=None)]
    for y in range(horizon + 50, ART_H, 70):
        for x in range(60 + (y // 70 % 2) * 120, ART_W, 240):
            out.append(path(f"M {x - 22},{y} Q {x - 11},{y - 8} {x},{y} Q {x + 11},{y - 8} {x + 22},{y}", "none",
                            stroke=SEA_L, sw=5))
    return out


def down_arrow(cx, cy, s=0.55, color=CREAM):
    shape = arrows()["arrow_left"][2].replace(GOLD_L, WHITE).replace(GOLD, color)
    return group(shape, f"translate({fmt(cx)},{fmt(cy)}) rotate(-90) scale({fmt(s)}) translate(-50,-40)")


def side_arrow(cx, cy, right, s=0.7):
    name = "arrow_right" if right else "arrow_left"
    return group(arrows()[name][2], f"translate({fmt(cx - 50 * s)},{fmt(cy - 40 * s)}) scale({fmt(s)})")


def pirate(pose, cx, cy, s=0.9, flip=False):
    body = figure(PIRATE_POSES[pose], PIRATE)
    if flip:
        body = mirrored(body, 90)
    return group(body, f"translate({fmt(cx - 45 * s)},{fmt(cy - 55 * s)}) scale({fmt(s)})")


def boat_pair(cx, cy, gap, s=1.0):
    """The two boats, tied by a rope, their centres `gap` apart."""
    left = boat(*BOAT_HULLS["boat_left"], flag=GOLD)
    right = mirrored(boat(*BOAT_HULLS["boat_right"], flag=GOLD), 150)
    xl, xr = cx - gap / 2, cx + gap / 2
    out = [line([(xl + 60 * s, cy - 8 * s), (cx, cy + 6 * s), (xr - 60 * s, cy - 8 * s)], ROPE, 6, ow=2.5),
           group(left, f"translate({fmt(xl - 75 * s)},{fmt(cy - 35 * s)}) scale({fmt(s)})"),
           group(right, f"translate({fmt(xr - 75 * s)},{fmt(cy - 35 * s)}) scale({fmt(s)})")]
    return "\n".join(out)


def step_falling():
    out = sea_and_sky(470)
    for x in COLUMNS:
        for y in ROWS:
            out.append(circle(x, y + 40, 6, WHITE, stroke=None, extra='fill-opacity="0.55"'))
    # one pirate per column a row apart, each with the step it takes next
    for (column, row, pose, flip) in ((0, 0, "pirate_pose_top", False), (1, 2, "pirate_pose_high", False),
                                      (2, 1, "pirate_pose_low", True), (3, 3, "pirate_pose_bottom", True)):
        x, y = COLUMNS[column], ROWS[row]
        out.append(down_arrow(x + 66, y + 56))
        out.append(pirate(pose, x, y, 1.05, flip))
    out.append(boat_pair(400, BOAT_Y + 30, 180))
    return frame("\n".join(out))


def tap_ring(cx, cy):
    """Where a finger touches: a dot inside two rings."""
    return "\n".join([circle(cx, cy, 58, "none", stroke=WHITE, sw=5, extra='opacity="0.6"'),
                      circle(cx, cy, 38, "none", stroke=WHITE, sw=6, extra='opacity="0.85"'),
                      circle(cx, cy, 18, GOLD, sw=3.5)])


def step_boats():
    out = sea_and_sky(150)
    # the two halves of the screen, each a tap that moves the pair one step its way
    out.append(rect(0, 0, ART_W / 2, ART_H, WHITE, stroke=None, extra='fill-opacity="0.12"'))
    out.append(line([(ART_W / 2, 30), (ART_W / 2, ART_H - 30)], WHITE, 4, outline=OUT, ow=1.5))
    out.append(tap_ring(200, 250))
    out.append(tap_ring(600, 250))
    out.append(side_arrow(200, 370, False))
    out.append(side_arrow(600, 370, True))
    out.append(boat_pair(400, 510, 220, 1.25))
    out.append(side_arrow(140, 510, False, 0.5))
    out.append(side_arrow(660, 510, True, 0.5))
    return frame("\n".join(out))


def step_ashore():
    out = sea_and_sky(170)
    # the left shore, and a passenger leaping onto it from the boat that reached it
    out.append(path("M 0,170 L 230,170 Q 300,330 250,640 L 0,640 Z", SAND, stroke=OUT, sw=5))
    out.append(path("M 230,170 Q 300,330 250,640 L 268,640 Q 320,330 246,170 Z", FOAM, stroke=None))
    out.append(path("M 40,520 Q 120,500 190,540 L 170,600 Q 90,590 30,600 Z", SAND_D, stroke=None))
    out.append(group(boat(*BOAT_HULLS["boat_left"], flag=GOLD), "translate(270,420) scale(1.5)"))
    for dx in (62, 104):
        out.append(group(scaled(figure({"hip": (45, 72), "lean": 0, "arms": [(20, -10), (-135, -168)], "legs": [],
                                         "mouth": "smile"}, PIRATE, ow=3.6), 0.5, -7.5, 4),
                         f"translate({270 + dx * 1.5 - 22},{420 - 22}) scale(1.5)"))
    out.append(group(scaled(figure(JUMPER_POSES[1], PIRATE, ow=3.6), 0.5), "translate(150,300) scale(2.2)"))
    out.append(path("M 330,400 Q 260,270 190,360", "none", stroke=WHITE, sw=5, extra='stroke-dasharray="14 12"'))
    # the coins he earns rise over the shore
    for x, y, r in ((110, 150, 38), (200, 100, 30), (60, 80, 26)):
        out.append(coin(x, y, r))
    for x, y in ((160, 200), (250, 160), (40, 140)):
        out.append(poly(star(x, y, 14, 6), GOLD_L, sw=2.5))
    return frame("\n".join(out))


def step_shark():
    out = sea_and_sky(90)
    # a missed pirate in the sea and the shark on its way to him
    out.append(group(pirate_in_sea()["pirate_in_sea"][2], "translate(470,150) scale(2)"))
    out.append(group(shark_frame(20, 0, 4, True), "translate(60,140) scale(2.1)"))
    # the three power-ups that fall instead of a pirate: slower clock, an extra life, a diamond
    out.append(rect(60, 400, 680, 190, DARK_FIELD, stroke=GOLD_D, sw=5, rx=40, extra='fill-opacity="0.85"'))
    for x, body in ((190, hourglass()), (400, buoy(40, 40, 29, 3.2)), (610, group(diamond(), "translate(0,-2)"))):
        out.append(group(halo(body), f"translate({x - 72},{495 - 72}) scale(1.8)"))
    return frame("\n".join(out))


def board():
    # 960 x 1560: the title on the ribbon at y 130, the step boxes below it, the close button top right
    body = rope_frame(960, 1560, 8, 48) + ribbon(480, 130, 600, RIBBONS["panel_revive"])
    return {"slides_board": (960, 1560, "\n".join(body))}


def text_box():
    """Where a step's text sits: a dark field with a gold line, 860 x 330."""
    out = [rect(6, 14, 848, 310, OUT, stroke=None, rx=44),
           rect(6, 6, 848, 310, DARK_FIELD, stroke=GOLD_D, sw=5, rx=44),
           rect(20, 20, 820, 282, "none", stroke=GOLD, sw=2.5, rx=34)]
    return {"slides_text_box": (860, 330, "\n".join(out))}


def all_slides():
    pictures = {}
    pictures.update(board())
    pictures.update(text_box())
    for i, body in enumerate((step_falling(), step_boats(), step_ashore(), step_shark()), start=1):
        pictures[f"slides_step{i}"] = (ART_W, ART_H, body)
    return pictures
