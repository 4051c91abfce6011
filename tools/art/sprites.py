"""World sprites: pirates, boats, passengers, the shore crew, the shark, arrows and power-ups."""

import math

from figures import DOCKHAND, PIRATE, PIRATE_POSES, SAILOR, figure, hand_position
from svgkit import (BELLY, BLUE, BLUE_D, CREAM, FOAM, GOLD, GOLD_D, GOLD_L, MOUTH, OUT, RED, RED_D, SEA,
                    SEA_L, SLATE, SLATE_D, WHITE, WOOD, WOOD_D, WOOD_L, circle, ellipse, fmt, group, line,
                    mirrored, path, poly, rect, sepia, star, svg)


def scaled(body, s, dx=0, dy=0):
    return group(body, f"translate({fmt(dx)},{fmt(dy)}) scale({fmt(s)})")


def pirates():
    return {name: (90, 110, figure(pose)) for name, pose in PIRATE_POSES.items()}


# Boats: double-ended rowboats, 150 x 70. The gunwale sits at y = 30 so the passengers (drawn 0.32
# above the boat's centre, 0.54 tall) rest their flat base on it. Hull colours are reference colours.
BOAT_HULLS = {"boat_left": ("#C8473A", "#92302A", CREAM), "boat_right": (BLUE, BLUE_D, CREAM),
              "boat_gold": (GOLD, GOLD_D, "#FFF4C2")}


def boat(hull, hull_dark, trim, flag):
    ow = 3.5
    out = []
    # the far side of the boat, seen over the gunwale
    out.append(path("M 14,30 Q 75,22 136,30 L 136,33 L 14,33 Z", hull_dark, sw=ow))
    # hull
    out.append(path("M 4,22 Q 10,30 18,30 L 132,30 Q 140,30 146,22 Q 144,52 122,64 L 28,64 Q 6,52 4,22 Z",
                    hull, sw=ow))
    # trim stripe under the gunwale and the keel shade
    out.append(path("M 9,32 L 141,32 Q 140,37 139,39 L 11,39 Q 10,37 9,32 Z", trim, stroke=None))
    out.append(path("M 22,58 L 128,58 Q 125,61 122,64 L 28,64 Q 25,61 22,58 Z", hull_dark, stroke=None))
    out.append(path("M 4,22 Q 10,30 18,30 L 132,30 Q 140,30 146,22 Q 144,52 122,64 L 28,64 Q 6,52 4,22 Z",
                    "none", sw=ow))
    # rivets along the hull, clear of the reference patch in the middle
    for x in (26, 124):
        out.append(circle(x, 48, 2.6, hull_dark, stroke=None))
    if flag:
        # a small pennant on the outer stern post tells the two boats apart at a glance
        out.append(line([(10, 26), (10, 6)], WOOD_D, 3, ow=1.5))
        out.append(poly([(11, 6), (28, 10.5), (11, 15)], flag, sw=2.5))
    # water line
    out.append(path("M 8,66 Q 14,60 24,63 T 48,63 T 72,63 T 96,63 T 120,63 Q 136,60 142,65 Q 75,69 8,65 Z",
                    FOAM, sw=2.5))
    return "\n".join(out)


def boats():
    left = boat(*BOAT_HULLS["boat_left"], flag=GOLD)
    return {
        "boat_left": (150, 70, left),
        "boat_right": (150, 70, mirrored(boat(*BOAT_HULLS["boat_right"], flag=GOLD), 150)),
        "boat_gold": (150, 70, boat(*BOAT_HULLS["boat_gold"], flag=None)
                      + "\n" + "\n".join(poly(star(x, 48, 5, 2.2), WHITE, stroke=None) for x in (45, 105))),
    }


def jetty():
    """The landing stage a boat ties up at on its shore, 80 x 100: a plank deck on two posts that stand in
    the water behind the boat; authored for the left shore (it runs off the screen's edge) and mirrored for
    the right."""
    out = []
    for x in (12, 58):
        out.append(rect(x, 20, 11, 78, WOOD_D, stroke=OUT, sw=3))
        out.append(line([(x + 1.5, 58), (x + 9.5, 58)], WOOD, 2, outline=None))
    out.append(line([(17, 40), (64, 80)], WOOD_D, 5, ow=2))  # a brace between the posts
    out.append(rect(-6, 10, 84, 16, WOOD, stroke=OUT, sw=3.5, rx=3))
    for x in (18, 38, 58):
        out.append(line([(x, 12), (x, 24)], WOOD_D, 2, outline=None))
    out.append(line([(-4, 14), (76, 14)], WOOD_L, 2.5, outline=None))
    out.append(rect(68, 2, 9, 16, WOOD_D, stroke=OUT, sw=3, rx=2))  # the bollard the rope goes round
    left = "\n".join(out)
    return {"jetty_left": (80, 100, left), "jetty_right": (80, 100, mirrored(left, 80))}


def passenger():
    pose = {"hip": (45, 72), "lean": 0, "arms": [(20, -10), (-135, -168)], "legs": [], "mouth": "smile"}
    return {"passenger": (40, 54, scaled(figure(pose, PIRATE, ow=3.6), 0.675, -10.1, 5.4))}


JUMPER_POSES = [
    {"hip": (50, 92), "lean": -25, "arms": [(20, -10), (35, 10)], "legs": [(-85, 15), (-100, 5)],
     "mouth": "grit", "head_tilt": 10},
    {"hip": (48, 74), "lean": -38, "arms": [(-140, -160), (-120, -150)], "legs": [(35, 60), (20, 30)],
     "mouth": "smile"},
    {"hip": (48, 70), "lean": -8, "arms": [(155, 175), (-155, -175)], "legs": [(-40, 40), (-70, 10)],
     "mouth": "smile"},
]


def jumpers():
    # drawn at the passengers' scale, so the pirate hopping ashore is the one who sat in the boat
    return {f"jumper_{i}": (65, 78, scaled(figure(p, PIRATE, ow=3.6), 0.65, 0, 0)) for i, p in enumerate(JUMPER_POSES)}


def bucket(p, tilt, water):
    x, y = p
    body = [path("M -10,-4 L 10,-4 L 8,14 L -8,14 Z", WOOD_L, sw=2.5),
            line([(-9.5, 2), (9.5, 2)], WOOD_D, 2, outline=None),
            line([(-8.7, 9), (8.7, 9)], WOOD_D, 2, outline=None),
            ellipse(0, -4, 10, 3, SEA if water else WOOD_D, sw=2.5)]
    return group("\n".join(body), f"translate({fmt(x)},{fmt(y + 2)}) rotate({fmt(tilt)})")


BUCKET_POSES = [
    {"hip": (52, 70), "lean": 0, "arms": [(-20, -10), (-35, 0)], "legs": [(10, 0), (-10, 0)],
     "mouth": "smile", "head_tilt": -4},
    {"hip": (56, 70), "lean": 10, "arms": [(-150, -170), (-140, -165)], "legs": [(14, 0), (-16, 0)],
     "mouth": "grit", "head_tilt": -8},
]


def bucket_men():
    out = {}
    for i, pose in enumerate(BUCKET_POSES):
        hand = hand_position(pose, 1)

        def holding(p, shoulders, hand=hand, i=i):
            if i == 0:
                return bucket((hand[0], hand[1] + 3), 0, True)
            x, y = hand
            splash = [path(f"M {fmt(x - 8)},{fmt(y - 4)} Q {fmt(x - 26)},{fmt(y - 12)} {fmt(x - 28)},{fmt(y + 14)} "
                           f"Q {fmt(x - 20)},{fmt(y + 2)} {fmt(x - 6)},{fmt(y + 4)} Z", SEA_L, sw=2.5)]
            splash += [circle(x + dx, y + dy, r, SEA_L, sw=2) for dx, dy, r in ((-30, 24, 3.5), (-20, 30, 3), (-32, 36, 2.5))]
            return bucket((x, y - 6), -120, True) + "\n" + "\n".join(splash)

        out[f"bucket_man_{i}"] = (100, 110, figure(pose, SAILOR, extra_front=holding))
    return out


PULLER_POSES = [
    {"hip": (52, 70), "lean": 22, "arms": [(-75, -95), (-65, -90)], "legs": [(-30, -10), (25, 10)],
     "mouth": "grit", "toes": "left", "head_tilt": -10},
    {"hip": (56, 72), "lean": 34, "arms": [(-30, -120), (-20, -110)], "legs": [(-40, -15), (30, 15)],
     "mouth": "grit", "toes": "left", "head_tilt": -14},
]


def pullers():
    """Shore hands hauling a boat's rope; authored facing left and mirrored so the base faces the sea."""
    out = {}
    for i, pose in enumerate(PULLER_POSES):
        hand = hand_position(pose, 1)
        rope = line([(0, hand[1] + 6), hand, (hand[0] + 20, 94), (96, 98)], "#D8B985", 3.5, ow=1.6)
        body = rope + "\n" + figure(pose, DOCKHAND)
        out[f"puller_{i}"] = (90, 100, mirrored(group(body, "translate(-14,0)"), 90))
    return out


def pirate_in_sea():
    """Head, arms and shoulders above a ring of foam; no water patch, so it sits on any sea colour."""
    pose = {"hip": (50, 62), "lean": -8, "arms": [(160, 175), (-165, -150)], "legs": [], "mouth": "o",
            "head_tilt": 6}
    body = scaled(figure(pose, PIRATE, ow=3), 0.85, 8, 4)
    ripple = ellipse(50, 58, 46, 8, "none", stroke=FOAM, sw=3.5)
    foam = path("M 16,58 Q 24,46 36,52 Q 46,42 58,51 Q 70,44 80,53 Q 90,52 86,60 Q 50,68 16,58 Z", FOAM, sw=2.5)
    drops = "\n".join(circle(x, y, r, FOAM, sw=2) for x, y, r in ((12, 46, 3), (90, 44, 3.5), (84, 36, 2.2)))
    return {"pirate_in_sea": (100, 70, ripple + "\n" + body + "\n" + foam + "\n" + drops)}


# The shark: 180 x 90, facing right. Frames 0-4 swim (the tail beats), frame 5 lunges with open jaws.
SHARK_BODY = ("M 42,50 C 62,30 110,22 148,28 C 164,31 175,40 177,47 C 172,53 160,58 140,61 "
              "C 110,66 72,64 42,55 Z")
SHARK_BODY_OPEN = ("M 42,50 C 62,30 110,20 148,22 C 166,22 178,20 184,22 L 150,48 L 176,72 "
                   "C 158,74 140,66 122,65 C 96,65 70,62 42,55 Z")


def shark_frame(tail, fin, bob, open_jaws, bubbles=()):
    ow = 3.5
    out = [circle(x, y, r, FOAM, stroke=OUT, sw=1.5) for x, y, r in bubbles]
    tail_shape = path("M 46,52 L 8,24 C 20,40 22,54 12,80 Z", SLATE_D, sw=ow)
    out.append(group(tail_shape, f"rotate({fmt(tail)},46,52)"))
    out.append(path("M 92,30 Q 100,12 112,2 Q 116,18 124,28 Z", SLATE_D, sw=ow))
    if open_jaws:
        out.append(path("M 184,22 L 150,48 L 176,72 Q 188,46 184,22 Z", MOUTH, sw=ow))
    out.append(path(SHARK_BODY_OPEN if open_jaws else SHARK_BODY, SLATE, sw=ow))
    belly = ("M 60,57 C 90,52 128,52 150,52 L 168,60 C 150,66 120,66 96,64 C 80,63 70,61 60,57 Z"
             if open_jaws else
             "M 60,57 C 90,52 130,50 168,52 C 160,57 150,60 140,61 C 110,66 80,63 60,57 Z")
    out.append(path(belly, BELLY, stroke=None))
    out.append(path(SHARK_BODY_OPEN if open_jaws else SHARK_BODY, "none", sw=ow))
    out.append(group(path("M 118,58 L 104,82 Q 120,74 136,60 Z", SLATE_D, sw=ow), f"rotate({fmt(fin)},122,58)"))
    for x in (128, 134, 140):
        out.append(path(f"M {x},40 Q {x - 3},47 {x},53", "none", sw=2.2))
    if open_jaws:
        for (x, y) in ((175, 27), (167, 33), (159, 40)):
            out.append(poly([(x - 2, y - 1), (x + 4, y - 4), (x + 2, y + 6)], WHITE, sw=1.5))
        for (x, y) in ((159, 57), (167, 64)):
            out.append(poly([(x - 3, y + 2), (x + 3, y + 4), (x + 1, y - 6)], WHITE, sw=1.5))
        out.append(circle(146, 31, 4.2, WHITE, sw=2.2))
        out.append(circle(147, 31, 2.2, OUT, stroke=None))
        out.append(line([(139, 24), (152, 27)], OUT, 2.6, outline=None))
    else:
        out.append(circle(156, 39, 3.8, WHITE, sw=2.2))
        out.append(circle(157, 39, 2, OUT, stroke=None))
        out.append(path("M 174,50 Q 164,54 154,53", "none", sw=2.4))
    return group("\n".join(out), f"translate({-12 if open_jaws else 0},{fmt(bob)})" + (" rotate(-8,100,50)" if open_jaws else ""))


def sharks():
    frames = [(-14, -6, 0, False, ((6, 30, 3), (14, 20, 2))), (-4, 0, -1.5, False, ((4, 22, 2.5),)),
              (10, 6, -2.5, False, ((8, 40, 3), (3, 28, 2))), (2, 2, -1, False, ((5, 60, 2.5), (12, 70, 2))),
              (-10, -3, 1, False, ((4, 50, 3),))]
    out = {}
    for i in range(6):
        body = shark_frame(20, 0, 4, True) if i == 5 else shark_frame(*frames[i])
        body = group(body, "translate(90,45) scale(0.9) translate(-90,-45)")  # a margin for the fin and tail
        out[f"shark_color_{i}"] = (180, 90, body)
        out[f"shark_sepia_{i}"] = (180, 90, sepia(body))
    return out


def arrows():
    shape = poly([(6, 40), (44, 6), (44, 24), (92, 24), (92, 56), (44, 56), (44, 74)], GOLD, sw=6)
    shine = poly([(20, 40), (40, 22), (40, 30), (86, 30), (86, 36), (36, 36)], GOLD_L, stroke=None)
    left = shape + "\n" + shine
    return {"arrow_left": (100, 80, left), "arrow_right": (100, 80, mirrored(left, 100))}


def buoy(cx, cy, r, ow):
    """The life buoy: a red and white ring around a red heart."""
    inner = r * 0.55
    out = [circle(cx, cy, r, WHITE, sw=ow)]
    for k in range(4):
        a0 = math.radians(45 + 90 * k - 22)
        a1 = math.radians(45 + 90 * k + 22)
        p = [(cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1)),
             (cx + inner * math.cos(a1), cy + inner * math.sin(a1)), (cx + inner * math.cos(a0), cy + inner * math.sin(a0))]
        out.append(path(f"M {fmt(p[0][0])},{fmt(p[0][1])} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(p[1][0])},{fmt(p[1][1])} "
                        f"L {fmt(p[2][0])},{fmt(p[2][1])} A {fmt(inner)} {fmt(inner)} 0 0 0 {fmt(p[3][0])},{fmt(p[3][1])} Z",
                        RED, stroke=None))
    out.append(circle(cx, cy, r, "none", sw=ow))
    out.append(circle(cx, cy, inner, "none", sw=ow))
    h = inner * 0.82
    out.append(path(f"M {fmt(cx)},{fmt(cy + h * 0.85)} C {fmt(cx - h * 1.4)},{fmt(cy - h * 0.1)} "
                    f"{fmt(cx - h * 0.6)},{fmt(cy - h * 1.05)} {fmt(cx)},{fmt(cy - h * 0.35)} "
                    f"C {fmt(cx + h * 0.6)},{fmt(cy - h * 1.05)} {fmt(cx + h * 1.4)},{fmt(cy - h * 0.1)} "
                    f"{fmt(cx)},{fmt(cy + h * 0.85)} Z", RED, sw=ow * 0.7))
    return "\n".join(out)


def hourglass():
    out = [rect(16, 8, 48, 9, WOOD, sw=3.5, rx=3), rect(16, 63, 48, 9, WOOD, sw=3.5, rx=3),
           line([(21, 17), (21, 63)], WOOD_D, 4, ow=1.8), line([(59, 17), (59, 63)], WOOD_D, 4, ow=1.8),
           path("M 26,17 L 54,17 Q 54,32 42,40 Q 54,48 54,63 L 26,63 Q 26,48 38,40 Q 26,32 26,17 Z", "#D7F0F2", sw=3),
           path("M 31,27 L 49,27 Q 46,33 40,37 Q 34,33 31,27 Z", GOLD, stroke=None),
           path("M 28,62 Q 40,46 52,62 Z", GOLD, stroke=None),
           line([(40, 40), (40, 58)], GOLD, 2, outline=None),
           path("M 26,17 L 54,17 Q 54,32 42,40 Q 54,48 54,63 L 26,63 Q 26,48 38,40 Q 26,32 26,17 Z", "none", sw=3),
           line([(30, 21), (30, 30)], WHITE, 2.5, outline=None)]
    return "\n".join(out)


def diamond():
    outline = [(40, 70), (8, 32), (20, 14), (60, 14), (72, 32)]
    out = [poly(outline, "#5FD3E0", sw=3.5),
           poly([(8, 32), (72, 32), (40, 70)], "#35AFC4", stroke=None),
           poly([(20, 14), (30, 32), (40, 14)], "#A6EEF2", stroke=None),
           poly([(40, 14), (50, 32), (60, 14)], "#7EE1EA", stroke=None),
           poly([(30, 32), (40, 70), (50, 32)], "#4CC2D4", stroke=None),
           poly(outline, "none", sw=3.5),
           line([(8, 32), (72, 32)], OUT, 2, outline=None),
           line([(30, 32), (40, 70), (50, 32)], OUT, 1.6, outline=None),
           poly(star(63, 15, 8, 2.5, 4, -90), WHITE, sw=1.5)]
    return "\n".join(out)


def halo(body):
    """A soft light bubble behind a power-up so it reads over any background."""
    return (circle(40, 40, 36, CREAM, stroke=GOLD, sw=3, extra='fill-opacity="0.55"') + "\n" + body)


def powerups():
    return {
        "powerup_life": (80, 80, halo(buoy(40, 40, 29, 3.2))),
        "powerup_clessidra": (80, 80, halo(hourglass())),
        "powerup_diamond": (80, 80, halo(group(diamond(), "translate(0,-2)"))),
    }


def all_sprites():
    pictures = {}
    for part in (pirates(), boats(), jetty(), passenger(), jumpers(), bucket_men(), pullers(), pirate_in_sea(), sharks(),
                 arrows(), powerups()):
        pictures.update(part)
    return pictures
