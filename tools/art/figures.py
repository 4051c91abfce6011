"""People: one jointed figure drawer shared by the pirates, passengers, jumpers, the bucket man and the pullers.

Figures are authored facing left in a 90 x 110 design box; angles follow svgkit.direction
(0 down, 90 right, 180 up, -90 left).
"""

from svgkit import (BEARD, BOOT, CREAM, GOLD, MOUTH, NAVY, OUT, RED, RED_D, SKIN, WHITE, WOOD, WOOD_D,
                    circle, ellipse, fmt, group, line, path, poly, rotate, step)

TORSO = 24
UPPER_ARM = 15
FOREARM = 13
THIGH = 15
SHIN = 14
HEAD_SCALE = 1.15  # cartoon proportions: the face must read at phone size

PIRATE = {"hat": "bandana", "shirt": CREAM, "stripe": RED, "pants": NAVY, "beard": True, "patch": True}
SAILOR = {"hat": "cap", "shirt": WHITE, "stripe": "#3E6FA8", "pants": NAVY, "beard": False, "patch": False}
DOCKHAND = {"hat": "straw", "shirt": "#D9903D", "stripe": None, "pants": WOOD_D, "beard": False,
            "patch": False, "moustache": True}


def head(costume, mouth, ow):
    """Head in local coordinates, centred on (0, 0), radius 12, facing left."""
    out = [circle(0, 0, 12, SKIN, sw=ow)]
    if costume.get("beard"):
        out.append(path("M -10,5 C -9,17 6,18 10,5 C 6,12 -5,12 -10,5 Z", BEARD, sw=ow * 0.8))
    if costume.get("moustache"):
        out.append(path("M -10,4 Q -6,2 -2,5 Q -6,8 -10,4 Z", BEARD, sw=ow * 0.6))
    # nose
    out.append(circle(-12, 3, 2.6, SKIN, sw=ow * 0.8))
    # eyes: one open eye at the front, a patch over the other
    out.append(ellipse(-4, -1.5, 3.6, 4.3, WHITE, sw=ow * 0.7))
    out.append(circle(-5, -1, 2.1, OUT, stroke=None))
    if costume.get("patch"):
        out.append(line([(0, -4), (11, -6)], OUT, 1.6, outline=None))
        out.append(ellipse(4.5, -1, 3.2, 3, OUT, stroke=None))
    else:
        out.append(ellipse(3, -1, 2.8, 3.5, WHITE, sw=ow * 0.7))
        out.append(circle(2, -0.5, 1.7, OUT, stroke=None))
    if mouth == "o":
        out.append(ellipse(-4, 6.5, 2.6, 3, MOUTH, sw=ow * 0.6))
    elif mouth == "grit":
        out.append(path("M -8,5.5 L 0,5.5 L -1,8.5 L -7,8.5 Z", WHITE, sw=ow * 0.6))
    else:  # smile
        out.append(path("M -9,5 Q -4,11 1,6 Z", MOUTH, sw=ow * 0.6))
    hat = costume["hat"]
    if hat == "bandana":
        out.append(poly([(10, -6), (20, -12), (19, -3)], RED, sw=ow))
        out.append(poly([(10, -5), (18, 1), (13, 4)], RED_D, sw=ow))
        out.append(path("M -12.8,-2 A 12.8 12.8 0 0 1 12.8,-2 Q 0,-7 -12.8,-2 Z", RED, sw=ow))
        out.append(circle(-4, -8, 1.6, CREAM, stroke=None))
        out.append(circle(3, -9.5, 1.6, CREAM, stroke=None))
        out.append(circle(8, -5.5, 1.4, CREAM, stroke=None))
    elif hat == "cap":
        out.append(path("M -11,-5 A 11 9 0 0 1 11,-5 Z", WHITE, sw=ow))
        out.append(path("M -14,-5 L 13,-5 L 12,-1 L -13,-1 Z", "#3E6FA8", sw=ow))
    elif hat == "straw":
        out.append(path("M -22,-4 Q 0,-10 20,-4 Q 0,0 -22,-4 Z", GOLD, sw=ow))
        out.append(path("M -10,-5 Q -9,-17 0,-17 Q 9,-17 10,-5 Z", GOLD, sw=ow))
        out.append(line([(-10, -7), (10, -7)], RED, 2.5, outline=None))
    return "\n".join(out)


def torso(costume, ow):
    """Torso in local coordinates: hip at (0, 0), neck at (0, -TORSO)."""
    shirt, stripe = costume["shirt"], costume["stripe"]
    out = [path(f"M -9,2 L -11,-{TORSO - 3} Q 0,-{TORSO + 3} 11,-{TORSO - 3} L 9,2 Z", shirt, sw=ow)]
    if stripe:
        for y in (-17, -10):
            out.append(path(f"M {-10.4},{y} L 10.4,{y} L 10.1,{y + 3.5} L -10.1,{y + 3.5} Z", stripe, stroke=None))
    out.append(path("M -9.5,-3 L 9.5,-3 L 9.2,3 L -9.2,3 Z", WOOD_D, sw=ow * 0.8))
    out.append(path("M -3,-3.5 L 3,-3.5 L 3,3.5 L -3,3.5 Z", GOLD, sw=ow * 0.6))
    return "\n".join(out)


def limb(start, angles, lengths, colors, widths, ow):
    """A jointed limb: segments of the given angles and lengths, each in its own colour."""
    out = []
    p = start
    joints = [p]
    for theta, length in zip(angles, lengths):
        p = step(p, theta, length)
        joints.append(p)
    for i in range(len(angles) - 1, -1, -1):
        out.insert(0, line([joints[i], joints[i + 1]], colors[i], widths[i], ow=ow))
    return "\n".join(out), joints[-1], angles[-1]


def figure(pose, costume=PIRATE, ow=2.6, extra_front=""):
    """One figure in design coordinates. pose: hip, lean, head_tilt, arms (back, front), legs (back, front;
    none for a figure seen from the waist up), mouth. extra_front is drawn between the body and the front arm (a bucket, a rope)."""
    hx, hy = pose["hip"]
    lean = pose.get("lean", 0)
    shoulders = [rotate((dx, -TORSO + 4), lean) for dx in (6, -6)]
    shoulders = [(hx + sx, hy + sy) for sx, sy in shoulders]
    hips = [rotate((dx, 0), lean) for dx in (4.5, -4.5)]
    hips = [(hx + sx, hy + sy) for sx, sy in hips]
    neck = rotate((0, -TORSO), lean)
    head_offset = rotate((0, -12.5), lean + pose.get("head_tilt", 0))
    head_centre = (hx + neck[0] + head_offset[0], hy + neck[1] + head_offset[1])
    sleeve = costume["shirt"]

    def arm(i):
        upper, fore = pose["arms"][i]
        body, hand, _ = limb(shoulders[i], [upper, fore], [UPPER_ARM, FOREARM], [sleeve, SKIN], [8, 7], ow)
        return body + "\n" + circle(hand[0], hand[1], 4.6, SKIN, sw=ow * 0.9)

    def leg(i):
        thigh, shin = pose["legs"][i]
        body, foot, shin_angle = limb(hips[i], [thigh, shin], [THIGH, SHIN], [costume["pants"]] * 2, [10, 9], ow)
        toe = step(foot, -90 if pose.get("toes", "left") == "left" else 90, 5)
        return body + "\n" + line([foot, toe], BOOT, 8.5, ow=ow)

    out = [arm(0)]
    if pose["legs"]:
        out.append(leg(0))
        out.append(leg(1))
    out.append(group(torso(costume, ow), f"translate({fmt(hx)},{fmt(hy)}) rotate({fmt(lean)})"))
    out.append(group(head(costume, pose.get("mouth", "smile"), ow),
                     f"translate({fmt(head_centre[0])},{fmt(head_centre[1])}) "
                     f"rotate({fmt(lean + pose.get('head_tilt', 0))}) scale({HEAD_SCALE})"))
    if extra_front:
        out.append(extra_front(pose, shoulders))
    out.append(arm(1))
    return "\n".join(out)


def hand_position(pose, i):
    hx, hy = pose["hip"]
    s = rotate(((6, -6)[i], -TORSO + 4), pose.get("lean", 0))
    upper, fore = pose["arms"][i]
    return step(step((hx + s[0], hy + s[1]), upper, UPPER_ARM), fore, FOREARM)


# The five grid rows of a falling pirate (facing left; the right half of the grid flips them).
PIRATE_POSES = {
    "pirate_pose_top": {"hip": (46, 72), "lean": 0, "arms": [(145, 165), (-145, -165)],
                        "legs": [(12, 4), (-18, 6)], "mouth": "o", "head_tilt": -4},
    "pirate_pose_high": {"hip": (45, 66), "lean": 14, "arms": [(128, 165), (-112, -150)],
                         "legs": [(45, -5), (-25, 30)], "mouth": "o", "head_tilt": 6},
    "pirate_pose_low": {"hip": (45, 64), "lean": -12, "arms": [(105, 140), (-125, -85)],
                        "legs": [(20, 65), (-35, -5)], "mouth": "o", "head_tilt": -6},
    "pirate_pose_bottom": {"hip": (45, 66), "lean": 0, "arms": [(75, 55), (-75, -55)],
                           "legs": [(6, 0), (-6, 0)], "mouth": "grit", "head_tilt": -10},
    "pirate_pose_landing": {"hip": (50, 84), "lean": -20, "arms": [(-40, -80), (-70, -115)],
                            "legs": [(-85, 12), (-100, 2)], "mouth": "smile", "head_tilt": 12},
}
