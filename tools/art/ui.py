"""Screen-space pictures: HUD icons, panels, the button, the control panel and the intro cards."""

import math

from sprites import buoy
from svgkit import (BOARD, BOARD_L, CREAM, GOLD, GOLD_D, GOLD_L, OUT, RED_D, WOOD, WOOD_D, WOOD_L, circle, fmt, line, path, poly, rect, star)

# Fill colours that white text sits on; listed in assets/art/README.md.
BUTTON_FILL = "#C2452F"
PRIMARY_FILL = "#2E7D5B"
RIBBONS = {"panel_victory": "#2E7D5B", "panel_gameover": "#A8362C", "panel_revive": "#1F6F8B"}


def hud_icons():
    back = [circle(75, 75, 70, BOARD, stroke=GOLD_D, sw=5),
            circle(75, 75, 62, "#16303F", stroke=OUT, sw=2.5),
            circle(75, 75, 48, BOARD_L, stroke=OUT, sw=2.5)]
    for k in range(12):
        a = math.radians(30 * k)
        back.append(line([(75 + 65 * math.cos(a), 75 + 65 * math.sin(a)), (75 + 69 * math.cos(a), 75 + 69 * math.sin(a))],
                         GOLD_L, 2.5, outline=None))
    # the fill ring lies over the dark track of the back (radius 48 to 62)
    fill = [path("M 75,14 A 61 61 0 1 1 74.99,14 Z M 75,27 A 48 48 0 1 0 75.01,27 Z", GOLD, stroke=OUT, sw=2.5,
                 extra='fill-rule="evenodd"'),
            path("M 75,19 A 56 56 0 1 1 74.99,19", "none", stroke=GOLD_L, sw=3)]
    return {
        "hud_life": (80, 80, buoy(40, 40, 35, 4)),
        # where a lost life was: the buoy's outline on a faint dark disc
        "hud_life_slot": (80, 80, "\n".join([circle(40, 40, 35, OUT, stroke=None, extra='fill-opacity="0.35"'),
                                               circle(40, 40, 35, "none", stroke=CREAM, sw=4, extra='opacity="0.7"'),
                                               circle(40, 40, 19, "none", stroke=CREAM, sw=3, extra='opacity="0.7"')])),
        "hud_clock_back": (150, 150, "\n".join(back)),
        "hud_clock_fill": (150, 150, "\n".join(fill)),
        # beside the coin balance, and beside the best count of the endless mode
        "hud_coin": (72, 72, coin(36, 36, 31)),
        "hud_best": (72, 72, poly(star(36, 38, 32, 14), GOLD, sw=4)),
    }


def rope_frame(w, h, inset, radius):
    """Wooden frame with a gold inner line and rivets in the corners."""
    out = [rect(inset, inset, w - 2 * inset, h - 2 * inset, WOOD, stroke=OUT, sw=6, rx=radius),
           rect(inset + 22, inset + 22, w - 2 * inset - 44, h - 2 * inset - 44, BOARD, stroke=OUT, sw=5, rx=radius - 14)]
    # planks of the board, faint
    for y in range(inset + 120, h - inset - 40, 130):
        out.append(line([(inset + 30, y), (w - inset - 30, y)], BOARD_L, 4, outline=None))
    out.append(rect(inset + 30, inset + 30, w - 2 * inset - 60, h - 2 * inset - 60, "none", stroke=GOLD, sw=3,
                    rx=radius - 20))
    for x, y in ((inset + 11, inset + 11), (w - inset - 11, inset + 11), (inset + 11, h - inset - 11),
                 (w - inset - 11, h - inset - 11)):
        out.append(circle(x, y, 7, GOLD, stroke=OUT, sw=2.5))
    for x in (w * 0.3, w * 0.7):
        for y in (inset + 11, h - inset - 11):
            out.append(circle(x, y, 5, WOOD_L, stroke=OUT, sw=2))
    return out


def ribbon(cx, cy, width, color):
    dark = {"#2E7D5B": "#1E5A40", "#A8362C": "#7A2219", "#1F6F8B": "#144D62"}[color]
    half = width / 2
    out = [poly([(cx - half - 36, cy - 40), (cx - half + 10, cy - 40), (cx - half + 10, cy + 60), (cx - half - 36, cy + 60),
                 (cx - half - 16, cy + 10)], dark, sw=5),
           poly([(cx + half + 36, cy - 40), (cx + half - 10, cy - 40), (cx + half - 10, cy + 60), (cx + half + 36, cy + 60),
                 (cx + half + 16, cy + 10)], dark, sw=5),
           rect(cx - half, cy - 70, width, 130, color, stroke=OUT, sw=6, rx=10),
           line([(cx - half + 14, cy - 56), (cx + half - 14, cy - 56)], GOLD_L, 3, outline=None),
           line([(cx - half + 14, cy + 46), (cx + half - 14, cy + 46)], GOLD_L, 3, outline=None)]
    return out


def coin(cx, cy, r):
    return "\n".join([circle(cx, cy, r, GOLD, sw=4), circle(cx, cy, r * 0.68, "none", stroke=GOLD_D, sw=3),
                      poly(star(cx, cy, r * 0.45, r * 0.2), GOLD_L, stroke=None)])


def skull(cx, cy, s):
    bones = [line([(cx - 50 * s, cy - 34 * s), (cx + 50 * s, cy + 40 * s)], CREAM, 14 * s, ow=3),
             line([(cx + 50 * s, cy - 34 * s), (cx - 50 * s, cy + 40 * s)], CREAM, 14 * s, ow=3)]
    for x, y in ((-50, -34), (50, 40), (50, -34), (-50, 40)):
        bones.append(circle(cx + x * s, cy + y * s, 9 * s, CREAM, sw=3))
    face = [path(f"M {fmt(cx - 34 * s)},{fmt(cy)} C {fmt(cx - 34 * s)},{fmt(cy - 50 * s)} {fmt(cx + 34 * s)},{fmt(cy - 50 * s)} "
                 f"{fmt(cx + 34 * s)},{fmt(cy)} L {fmt(cx + 22 * s)},{fmt(cy + 16 * s)} L {fmt(cx + 20 * s)},{fmt(cy + 30 * s)} "
                 f"L {fmt(cx - 20 * s)},{fmt(cy + 30 * s)} L {fmt(cx - 22 * s)},{fmt(cy + 16 * s)} Z", CREAM, sw=4),
            circle(cx - 14 * s, cy - 6 * s, 9 * s, OUT, stroke=None), circle(cx + 14 * s, cy - 6 * s, 9 * s, OUT, stroke=None),
            poly([(cx, cy + 4 * s), (cx - 5 * s, cy + 13 * s), (cx + 5 * s, cy + 13 * s)], OUT, stroke=None)]
    for x in (-10, 0, 10):
        face.append(line([(cx + x * s, cy + 21 * s), (cx + x * s, cy + 29 * s)], OUT, 2.5, outline=None))
    return "\n".join(bones + face)


def stat_plate(cy, width=780):
    """A dark strip a stat row sits on: its caption at the left, its number at the right."""
    return rect(450 - width / 2, cy - 42, width, 84, "#16303F", stroke=GOLD_D, sw=3, rx=20)


def panels():
    out = {}
    # Victory, 900 x 1100: title at 170 from the top, the rescued and coin rows at 320 / 410, the reward
    # at 517, Next at 680, Replay and Menu side by side at 830, the share place at 960.
    v = rope_frame(900, 1100, 8, 48) + ribbon(450, 170, 800, RIBBONS["panel_victory"])
    v += [stat_plate(320), stat_plate(410)]
    v.append(rect(220, 458, 460, 118, "#16303F", stroke=GOLD_D, sw=4, rx=24))
    v += [coin(170, 517, 44), coin(730, 517, 44)]
    v += [poly(star(x, y, 26, 11), GOLD, sw=3.5) for x, y in ((100, 1030), (800, 1030))]
    out["panel_victory"] = (900, 1100, "\n".join(v))
    # Game over, 900 x 1100: title at 170, skull at 290, two stat rows at 400 / 490, the best's badge at
    # 570, Try again at 680, Menu at 830, the share place at 960.
    g = rope_frame(900, 1100, 8, 48) + ribbon(450, 170, 800, RIBBONS["panel_gameover"])
    g.append(skull(450, 290, 0.62))
    g += [stat_plate(400), stat_plate(490)]
    out["panel_gameover"] = (900, 1100, "\n".join(g))
    # Revive, 900 x 900: title at 150, the timer on a solid disc inside a life buoy at 360, the video
    # button at 590, "No thanks" at 750.
    r = rope_frame(900, 900, 8, 48) + ribbon(450, 150, 800, RIBBONS["panel_revive"])
    r.append(buoy(450, 360, 128, 5))
    r.append(circle(450, 360, 96, "#16303F", stroke=OUT, sw=5))
    r.append(circle(450, 360, 86, "none", stroke=GOLD, sw=3))
    out["panel_revive"] = (900, 900, "\n".join(r))
    return out


def plate(w, h, face, dark, shine):
    """A raised button plate: a dark lip under the face, a gold inner line and a shine along the top."""
    rx = min(34, (h - 24) / 3.4)
    return "\n".join([rect(6, 12, w - 12, h - 18, dark, stroke=OUT, sw=5, rx=rx),
                      rect(6, 6, w - 12, h - 24, face, stroke=OUT, sw=5, rx=rx),
                      rect(16, 14, w - 32, h - 40, "none", stroke=GOLD, sw=3, rx=rx - 8),
                      path(f"M 40,26 L {fmt(w - 40)},26 Q {fmt(w - 28)},26 {fmt(w - 28)},36 L 28,36 Q 28,26 40,26 Z",
                           shine, stroke=None)])


def button():
    # The panel button; the primary one is bigger and green, the secondary one smaller and in wood.
    return {"button_panel": (420, 140, plate(420, 140, BUTTON_FILL, RED_D, "#D86A52")),
            "button_primary": (500, 160, plate(500, 160, PRIMARY_FILL, "#1E5A40", "#4FA37C")),
            "button_secondary": (380, 116, plate(380, 116, WOOD, WOOD_D, WOOD_L))}


def control_panel():
    """The joypad strip: open over the sea so the shark and the hint arrows show through; a small plaque
    holds the level number. The rings round the hint arrows are their own picture (arrow_ring)."""
    body = []
    body.append(rect(400, 110, 280, 100, "#16303F", stroke=GOLD, sw=4, rx=24, extra='fill-opacity="0.6"'))
    body.append(rect(0, 270, 1080, 50, WOOD, stroke=OUT, sw=5))
    body.append(line([(0, 283), (1080, 283)], WOOD_L, 3, outline=None))
    for x in range(60, 1080, 120):
        body.append(circle(x, 300, 5, GOLD, stroke=OUT, sw=2))
    return {"control_panel": (1080, 320, "\n".join(body))}


def arrow_ring():
    """The ring round a hint arrow, a world sprite that fades with its arrow (the joypad's rings, at
    100 pixels to the world unit)."""
    return {"arrow_ring": (120, 120, "\n".join([
        circle(60, 60, 52, "none", stroke=OUT, sw=6.25, extra='opacity="0.55"'),
        circle(60, 60, 52, "none", stroke=CREAM, sw=2.6, extra='opacity="0.8"')]))}


def question_mark(cx, cy, s, color):
    d = (f"M {fmt(cx - 14 * s)},{fmt(cy - 14 * s)} C {fmt(cx - 14 * s)},{fmt(cy - 36 * s)} {fmt(cx + 16 * s)},{fmt(cy - 36 * s)} "
         f"{fmt(cx + 15 * s)},{fmt(cy - 16 * s)} C {fmt(cx + 14 * s)},{fmt(cy - 4 * s)} {fmt(cx)},{fmt(cy - 6 * s)} {fmt(cx)},{fmt(cy + 7 * s)}")
    return "\n".join([path(d, "none", stroke=OUT, sw=9 * s + 6), path(d, "none", stroke=color, sw=9 * s),
                      circle(cx, cy + 22 * s, 6 * s, color, sw=3)])


def intro_cards():
    def card(fill, accent):
        out = [rect(10, 10, 680, 380, WOOD, stroke=OUT, sw=6, rx=40),
               rect(30, 30, 640, 340, fill, stroke=OUT, sw=5, rx=26),
               rect(40, 40, 620, 320, "none", stroke=accent, sw=3, rx=20)]
        for x, y in ((20, 20), (680, 20), (20, 380), (680, 380)):
            out.append(circle(x, y, 8, GOLD, stroke=OUT, sw=2.5))
        return out

    level = card(BOARD, GOLD)
    # a ship's wheel emblem over the number
    wheel = [circle(350, 68, 26, "none", stroke=GOLD, sw=7)]
    for k in range(8):
        a = math.radians(45 * k)
        wheel.append(line([(350 + 10 * math.cos(a), 68 + 10 * math.sin(a)), (350 + 38 * math.cos(a), 68 + 38 * math.sin(a))],
                          GOLD, 6, ow=2))
    wheel.append(circle(350, 68, 9, GOLD_D, stroke=OUT, sw=2.5))
    level += wheel + [line([(100, 68), (300, 68)], GOLD, 4, ow=2), line([(400, 68), (600, 68)], GOLD, 4, ow=2)]
    mystery = card("#3C2A44", GOLD_L)
    # the marks stay in the band above the title, clear of its widest word
    mystery += [question_mark(95, 105, 1.4, GOLD), question_mark(605, 105, 1.4, GOLD),
                question_mark(200, 95, 0.9, GOLD_L), question_mark(500, 95, 0.9, GOLD_L)]
    mystery.append(skull(350, 75, 0.45))
    return {"intro_level": (700, 400, "\n".join(level)), "intro_mystery": (700, 400, "\n".join(mystery))}


def all_ui():
    pictures = {}
    for part in (hud_icons(), panels(), button(), control_panel(), arrow_ring(), intro_cards()):
        pictures.update(part)
    return pictures

