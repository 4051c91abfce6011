"""The nine match backgrounds (1080 x 1920) and their sepia twins.

Every scene shares one composition: the ship's dark hull band at the top (the HUD sits on it and the
bucket man stands on its rail), a flat sky, the horizon at y = 1180, the sea below and a sandy shore in
each bottom corner where the pullers stand. Scenery stays at the sides and low on the horizon, so the
columns of falling pirates and the boat line read over flat colour.
"""

from svgkit import (FOAM, GOLD, GOLD_D, HULL_BAND, OUT, SAND, SAND_D, WOOD, WOOD_D, WOOD_L, circle, ellipse, fmt,
                    line, mirrored, path, poly, rect, sepia, star)

W, H = 1080, 1920
BAND_BOTTOM = 262
HORIZON = 1180
FAR_SEA_END = 1330

# The sky of every scene is flat in this rectangle (x0, y0, x1, y1); the smoke test samples it.
SKY_SAMPLE = (400, 330, 680, 900)


def top_band():
    out = [rect(-10, -10, W + 20, 250, HULL_BAND, stroke=OUT, sw=6)]
    for y in (82, 164):
        out.append(line([(0, y), (W, y)], "#432A1C", 5, outline=None))
    for x in (270, 810):
        out.append(line([(x, 82), (x, 164)], "#432A1C", 5, outline=None))
    # portholes, in the gaps the HUD leaves on the band
    for x in (340, 740):
        out.append(circle(x, 176, 28, GOLD_D, stroke=OUT, sw=4))
        out.append(circle(x, 176, 19, "#2A3A44", stroke=OUT, sw=3))
        out.append(path(f"M {x - 10},{176 - 4} A 11 11 0 0 1 {x + 4},{176 - 11}", "none", stroke="#6F8C99", sw=4))
    out.append(rect(-10, 222, W + 20, 14, GOLD_D, stroke=OUT, sw=4))
    out.append(rect(-10, 236, W + 20, 26, WOOD, stroke=OUT, sw=5))
    out.append(line([(0, 243), (W, 243)], WOOD_L, 4, outline=None))
    for x in range(45, W, 90):
        out.append(circle(x, 229, 4, GOLD, stroke=OUT, sw=1.5))
    return "\n".join(out)


# The left beach's edge; the right beach mirrors it. The sand keeps to the bottom corners, under the
# pullers, so a boat over the first column floats clear of it (MatchLayout::BEACH_EDGE follows this line).
SHORE_EDGE = ("M 0,1440 C 50,1446 88,1478 108,1536 C 132,1608 160,1720 178,1800 "
              "C 188,1846 196,1886 204,1920")
SHORE_EDGE_BACK = ("L 204,1920 C 196,1886 188,1846 178,1800 C 160,1720 132,1608 108,1536 "
                   "C 88,1478 50,1446 0,1440 Z")


def shore(sand, wet, foam=FOAM):
    edge = SHORE_EDGE
    inner = "M 0,1466 C 42,1472 74,1500 92,1552 C 114,1620 140,1726 158,1800 C 168,1846 174,1886 180,1920"
    body = [path(edge, "none", stroke=foam, sw=20),
            path(edge + " L 0,1920 Z", sand, stroke=OUT, sw=4),
            path(inner + " " + SHORE_EDGE_BACK, wet, stroke=None),
            path(edge, "none", stroke=OUT, sw=4)]
    for x, y, rx in ((30, 1560, 10), (70, 1640, 9), (28, 1720, 10), (110, 1780, 11), (60, 1850, 9)):
        body.append(ellipse(x, y, rx, rx * 0.45, wet, stroke=None))
    body += [ellipse(120, 1885, 30, 18, "#8C7B6A", stroke=OUT, sw=3), ellipse(84, 1900, 20, 13, "#A39080", stroke=OUT, sw=3)]
    shape = "\n".join(body)
    return shape + "\n" + mirrored(shape, W)


def waves(color, rows, avoid=(200, 880, 1370, 1540)):
    out = []
    for y, xs in rows:
        for x in xs:
            if avoid[0] < x < avoid[1] and avoid[2] < y < avoid[3]:
                continue
            out.append(path(f"M {x - 26},{y} Q {x - 13},{y - 9} {x},{y} Q {x + 13},{y - 9} {x + 26},{y}", "none",
                            stroke=color, sw=5))
    return "\n".join(out)


def cloud(x, y, s, color):
    parts = [circle(x + dx * s, y + dy * s, r * s, color, stroke=None)
             for dx, dy, r in ((-50, 6, 30), (-15, -14, 40), (28, -4, 34), (60, 10, 24))]
    parts.append(rect(x - 60 * s, y + 6 * s, 130 * s, 30 * s, color, stroke=None, rx=15 * s))
    return "\n".join(parts)


def palm(x, y, s, trunk, leaves):
    out = [path(f"M {x},{y} Q {x + 14 * s},{y - 70 * s} {x + 4 * s},{y - 140 * s}", "none", stroke=trunk, sw=14 * s)]
    tip = (x + 4 * s, y - 140 * s)
    for dx, dy in ((-70, 10), (-55, -30), (60, -25), (75, 15), (10, -55)):
        out.append(path(f"M {fmt(tip[0])},{fmt(tip[1])} Q {fmt(tip[0] + dx * 0.5 * s)},{fmt(tip[1] + (dy - 40) * 0.5 * s)} "
                        f"{fmt(tip[0] + dx * s)},{fmt(tip[1] + dy * s)} Q {fmt(tip[0] + dx * 0.45 * s)},{fmt(tip[1] + (dy - 5) * 0.5 * s)} "
                        f"{fmt(tip[0])},{fmt(tip[1])} Z", leaves, stroke=None))
    return "\n".join(out)


def houses(x0, x1, seed, walls, roof, window):
    out = []
    x = x0
    k = seed
    while x < x1:
        k = (k * 7 + 3) % 11
        w = 56 + k * 4
        h = 60 + (k * 13) % 70
        top = HORIZON - h
        out.append(rect(x, top, w, h, walls[k % len(walls)], stroke=None))
        out.append(poly([(x - 6, top), (x + w / 2, top - 34), (x + w + 6, top)], roof, stroke=None))
        out.append(rect(x + w / 2 - 8, top + 16, 16, 18, window, stroke=None))
        x += w + 6
    return "\n".join(out)


def lighthouse(x):
    out = [poly([(x - 28, HORIZON), (x - 18, 900), (x + 18, 900), (x + 28, HORIZON)], "#F4EDE0", stroke=None)]
    for y0, y1 in ((960, 1020), (1080, 1140)):
        f0 = (y0 - 900) / (HORIZON - 900)
        f1 = (y1 - 900) / (HORIZON - 900)
        out.append(poly([(x - 18 - 10 * f0, y0), (x + 18 + 10 * f0, y0), (x + 18 + 10 * f1, y1), (x - 18 - 10 * f1, y1)],
                        "#C8473A", stroke=None))
    out += [rect(x - 22, 868, 44, 32, GOLD, stroke=None), poly([(x - 28, 868), (x, 838), (x + 28, 868)], "#C8473A", stroke=None)]
    return "\n".join(out)


def harbour():
    return {
        "sky": "#A8D8DF", "sky_low": "#C6E6E4", "far_sea": "#5BB2BB", "sea": "#2E8C9A", "wave": "#56B3BE",
        "sand": SAND, "wet": SAND_D,
        "back": [cloud(170, 420, 1.2, "#E9F5F1"), cloud(900, 600, 1.0, "#E9F5F1"), cloud(150, 800, 0.8, "#E9F5F1"),
                 houses(-10, 330, 2, ["#E8C9A0", "#D9A77C", "#F0DDBA"], "#B5533C", "#6B4A3A"),
                 houses(760, 1090, 5, ["#E8C9A0", "#D9A77C", "#F0DDBA"], "#B5533C", "#6B4A3A"),
                 lighthouse(1000)],
    }


def cove():
    cliff = "#D9A066"
    strata = "#C48A52"
    left = [path("M 0,540 L 110,580 L 170,760 L 200,980 L 260,1180 L 0,1180 Z", cliff, stroke=None),
            path("M 0,700 L 150,720 L 154,744 L 0,728 Z", strata, stroke=None),
            path("M 0,900 L 190,920 L 196,948 L 0,930 Z", strata, stroke=None),
            path("M 0,1080 L 232,1090 L 240,1116 L 0,1110 Z", strata, stroke=None),
            palm(70, 566, 1.0, "#8B5A36", "#5E8C3A")]
    right = [path("M 1080,640 L 960,690 L 910,880 L 880,1060 L 850,1180 L 1080,1180 Z", cliff, stroke=None),
             path("M 1080,800 L 930,814 L 926,840 L 1080,830 Z", strata, stroke=None),
             path("M 1080,1000 L 892,1010 L 888,1036 L 1080,1030 Z", strata, stroke=None)]
    return {
        "sky": "#F6D7A6", "sky_low": "#F9E5C2", "far_sea": "#66C2C0", "sea": "#2B95A0", "wave": "#5CB9BF",
        "sand": SAND, "wet": SAND_D,
        "back": [circle(250, 400, 60, "#FFF0C8", stroke=None), cloud(880, 430, 0.9, "#FBEBD0")] + left + right,
    }


def reef():
    rays = [line([(920, 420), (920 + 110 * dx, 420 + 110 * dy)], "#FFE9A8", 10, outline=None)
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]
    islet = [path("M 30,1180 Q 170,1120 320,1180 Z", "#E6CB8E", stroke=None), palm(170, 1150, 0.8, "#8B5A36", "#3F8F4A"),
             path("M 820,1180 Q 930,1150 1040,1180 Z", "#E6CB8E", stroke=None)]
    coral = [circle(x, y, r, "#E58A7A", stroke=None) for x, y, r in ((205, 1690, 26), (232, 1720, 20), (860, 1730, 24))]
    return {
        "sky": "#8ED3E8", "sky_low": "#BDE7EE", "far_sea": "#7FD4D0", "sea": "#27A4AF", "wave": "#62C7C9",
        "sand": "#F1D89E", "wet": "#D8B878",
        "back": rays + [circle(920, 420, 70, "#FFE08A", stroke=None), cloud(180, 560, 1.0, "#EEF8F6")] + islet,
        "front": coral,
    }


def storm():
    dark = "#4D5E6B"
    clouds = [cloud(120, 320, 1.6, dark), cloud(960, 330, 1.5, dark), cloud(300, 300, 1.1, "#58697A"),
              cloud(780, 310, 1.2, "#58697A"), rect(0, 262, W, 40, dark, stroke=None)]
    bolt = poly([(150, 420), (100, 600), (140, 600), (90, 800), (190, 560), (146, 560), (190, 420)], "#FFE9A8", stroke=None)
    rain = [line([(x, y), (x - 30, y + 90)], "#9FB0BB", 4, outline=None)
            for x, y in ((60, 700), (200, 760), (120, 900), (260, 980), (40, 1040), (860, 700), (1000, 760),
                         (920, 900), (1060, 960), (820, 1020), (980, 1100))]
    return {
        "sky": "#6F8594", "sky_low": "#8798A4", "far_sea": "#4F7E8A", "sea": "#2F6272", "wave": "#D5E3E4",
        "sand": "#C9B08A", "wet": "#A88F6C",
        "back": clouds + [bolt] + rain,
    }


def night():
    stars = [poly(star(x, y, r, r * 0.4, 4), "#FFE9A8", stroke=None)
             for x, y, r in ((80, 340, 9), (210, 420, 6), (300, 330, 8), (120, 560, 7), (260, 650, 9), (60, 760, 6),
                             (330, 880, 7), (760, 330, 7), (980, 320, 9), (740, 620, 6), (1020, 640, 8),
                             (820, 800, 9), (980, 900, 6), (180, 980, 7))]
    moon = [circle(860, 460, 72, "#FFF1C9", stroke=None), circle(835, 440, 14, "#EFDDAE", stroke=None),
            circle(885, 490, 10, "#EFDDAE", stroke=None), circle(890, 430, 7, "#EFDDAE", stroke=None)]
    glow = [rect(820 + dx, y, w, 8, "#E8D9A8", stroke=None, rx=4)
            for dx, y, w in ((0, 1200, 80), (10, 1240, 60), (-10, 1280, 100))]
    lamp = [line([(120, 1480), (120, 1330)], WOOD_D, 8, ow=3), circle(120, 1320, 24, "#FFE08A", stroke=None,
                                                                           extra='opacity="0.35"'),
            rect(108, 1304, 24, 28, "#FFD46A", stroke=OUT, sw=3, rx=4)]
    return {
        "sky": "#243B5E", "sky_low": "#2F4C72", "far_sea": "#2D6278", "sea": "#1E4C60", "wave": "#3E7D90",
        "sand": "#A89A80", "wet": "#8A7D66",
        "back": stars + moon + [path("M 0,1180 L 0,1120 Q 120,1090 250,1140 L 300,1180 Z", "#1B2E48", stroke=None),
                                path("M 1080,1180 L 1080,1130 Q 980,1110 880,1180 Z", "#1B2E48", stroke=None)] + glow,
        "front": lamp,
    }


def sunset():
    ship = [path("M 100,1150 L 260,1150 L 240,1172 L 120,1172 Z", "#6B3E4A", stroke=None),
            line([(160, 1150), (160, 1040)], "#6B3E4A", 5, outline=None),
            line([(210, 1150), (210, 1060)], "#6B3E4A", 5, outline=None),
            poly([(164, 1050), (200, 1070), (164, 1120)], "#7E4E57", stroke=None),
            poly([(214, 1070), (244, 1090), (214, 1130)], "#7E4E57", stroke=None)]
    birds = [path(f"M {x - 16},{y} Q {x - 8},{y - 10} {x},{y} Q {x + 8},{y - 10} {x + 16},{y}", "none", stroke="#6B3E4A", sw=4)
             for x, y in ((860, 420), (920, 460), (800, 500))]
    glints = [rect(820 - w / 2, y, w, 8, "#FFD98A", stroke=None, rx=4) for y, w in ((1200, 200), (1240, 150), (1285, 110))]
    return {
        "sky": "#F29A5E", "sky_low": "#F7BE7A", "far_sea": "#D9865A", "sea": "#3E7D8C", "wave": "#6FA3AA",
        "sand": "#EEC184", "wet": "#D09E62",
        "back": [cloud(170, 440, 1.1, "#F7B57A"), cloud(940, 700, 0.9, "#F7B57A")] + birds
        + [circle(820, HORIZON, 130, "#FFD98A", stroke=None)] + ship,
        "after_sea": glints,
    }


def dawn():
    fog = [rect(-20, y, W + 40, h, "#F7ECE3", stroke=None, rx=h / 2, extra='opacity="0.55"')
           for y, h in ((1040, 60), (1130, 40))]
    hills = [path("M 0,1180 L 0,1020 Q 140,960 300,1060 Q 380,1110 420,1180 Z", "#CDB0A5", stroke=None),
             path("M 1080,1180 L 1080,1060 Q 960,1020 860,1120 L 820,1180 Z", "#D5BCB0", stroke=None)]
    ship = [path("M 850,1156 L 990,1156 L 972,1174 L 868,1174 Z", "#A89090", stroke=None),
            line([(900, 1156), (900, 1060)], "#A89090", 5, outline=None),
            poly([(904, 1070), (940, 1090), (904, 1136)], "#B9A4A2", stroke=None)]
    return {
        "sky": "#E7CBB8", "sky_low": "#F1DCCB", "far_sea": "#A9BDB9", "sea": "#5E97A0", "wave": "#86B2B6",
        "sand": "#E8C99A", "wet": "#CBAA7A",
        "back": [circle(200, 520, 54, "#FBE7C8", stroke=None), cloud(900, 480, 1.1, "#F3E1D3")] + hills + ship + fog,
    }


def volcano():
    smoke = [circle(x, y, r, "#9C8479", stroke=None, extra='opacity="0.8"')
             for x, y, r in ((170, 880, 50), (140, 800, 60), (110, 700, 66), (80, 590, 72), (60, 470, 78))]
    mountain = [path("M -10,1180 L -10,1080 L 130,930 L 220,930 L 390,1180 Z", "#6B4A3E", stroke=None),
                path("M 130,930 L 220,930 L 205,960 L 190,940 L 176,990 L 160,945 L 146,965 Z", "#F2743A", stroke=None),
                path("M 176,990 L 168,1060 L 182,1120 L 190,1050 Z", "#F2743A", stroke=None)]
    return {
        "sky": "#D98A5E", "sky_low": "#E8A877", "far_sea": "#B97B62", "sea": "#2F6F7A", "wave": "#5E9CA2",
        "sand": "#D9B485", "wet": "#B89062",
        "back": smoke + mountain + [cloud(930, 480, 1.0, "#E39C70"),
                                    path("M 1080,1180 L 1080,1120 Q 990,1100 900,1180 Z", "#7A5646", stroke=None)],
    }


def mystery():
    rock = [path("M 800,1180 Q 790,1040 860,990 Q 940,940 1020,990 Q 1090,1040 1080,1180 Z", "#3A3045", stroke=None),
            ellipse(890, 1060, 22, 26, "#9FE0B8", stroke=None, extra='opacity="0.8"'),
            ellipse(980, 1060, 22, 26, "#9FE0B8", stroke=None, extra='opacity="0.8"'),
            poly([(935, 1090), (922, 1120), (948, 1120)], "#251E2E", stroke=None)]
    mist = [rect(-20, y, W + 40, h, "#8C7FA0", stroke=None, rx=h / 2, extra='opacity="0.35"')
            for y, h in ((1080, 50), (1150, 30))]
    return {
        "sky": "#4A3B5E", "sky_low": "#5E4B6E", "far_sea": "#3D5C6B", "sea": "#254E5E", "wave": "#4C7A86",
        "sand": "#9C8878", "wet": "#7E6C5E",
        "back": [circle(200, 470, 62, "#D9E6C8", stroke=None), circle(222, 452, 58, "#4A3B5E", stroke=None),
                 cloud(880, 520, 1.0, "#5A4A6E")] + rock + mist,
    }


SCENES = [harbour, cove, reef, storm, night, sunset, dawn, volcano, mystery]


def background(scene):
    s = scene()
    out = [rect(0, 0, W, HORIZON, s["sky"], stroke=None),
           rect(0, 1000, W, HORIZON - 1000, s["sky_low"], stroke=None)]
    out += s["back"]
    out.append(rect(0, HORIZON, W, FAR_SEA_END - HORIZON, s["far_sea"], stroke=None))
    out.append(line([(0, HORIZON), (W, HORIZON)], OUT, 3, outline=None).replace('stroke="#2B1B17"',
                                                                                'stroke="#2B1B17" stroke-opacity="0.35"'))
    out += s.get("after_sea", [])
    out.append(rect(0, FAR_SEA_END, W, H - FAR_SEA_END, s["sea"], stroke=None))
    out.append(waves(s["wave"], [(1250, (360, 720)), (1400, (260, 820)), (1480, (300, 780)),
                                 (1580, (330, 540, 750)), (1700, (420, 660)), (1820, (320, 540, 760))]))
    out.append(shore(s["sand"], s["wet"]))
    out += s.get("front", [])
    out.append(top_band())
    return "\n".join(out)


def all_backgrounds():
    pictures = {}
    for i, scene in enumerate(SCENES):
        body = background(scene)
        pictures[f"background_{i}"] = (W, H, body)
        pictures[f"background_sepia_{i}"] = (W, H, sepia(body, 0.12, 0.95))
    return pictures

