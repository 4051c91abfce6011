"""The tutorial's speech panels: the guide's face in a porthole, speech balloons and the diamond's reward board."""

import math

from figures import PIRATE, head
from sprites import diamond
from svgkit import (BOARD, CREAM, GOLD, GOLD_D, GOLD_L, OUT, SEA, SEA_L, WOOD, circle, group, mirrored, path, rect)
from ui import coin

FACE = 240
BALLOON_W = 780
BALLOON_H = 290
TAIL = 70  # how far the tail reaches past the balloon's side, towards the face
SCORE_W = 560
SCORE_H = 180


def face():
    """The guide, a bearded pirate captain, looking left out of a brass porthole."""
    c = FACE / 2
    captain = dict(PIRATE, hat="bandana")
    inside = "\n".join([
        circle(c, c, c - 24, SEA, stroke=None),
        path(f"M 0,{c + 40} Q {c},{c + 70} {FACE},{c + 40} L {FACE},{FACE} L 0,{FACE} Z", SEA_L, stroke=None,
             extra='opacity="0.5"'),
        group(head(captain, "smile", 2.4), f"translate({c + 4},{c + 6}) scale(5.4)")])
    out = [f'<defs><clipPath id="porthole"><circle cx="{c}" cy="{c}" r="{c - 24}"/></clipPath></defs>',
           circle(c, c, c - 6, GOLD, stroke=OUT, sw=6),
           f'<g clip-path="url(#porthole)">\n{inside}\n</g>']
    # the porthole's rim again over the head's edges, and its bolts
    out.append(path(f"M {c},{6} A {c - 6} {c - 6} 0 1 1 {c - 0.01},{6} Z M {c},{24} A {c - 24} {c - 24} 0 1 0 {c + 0.01},{24} Z",
                    GOLD, stroke=OUT, sw=4, extra='fill-rule="evenodd"'))
    for k in range(8):
        a = math.radians(45 * k + 22.5)
        out.append(circle(c + (c - 15) * math.cos(a), c + (c - 15) * math.sin(a), 4.5, GOLD_L, stroke=OUT, sw=2))
    return "\n".join(out)


def balloon():
    """A cream speech balloon with its tail on the right, where the face sits."""
    w = BALLOON_W - TAIL
    h = BALLOON_H
    body = (f"M 24,6 L {w - 24},6 Q {w - 6},6 {w - 6},24 L {w - 6},{h * 0.42} "
            f"L {BALLOON_W - 6},{h * 0.58} L {w - 6},{h * 0.66} L {w - 6},{h - 24} Q {w - 6},{h - 6} {w - 24},{h - 6} "
            f"L 24,{h - 6} Q 6,{h - 6} 6,{h - 24} L 6,24 Q 6,6 24,6 Z")
    return "\n".join([path(body, CREAM, stroke=OUT, sw=6),
                      rect(22, 22, w - 44, h - 44, "none", stroke=GOLD, sw=3, rx=14)])


def score_board():
    out = [rect(6, 6, SCORE_W - 12, SCORE_H - 12, WOOD, stroke=OUT, sw=6, rx=40),
           rect(22, 22, SCORE_W - 44, SCORE_H - 44, BOARD, stroke=GOLD_D, sw=4, rx=28),
           group(diamond(), f"translate(44,{SCORE_H / 2 - 52}) scale(1.3)"),
           coin(SCORE_W - 80, SCORE_H / 2, 42)]
    return "\n".join(out)


def all_tutorial():
    return {
        "tutorial_face": (FACE, FACE, face()),
        "tutorial_balloon_right": (BALLOON_W, BALLOON_H, balloon()),
        "tutorial_balloon_left": (BALLOON_W, BALLOON_H, mirrored(balloon(), BALLOON_W)),
        "tutorial_score": (SCORE_W, SCORE_H, score_board()),
    }
