"""The "Menu" scene's pictures: the harbour map, level and Mystery boxes, the coin frame, round icon
buttons, the buy / not-enough-coins / rate / perk shop panels, perk icons and the button plates.

Every size is the canvas pixels the picture is drawn at on the 1080 x 1920 reference screen. Positions in
comments are picture pixels from the top left.
"""

from intro import ROPE, play_triangle
from sprites import BOAT_HULLS, arrows, boat, buoy, diamond, hourglass
from svgkit import (BOARD, BOARD_L, CREAM, FOAM, GOLD, GOLD_D, GOLD_L, OUT, RED, RED_D, SAND, SAND_D, SEA, SEA_D,
                    SEA_L, WHITE, WOOD, WOOD_D, WOOD_L, circle, ellipse, group, line, path, poly, rect, star)
from backgrounds import cloud, houses, lighthouse
from ui import RIBBONS, coin, plate, question_mark, ribbon, rope_frame, skull

W, H = 1080, 1920
HORIZON = 520
DOCK_TOP = 1700
# Level boxes 1..10 and the Mystery box, centres in screen pixels from the top left: a trail that
# winds up the harbour from level 1 at the bottom left. The background's trail and islets follow it.
LEVEL_BOXES = [(220, 1540), (540, 1540), (860, 1540), (860, 1260), (540, 1260), (220, 1260),
               (220, 980), (540, 980), (860, 980), (860, 720)]
MYSTERY_BOX = (430, 720)
GREEN = RIBBONS["panel_victory"]
GREEN_D = "#1E5A40"
TEAL = RIBBONS["panel_revive"]
TEAL_D = "#144D62"
DARK_FIELD = "#16303F"
MYSTERY_FACE = "#3C2A44"


def box_gaps():
    """A mask that hides what lies under the boxes, so a dimmed (locked) box shows only sea through it."""
    holes = [rect(x - 104, y - 104, 208, 208, "#000000", stroke=None, rx=44) for x, y in LEVEL_BOXES]
    holes.append(rect(MYSTERY_BOX[0] - 234, MYSTERY_BOX[1] - 124, 468, 248, "#000000", stroke=None, rx=48))
    return ('<mask id="box-gaps" maskUnits="userSpaceOnUse" x="0" y="0" width="1080" height="1920">'
            + rect(0, 0, W, H, "#FFFFFF", stroke=None) + "\n".join(holes) + "</mask>")


def trail():
    """The route between the boxes: sand-coloured dashes over a dark edge, round turns at the row ends."""
    (x1, y1), (x3, y3), (x4, y4), (x6, y6), (x7, y7), (x9, y9), (x10, y10) = (LEVEL_BOXES[i] for i in (0, 2, 3, 5, 6, 8, 9))
    d = (f"M {x1},{y1} L {x3},{y3} C {x3 + 150},{y3} {x4 + 150},{y4} {x4},{y4} L {x6},{y6} "
         f"C {x6 - 150},{y6} {x7 - 150},{y7} {x7},{y7} L {x9},{y9} C {x9 + 150},{y9} {x10 + 150},{y10} {x10},{y10} "
         f"L {MYSTERY_BOX[0]},{MYSTERY_BOX[1]}")
    return "\n".join([path(d, "none", stroke=SEA_D, sw=22, extra='stroke-dasharray="34 22"'),
                      path(d, "none", stroke=SAND, sw=12, extra='stroke-dasharray="34 22"')])


def islet(x, y, rx, ry, sand, wet):
    return "\n".join([ellipse(x, y, rx + 14, ry + 8, "none", stroke=FOAM, sw=8),
                      ellipse(x, y, rx, ry, sand, stroke=OUT, sw=4),
                      ellipse(x, y + ry * 0.3, rx * 0.8, ry * 0.55, wet, stroke=None)])


def sea_marks(avoid):
    out = []
    for y in range(600, DOCK_TOP - 40, 70):
        for k, x in enumerate(range(60 + (y // 70 % 3) * 90, W, 260)):
            if any(abs(x - ax) < 170 and abs(y - ay) < 150 for ax, ay in avoid):
                continue
            out.append(path(f"M {x - 22},{y} Q {x - 11},{y - 8} {x},{y} Q {x + 11},{y - 8} {x + 22},{y}", "none",
                            stroke=SEA_L, sw=5))
    return out


def dock():
    """Planks along the bottom where the round buttons stand."""
    out = [rect(-10, DOCK_TOP, W + 20, H - DOCK_TOP + 10, WOOD, stroke=OUT, sw=6)]
    for y in range(DOCK_TOP + 55, H, 55):
        out.append(line([(0, y), (W, y)], WOOD_D, 4, outline=None))
    for x in range(0, W + 1, 270):
        out.append(circle(x + 135, DOCK_TOP + 28, 5, GOLD_D, stroke=OUT, sw=2))
    out.append(rect(-10, DOCK_TOP - 14, W + 20, 22, WOOD_L, stroke=OUT, sw=5))
    for x in (40, 1040):
        out.append(rect(x - 22, DOCK_TOP - 60, 44, 80, WOOD_D, stroke=OUT, sw=5, rx=8))
        out.append(line([(x - 22, DOCK_TOP - 40), (x + 22, DOCK_TOP - 40)], ROPE, 8, ow=2.5))
    return out


def background():
    # the town and the lighthouse are drawn to the match's horizon (y = 1180) and lifted to the menu's
    town = houses(-10, 300, 2, ["#E8C9A0", "#D9A77C", "#F0DDBA"], "#B5533C", "#6B4A3A") + "\n" + lighthouse(1000)
    out = [rect(0, 0, W, HORIZON, "#A8D8DF", stroke=None), rect(0, 380, W, HORIZON - 380, "#C6E6E4", stroke=None),
           circle(880, 190, 70, "#FFE08A", stroke=None), cloud(200, 150, 1.1, "#E9F5F1"), cloud(640, 300, 0.8, "#E9F5F1"),
           group(town, f"translate(0,{HORIZON - 1180})"),
           rect(0, HORIZON, W, DOCK_TOP - HORIZON, SEA, stroke=None),
           rect(0, HORIZON, W, 70, "#5BB2BB", stroke=None),
           line([(0, HORIZON), (W, HORIZON)], SEA_D, 3, outline=None)]
    out.append(islet(70, 900, 60, 26, SAND, SAND_D))
    out.append(islet(1010, 1120, 50, 22, SAND, SAND_D))
    under = sea_marks(LEVEL_BOXES + [MYSTERY_BOX]) + [trail()] + [islet(x, y + 80, 120, 42, SAND, SAND_D) for x, y in LEVEL_BOXES]
    under.append(islet(MYSTERY_BOX[0], MYSTERY_BOX[1] + 110, 250, 44, "#6E5A7E", "#574868"))
    out.append(box_gaps())
    out.append('<g mask="url(#box-gaps)">\n' + "\n".join(under) + "\n</g>")
    out += dock()
    return {"menu_background": (W, H, "\n".join(out))}


def level_box():
    """The bought look of a level box; the number label sits in the navy field (x 40..160, y 40..160)."""
    out = [rect(6, 12, 188, 182, WOOD_D, stroke=OUT, sw=6, rx=40),
           rect(6, 6, 188, 182, WOOD, stroke=OUT, sw=6, rx=40),
           line([(40, 20), (160, 20)], WOOD_L, 5, outline=None),
           rect(30, 30, 140, 134, BOARD, stroke=OUT, sw=5, rx=26),
           rect(38, 38, 124, 118, "none", stroke=GOLD, sw=3, rx=20)]
    for x, y in ((20, 20), (180, 20), (20, 174), (180, 174)):
        out.append(circle(x, y, 6, GOLD, sw=2.5))
    return {"menu_level_box": (200, 200, "\n".join(out))}


def lock():
    """A padlock for a locked box; stands over the box's lower right corner."""
    out = [path("M 22,56 L 22,36 A 26 26 0 0 1 74,36 L 74,56", "none", stroke=OUT, sw=20),
           path("M 22,56 L 22,36 A 26 26 0 0 1 74,36 L 74,56", "none", stroke="#A9B7BE", sw=12),
           rect(8, 50, 80, 60, GOLD, sw=5, rx=12),
           line([(16, 60), (80, 60)], GOLD_L, 4, outline=None),
           circle(48, 74, 9, OUT, stroke=None), poly([(44, 76), (52, 76), (55, 96), (41, 96)], OUT, stroke=None)]
    return {"menu_level_lock": (96, 116, "\n".join(out))}


def check_mark(cx, cy, s, color):
    p = [(cx - 22 * s, cy + 2 * s), (cx - 6 * s, cy + 18 * s), (cx + 24 * s, cy - 16 * s)]
    return line(p, color, 10 * s, ow=3)


def done_marker():
    """The completion marker, over the box's upper right corner: a green seal with a tick."""
    out = [poly(star(48, 48, 46, 38, 12), GOLD, sw=4), circle(48, 48, 32, GREEN, sw=4), check_mark(48, 48, 1.1, CREAM)]
    return {"menu_level_done": (96, 96, "\n".join(out))}


def mystery_box():
    """The Mystery mode's box; its label ("Mystery", or the record) sits in the field x 110..350, y 96..200."""
    out = [rect(6, 14, 448, 220, WOOD_D, stroke=OUT, sw=6, rx=44), rect(6, 6, 448, 220, WOOD, stroke=OUT, sw=6, rx=44),
           rect(28, 28, 404, 176, MYSTERY_FACE, stroke=OUT, sw=5, rx=30),
           rect(36, 36, 388, 160, "none", stroke=GOLD_L, sw=3, rx=24),
           question_mark(76, 118, 1.5, GOLD), question_mark(384, 118, 1.5, GOLD),
           rect(110, 98, 240, 96, "#2A1E33", stroke=OUT, sw=4, rx=20), skull(230, 62, 0.34)]
    for x, y in ((20, 20), (440, 20), (20, 212), (440, 212)):
        out.append(circle(x, y, 7, GOLD, sw=2.5))
    return {"menu_mystery_box": (460, 240, "\n".join(out))}


def coin_frame():
    """The coin balance: a coin at the left end, the number in x 110..350."""
    out = [rect(6, 10, 368, 94, OUT, stroke=None, rx=47), rect(6, 6, 368, 94, DARK_FIELD, stroke=GOLD_D, sw=5, rx=47),
           rect(6, 6, 368, 94, "none", stroke=OUT, sw=3, rx=47), coin(56, 53, 40)]
    return {"menu_coin_frame": (380, 110, "\n".join(out))}


def round_button(face, dark, glyph):
    """A 150 x 150 round button: a raised face with a gold ring and a cream glyph."""
    return "\n".join([circle(75, 80, 66, dark, sw=5), circle(75, 73, 66, face, sw=5),
                      circle(75, 73, 56, "none", stroke=GOLD, sw=3.5),
                      path("M 32,52 A 50 50 0 0 1 118,52 Q 75,38 32,52 Z", WHITE, stroke=None, extra='fill-opacity="0.18"'),
                      glyph])


def glyphs():
    c = (75, 73)
    back_arrow = group(arrows()["arrow_left"][2].replace(GOLD_L, CREAM).replace(GOLD, CREAM),
                       "translate(35,45) scale(0.8,0.7)")
    chest = [rect(38, 70, 74, 44, WOOD, sw=4, rx=4), path("M 38,72 L 38,58 Q 75,32 112,58 L 112,72 Z", WOOD_L, sw=4),
             line([(56, 44), (56, 114)], GOLD, 5, ow=2), line([(94, 44), (94, 114)], GOLD, 5, ow=2),
             rect(67, 64, 16, 20, GOLD, sw=3, rx=3)]
    podium = [rect(58, 62, 34, 52, GOLD, sw=4), rect(26, 80, 34, 34, CREAM, sw=4), rect(90, 90, 34, 24, WOOD_L, sw=4),
              poly(star(75, 44, 14, 6), GOLD_L, sw=3)]
    trophy = [path("M 50,38 L 100,38 Q 100,80 75,86 Q 50,80 50,38 Z", GOLD, sw=4),
              path("M 50,46 Q 32,46 34,60 Q 36,72 54,72", "none", stroke=OUT, sw=9),
              path("M 50,46 Q 32,46 34,60 Q 36,72 54,72", "none", stroke=GOLD, sw=4.5),
              path("M 100,46 Q 118,46 116,60 Q 114,72 96,72", "none", stroke=OUT, sw=9),
              path("M 100,46 Q 118,46 116,60 Q 114,72 96,72", "none", stroke=GOLD, sw=4.5),
              rect(69, 84, 12, 14, GOLD_D, sw=3), rect(56, 96, 38, 14, WOOD, sw=3.5, rx=3),
              line([(62, 46), (62, 64)], GOLD_L, 4, outline=None)]
    power = [path("M 56,50 A 30 30 0 1 0 94,50", "none", stroke=OUT, sw=16),
             path("M 56,50 A 30 30 0 1 0 94,50", "none", stroke=CREAM, sw=9), line([(75, 36), (75, 72)], CREAM, 9, ow=3.5)]
    globe = [circle(75, 73, 34, SEA_L, sw=4), ellipse(75, 73, 15, 34, "none", stroke=OUT, sw=3.5),
             line([(41, 73), (109, 73)], OUT, 3.5, outline=None), path("M 46,56 Q 75,64 104,56", "none", stroke=OUT, sw=3),
             path("M 46,90 Q 75,82 104,90", "none", stroke=OUT, sw=3), circle(75, 73, 34, "none", sw=4)]
    cross = [line([(52, 50), (98, 96)], CREAM, 12, ow=3.5), line([(98, 50), (52, 96)], CREAM, 12, ow=3.5)]
    return {
        "menu_icon_play": (GREEN, GREEN_D, play_triangle(c[0] + 6, c[1], 34)),
        "menu_icon_back": (TEAL, TEAL_D, back_arrow),
        "menu_icon_perks": (TEAL, TEAL_D, "\n".join(chest)),
        "menu_icon_leaderboard": (TEAL, TEAL_D, "\n".join(podium)),
        "menu_icon_achievements": (TEAL, TEAL_D, "\n".join(trophy)),
        "menu_icon_quit": (RED, RED_D, "\n".join(power)),
        "menu_icon_language": (TEAL, TEAL_D, "\n".join(globe)),
        "menu_icon_close": (RED, RED_D, "\n".join(cross)),
    }


def icon_buttons():
    return {name: (150, 150, round_button(face, dark, glyph)) for name, (face, dark, glyph) in glyphs().items()}


def button_plates():
    """Label plates for panel buttons: primary (green: buy, rate now) and secondary (teal: later, no thanks)."""
    return {"menu_button_primary": (360, 120, plate(360, 120, GREEN, GREEN_D, "#4E9A78")),
            "menu_button_secondary": (360, 120, plate(360, 120, TEAL, TEAL_D, "#3E8CA6"))}


def price_plate(x, y, w, h):
    """A dark field with a coin at its left end, where a price label sits."""
    return [rect(x, y, w, h, DARK_FIELD, stroke=GOLD_D, sw=4, rx=h / 2), coin(x + h / 2 + 4, y + h / 2, h * 0.36)]


def panels():
    out = {}
    # Buy panel, 840 x 700: title on the ribbon at y 130, the price in x 330..600 at y 330, the buy
    # button (primary plate) centred at (420, 560); the close button over the top right corner.
    buy = rope_frame(840, 700, 8, 48) + ribbon(420, 130, 600, GREEN)
    buy += price_plate(220, 270, 400, 120)
    out["menu_buy_panel"] = (840, 700, "\n".join(buy))
    # Not enough coins, 800 x 300: an empty purse of coins at the left, the message in x 250..760.
    broke = rope_frame(800, 300, 8, 40)
    broke += [coin(140, 150, 74), line([(86, 96), (194, 204)], RED, 16, ow=4)]
    out["menu_nocoins_panel"] = (800, 300, "\n".join(broke))
    # Rate prompt, 840 x 860: title at y 130, five stars at y 300, the message at y 420..480, "Rate now"
    # (primary) centred at (420, 590), "Later" and "No thanks" (secondary) at (230, 740) and (610, 740).
    rate = rope_frame(840, 860, 8, 48) + ribbon(420, 130, 600, TEAL)
    rate += [poly(star(220 + 100 * k, 300, 44, 19), GOLD, sw=4.5) for k in range(5)]
    out["menu_rate_panel"] = (840, 860, "\n".join(rate))
    # Perk shop, 1000 x 1620: title at y 130; five rows (menu_perk_row) centred at x 500 and y 310, 550,
    # 790, 1030, 1270; the coin balance (menu_coin_frame) at (500, 1500); the close button top right.
    shop = rope_frame(1000, 1620, 8, 48) + ribbon(500, 130, 640, RIBBONS["panel_gameover"])
    out["menu_perk_panel"] = (1000, 1620, "\n".join(shop))
    return out


def perk_row():
    """One perk entry, 900 x 220: icon well centred at (115, 108); "LV n" in x 222..578 at y 62; value at
    (296, 151), arrow (menu_perk_arrow) at (400, 151) and next value at (506, 151) in the dark slot
    x 222..578, y 120..182; the upgrade button (primary plate drawn 280 x 93) centred at (740, 115)."""
    out = [rect(4, 8, 892, 208, DARK_FIELD, stroke=None, rx=36),
           rect(4, 4, 892, 206, BOARD_L, stroke=OUT, sw=5, rx=36),
           rect(14, 14, 872, 186, "none", stroke=GOLD_D, sw=3, rx=28),
           circle(115, 108, 80, DARK_FIELD, stroke=GOLD_D, sw=5), circle(115, 108, 80, "none", stroke=OUT, sw=2),
           rect(222, 120, 356, 62, DARK_FIELD, stroke=OUT, sw=3, rx=31)]
    return {"menu_perk_row": (900, 220, "\n".join(out))}


def perk_arrow():
    return {"menu_perk_arrow": (64, 48, group(arrows()["arrow_right"][2], "scale(0.64,0.6)"))}


def max_badge():
    """Stands in the upgrade button's place once a perk is at its maximum; the "MAX" label sits on it."""
    out = [poly([(4, 20), (40, 20), (40, 80), (4, 80), (20, 50)], RED_D, sw=4),
           poly([(216, 20), (180, 20), (180, 80), (216, 80), (200, 50)], RED_D, sw=4),
           rect(24, 8, 172, 74, RED, stroke=OUT, sw=5, rx=14), rect(32, 16, 156, 58, "none", stroke=GOLD, sw=3, rx=10),
           poly(star(24, 45, 16, 7), GOLD, sw=3), poly(star(196, 45, 16, 7), GOLD, sw=3)]
    return {"menu_max_badge": (220, 90, "\n".join(out))}


def multiplier():
    coins = [ellipse(52, 94 - 14 * k, 36, 13, GOLD, sw=3.5) for k in range(3)]
    coins += [ellipse(52, 66, 22, 7, "none", stroke=GOLD_D, sw=2.5)]
    arrow = poly([(98, 22), (124, 52), (108, 52), (108, 100), (88, 100), (88, 52), (72, 52)], "#4CC27A", sw=4)
    side = [path(f"M 16,{94 - 14 * k} L 16,{100 - 14 * k} Q 52,{120 - 14 * k} 88,{100 - 14 * k} L 88,{94 - 14 * k}",
                 GOLD_D, sw=3.5) for k in range(3)]
    stack = []
    for k in range(3):
        stack += [side[k], coins[k]]
    return "\n".join(stack + [coins[3], arrow])


def perk_icons():
    """The five perks in the 130 x 130 icon well of a row."""
    gold_boat = boat(*BOAT_HULLS["boat_gold"], flag=RED)
    return {
        "menu_perk_life": (130, 130, buoy(65, 65, 56, 5)),
        "menu_perk_clessidra": (130, 130, group(hourglass(), "translate(1,1) scale(1.6)")),
        "menu_perk_multiplier": (130, 130, multiplier()),
        "menu_perk_diamond": (130, 130, group(diamond(), "translate(1,3) scale(1.6)")),
        "menu_perk_boat": (130, 130, "\n".join([
            path("M 8,92 Q 36,78 65,92 Q 94,78 122,92 L 122,112 Q 65,124 8,112 Z", SEA_L, sw=3.5),
            line([(65, 64), (65, 14)], WOOD_D, 5, ow=2), poly([(69, 16), (104, 52), (69, 56)], CREAM, sw=3.5),
            group(gold_boat, "translate(0,34) scale(0.867)"), poly(star(28, 30, 18, 8), GOLD_L, sw=3)])),
    }


def all_menu():
    pictures = {}
    for part in (background(), level_box(), lock(), done_marker(), mystery_box(), coin_frame(), icon_buttons(),
                 button_plates(), panels(), perk_row(), perk_arrow(), max_badge(), perk_icons()):
        pictures.update(part)
    return pictures
