#!/usr/bin/env python3
"""Mock screens for checking the art: rasterizes every picture as the atlas holds it (pictures over 512
pixels a side at half size, as the packer keeps them) and lays them out at 1080 x 1920: the match, with
world sprites scaled as the camera shows them (10 world units tall), and the intro and menu scenes.
Every mock is also written at 540 x 960 (<name>_small.png). Needs rsvg-convert.

    python3 tools/art/preview.py OUT_DIR [background_index]

Writes OUT_DIR/match_colour.png, match_sepia.png, match_panel.png, match_intro.png, mock_intro_loading.png,
mock_intro_ready.png, mock_menu_map.png, mock_menu_buy.png, mock_menu_perks.png, mock_menu_rate.png, and the fortune wheel at the
stops of three draws (mock_menu_wheel_red, _gold, _blue) and with its prize popup (mock_menu_wheel_prize).
"""

import json
import os
import subprocess
import sys

from menu import LEVEL_BOXES, MYSTERY_BOX

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")
SCREEN_W, SCREEN_H = 1080, 1920
PX_PER_UNIT = SCREEN_H / 10  # camera: 10 world units tall
ATLAS_PX_PER_UNIT = 100

COLUMN_X = [-1.8, -0.6, 0.6, 1.8]
ROW_Y = [3.0, 1.8, 0.6, -0.6, -1.8]
POSES = ["pirate_pose_top", "pirate_pose_high", "pirate_pose_low", "pirate_pose_bottom", "pirate_pose_landing"]


BIG = 512  # the atlas packer's big pictures, which it holds at half size


def rasterize(out_dir, manifest):
    for name, size in manifest.items():
        scale = 0.5 if max(size["width"], size["height"]) > BIG else 1
        subprocess.run(["rsvg-convert", "-w", str(round(size["width"] * scale)), "-h", str(round(size["height"] * scale)),
                        os.path.join(ART, name + ".svg"), "-o", os.path.join(out_dir, name + ".png")], check=True)


class Screen:
    def __init__(self, manifest):
        self.manifest = manifest
        self.items = []

    def world(self, name, x, y, flip=False):
        size = self.manifest[name]
        w = size["width"] / ATLAS_PX_PER_UNIT * PX_PER_UNIT
        h = size["height"] / ATLAS_PX_PER_UNIT * PX_PER_UNIT
        cx = SCREEN_W / 2 + x * PX_PER_UNIT
        cy = SCREEN_H / 2 - y * PX_PER_UNIT
        self.image(name, cx, cy, w, h, flip)

    def ui(self, name, x, y, w, h):
        """x, y: canvas pixels with the origin at the bottom left, as the HUD layout is written."""
        self.image(name, x, SCREEN_H - y, w, h)

    def image(self, name, cx, cy, w, h, flip=False, alpha=1.0, fill=1.0, rotation=0.0):
        """cx, cy: screen pixels from the top left. fill < 1 shows only the left part, as a horizontal fill.
        rotation: the engine's degrees about the centre, counter-clockwise on screen."""
        transform = f' transform="translate({2 * cx:.1f},0) scale(-1,1)"' if flip else ""
        if rotation:
            transform = f' transform="rotate({-rotation:.2f} {cx:.1f} {cy:.1f})"'
        clip = ""
        if fill < 1:
            self.items.append(f'<clipPath id="c{len(self.items)}"><rect x="{cx - w / 2:.1f}" y="{cy - h / 2:.1f}" '
                              f'width="{w * fill:.1f}" height="{h:.1f}"/></clipPath>')
            clip = f' clip-path="url(#c{len(self.items) - 1})"'
        self.items.append(f'<image href="{name}.png" x="{cx - w / 2:.1f}" y="{cy - h / 2:.1f}" width="{w:.1f}" '
                          f'height="{h:.1f}" preserveAspectRatio="none" opacity="{alpha}"{transform}{clip}/>')

    def top(self, name, cx, cy, alpha=1.0, scale=1.0, fill=1.0, rotation=0.0):
        """A UI picture at its manifest size (times scale), centred at screen pixels from the top left."""
        size = self.manifest[name]
        self.image(name, cx, cy, size["width"] * scale, size["height"] * scale, alpha=alpha, fill=fill,
                   rotation=rotation)

    def text(self, value, x, y, size, color="#FFFFFF", anchor="middle"):
        self.label(value, x, SCREEN_H - y, size, color, anchor)

    def label(self, value, x, y, size, color="#FFFFFF", anchor="middle"):
        """A label centred on y, in screen pixels from the top left."""
        self.items.append(f'<text x="{x}" y="{y + size * 0.35:.1f}" font-family="DejaVu Sans" font-weight="bold" '
                          f'font-size="{size}" fill="{color}" text-anchor="{anchor}">{value}</text>')

    def shade(self, opacity=0.55):
        self.items.append(f'<rect width="{SCREEN_W}" height="{SCREEN_H}" fill="#000000" opacity="{opacity}"/>')

    def write(self, out_dir, file_name):
        svg_path = os.path.join(out_dir, file_name + ".svg")
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{SCREEN_W}" height="{SCREEN_H}">\n'
                    + "\n".join(self.items) + "\n</svg>\n")
        subprocess.run(["rsvg-convert", svg_path, "-o", os.path.join(out_dir, file_name + ".png")], check=True)
        subprocess.run(["rsvg-convert", "-w", str(SCREEN_W // 2), "-h", str(SCREEN_H // 2), svg_path, "-o",
                        os.path.join(out_dir, file_name + "_small.png")], check=True)


def match(manifest, background, shark):
    s = Screen(manifest)
    s.ui(background, 540, 960, 1080, 1920)
    s.world("bucket_man_1", 0, 4.2)
    cells = [(0, 1), (0, 2), (1, 0), (1, 3), (2, 1), (3, 2), (4, 0), (4, 3)]
    for row, column in cells:
        s.world(POSES[row], COLUMN_X[column], ROW_Y[row], flip=column >= 2)
    s.world("powerup_clessidra", COLUMN_X[3], ROW_Y[0])
    s.world("powerup_life", COLUMN_X[0], ROW_Y[2])
    s.ui("control_panel", 540, 160, 1080, 320)  # under the world: the shark swims over its plate
    s.world(shark, 0, -3.9)
    s.world("pirate_in_sea", 1.4, -3.5)
    s.world("puller_0", -2.55, -3.0)
    s.world("puller_1", 2.55, -3.0, flip=True)
    s.world("jetty_right", 2.55, -2.15)
    s.world("jumper_1", 2.62, -1.15, flip=True)
    for slot_x, picture, riders in ((-1.8, "boat_left", 2), (2.3, "boat_right", 3)):
        s.world(picture, slot_x, -2.55)
        for place in range(riders):
            s.world("passenger", slot_x + (place - 1.5) * 0.25, -2.55 + 0.32)
    for x, arrow in ((-1.6, "arrow_left"), (1.6, "arrow_right")):
        s.world("arrow_ring", x, -4.3)
        s.world(arrow, x, -4.3)
    s.text("3", 540, 160, 64)
    for i in range(3):
        s.ui("hud_life", 90 + 90 * i, 1830, 80, 80)
    s.text("24", 540, 1830, 72)
    s.text("130", 900, 1830, 56)
    s.ui("powerup_clessidra", 540, 1700, 110, 110)
    s.ui("hud_clock_back", 900, 1700, 150, 150)
    s.ui("hud_clock_fill", 900, 1700, 150, 150)
    s.text("7", 900, 1700, 64)
    return s


# Intro layout, screen pixels from the top left: the sky is a plain colour; each wave strip is a row of
# 256-pixel tiles (a copy more than the screen needs, for its sway), drawn back to front.
INTRO_SKY = "#A8D8DF"
INTRO_LOGO = (540, 360)
INTRO_SHIP = (650, 970)
INTRO_WAVES = [("intro_wave_back", 1150, 150), ("intro_wave_mid", 1300, 330), ("intro_wave_front", 1520, 60)]  # name, top, sway
INTRO_CREW = (330, 1340)
INTRO_BAR = (540, 1646)  # 274 up from the bottom, where the play button comes to rest
MENU_COINS = (860, 100)
MENU_DOCK_Y = 1810
MENU_DOCK = ["menu_icon_perks", "menu_icon_leaderboard", "menu_icon_achievements", "menu_icon_quit"]


def intro_screen(manifest, progress):
    s = Screen(manifest)
    s.items.append(f'<rect width="{SCREEN_W}" height="{SCREEN_H}" fill="{INTRO_SKY}"/>')
    s.top("intro_ship", *INTRO_SHIP)
    for name, top, sway in INTRO_WAVES:
        size = manifest[name]
        for k in range(-1, SCREEN_W // size["width"] + 2):
            s.top(name, k * size["width"] + sway, top + size["height"] / 2)
    s.top("intro_crew", *INTRO_CREW)
    s.top("intro_logo", *INTRO_LOGO)
    s.label("Brinewick", INTRO_LOGO[0], INTRO_LOGO[1] + 20, 104, "#FFD97A")
    if progress < 1:
        s.top("intro_bar_back", *INTRO_BAR)
        s.top("intro_bar_fill", INTRO_BAR[0], INTRO_BAR[1], fill=progress)
    else:
        s.top("intro_play", *INTRO_BAR)
    return s


def menu_screen(manifest):
    """The map of a player who has finished levels 1 to 3, bought level 4 and not the rest."""
    s = Screen(manifest)
    s.top("menu_background", SCREEN_W / 2, SCREEN_H / 2)
    for number, (x, y) in enumerate(LEVEL_BOXES, start=1):
        bought = number <= 4
        s.top("menu_level_box", x, y, alpha=1 if bought else 0.35)
        s.label(str(number), x, y - 4, 84, "#FFFFFF" if bought else "#FFFFFF80")
        if number <= 3:
            s.top("menu_level_done", x + 72, y - 72)
        if not bought:
            s.top("menu_level_lock", x + 64, y + 58)
    s.top("menu_mystery_box", *MYSTERY_BOX, alpha=0.35)
    s.label("Mystery", MYSTERY_BOX[0], MYSTERY_BOX[1] + 28, 52)
    s.top("menu_level_lock", MYSTERY_BOX[0] + 200, MYSTERY_BOX[1] + 80)
    s.top("menu_coin_frame", *MENU_COINS)
    s.label("12,500", MENU_COINS[0] + 40, MENU_COINS[1], 52)
    s.top("menu_icon_language", 100, 100)
    for k, name in enumerate(MENU_DOCK):
        s.top(name, 150 + 260 * k, MENU_DOCK_Y)
    return s


def buy(manifest):
    s = menu_screen(manifest)
    s.shade()
    x0, y0 = SCREEN_W / 2 - 420, SCREEN_H / 2 - 350
    s.top("menu_buy_panel", SCREEN_W / 2, SCREEN_H / 2)
    s.label("Unlock level 5?", x0 + 420, y0 + 130, 56)
    s.label("1,500", x0 + 465, y0 + 330, 64)
    s.top("menu_button_primary", x0 + 420, y0 + 560)
    s.label("Buy", x0 + 420, y0 + 554, 56)
    s.top("menu_icon_close", x0 + 800, y0 + 40)
    return s


PERK_ROWS = [("menu_perk_life", "LV 1", "2", "3", "2,000"), ("menu_perk_clessidra", "LV 2", "5.5s", "6s", "250"),
             ("menu_perk_multiplier", "LV 5", "x1.8", "x2", "25,000"), ("menu_perk_diamond", "LV 1", "0.5%", "1%", "75"),
             ("menu_perk_boat", "LV MAX", "x3", None, "MAX")]


def perks(manifest):
    s = menu_screen(manifest)
    s.shade()
    x0, y0 = SCREEN_W / 2 - 500, SCREEN_H / 2 - 810
    s.top("menu_perk_panel", SCREEN_W / 2, SCREEN_H / 2)
    s.label("Perks", x0 + 500, y0 + 130, 64)
    for k, (icon, level, value, next_value, price) in enumerate(PERK_ROWS):
        rx, ry = x0 + 50, y0 + 200 + 240 * k  # the row's top left
        s.top("menu_perk_row", rx + 450, ry + 110)
        s.top(icon, rx + 115, ry + 108)
        s.label(level, rx + 395, ry + 62, 46)
        if next_value is None:
            s.label(value, rx + 400, ry + 151, 44)
            s.top("menu_max_badge", rx + 740, ry + 115)
            s.label(price, rx + 740, ry + 111, 48)
        else:
            s.label(value, rx + 296, ry + 151, 44)
            s.top("menu_perk_arrow", rx + 400, ry + 151)
            s.label(next_value, rx + 506, ry + 151, 44, "#FFD97A")
            s.top("menu_button_primary", rx + 740, ry + 115, scale=280 / 360)
            s.label(price, rx + 722, ry + 111, 42)
            s.top("hud_coin", rx + 838, ry + 111, scale=44 / 72)
    s.top("menu_coin_frame", x0 + 500, y0 + 1500)
    s.label("12,500", x0 + 540, y0 + 1500, 52)
    s.top("menu_icon_close", x0 + 960, y0 + 40)
    return s


def rate(manifest):
    s = menu_screen(manifest)
    s.shade()
    x0, y0 = SCREEN_W / 2 - 420, SCREEN_H / 2 - 430
    s.top("menu_rate_panel", SCREEN_W / 2, SCREEN_H / 2)
    s.label("Enjoying the game?", x0 + 420, y0 + 130, 52)
    s.label("Give us five stars!", x0 + 420, y0 + 450, 44)
    s.top("menu_button_primary", x0 + 420, y0 + 590)
    s.label("Rate now", x0 + 420, y0 + 584, 50)
    for x, caption in ((230, "Later"), (610, "No thanks")):
        s.top("menu_button_secondary", x0 + x, y0 + 740)
        s.label(caption, x0 + x, y0 + 734, 44)
    s.top("menu_nocoins_panel", SCREEN_W / 2, 300)
    s.label("Not enough coins!", SCREEN_W / 2 + 70, 300, 44)
    return s


WHEEL_CENTER = (540, 900)
WHEEL_SCALE = 800 / 512  # the wheel is drawn at 512 and shown 800 pixels wide


def fortune_wheel(manifest, rotation, timer):
    """The wheel over the shaded map at a rotation (the engine's degrees), the pointer at the top."""
    s = menu_screen(manifest)
    s.shade()
    cx, cy = WHEEL_CENTER
    s.top("menu_wheel", cx, cy, scale=WHEEL_SCALE, rotation=rotation)
    s.top("menu_wheel_pointer", cx, cy - 400 - 45)
    s.top("menu_wheel_spin", cx, 1460)
    s.label("Spin", cx, 1460 + 136, 50)
    s.top("menu_wheel_timer", cx, 1700)
    s.label(timer, cx + 30, 1700, 44)
    return s


def prize(manifest):
    s = fortune_wheel(manifest, -1920, "3h 00m 00s")
    s.shade(0.45)
    s.top("menu_wheel_popup", SCREEN_W / 2, SCREEN_H / 2, scale=1.92)
    x0, y0 = SCREEN_W / 2 - 384, SCREEN_H / 2 - 330
    s.label("You won!", x0 + 384, y0 + 120, 56)
    s.label("1500", x0 + 384, y0 + 495, 64, "#FFD97A")
    s.top("menu_icon_close", x0 + 740, y0 + 40)
    return s


def main():
    out_dir = sys.argv[1]
    index = sys.argv[2] if len(sys.argv) > 2 else "0"
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(ART, "manifest.json"), encoding="utf-8") as f:
        manifest = json.load(f)["pictures"]
    rasterize(out_dir, manifest)
    match(manifest, f"background_{index}", "shark_color_2").write(out_dir, "match_colour")
    match(manifest, f"background_sepia_{index}", "shark_sepia_2").write(out_dir, "match_sepia")

    panel = match(manifest, f"background_sepia_{index}", "shark_color_5")
    panel.ui("panel_victory", 540, 1000, 900, 1100)
    panel.text("Level complete!", 540, 1380, 90)
    panel.text("+ 120", 540, 1150, 100)
    for caption, y in (("Next", 900), ("Replay", 730), ("Menu", 560)):
        panel.ui("button_panel", 540, y, 420, 140)
        panel.text(caption, 540, y, 56)
    panel.write(out_dir, "match_panel")

    intro = match(manifest, f"background_{index}", "shark_sepia_0")
    intro.ui("panel_revive", 540, 1000, 900, 1000)
    intro.text("Revive?", 540, 1330, 100)
    intro.text("5.0", 540, 1170, 110)
    for caption, y in (("Watch a video", 960), ("No thanks", 790)):
        intro.ui("button_panel", 540, y, 420, 140)
        intro.text(caption, 540, y, 56)
    intro.ui("intro_level", 540, 1100, 700, 400)
    intro.text("4", 540, 1060, 140)
    intro.write(out_dir, "match_intro")

    intro_screen(manifest, 0.6).write(out_dir, "mock_intro_loading")
    intro_screen(manifest, 1).write(out_dir, "mock_intro_ready")
    menu_screen(manifest).write(out_dir, "mock_menu_map")
    buy(manifest).write(out_dir, "mock_menu_buy")
    perks(manifest).write(out_dir, "mock_menu_perks")
    rate(manifest).write(out_dir, "mock_menu_rate")
    # k = 3 stops at -1920 (red under the pointer), k = 11 at -2160 (gold); the countdown at 125.4 s left.
    fortune_wheel(manifest, -1920, "0h 02m 05s").write(out_dir, "mock_menu_wheel_red")
    fortune_wheel(manifest, -2160, "Ready!").write(out_dir, "mock_menu_wheel_gold")
    fortune_wheel(manifest, -1830, "Ready!").write(out_dir, "mock_menu_wheel_blue")
    prize(manifest).write(out_dir, "mock_menu_wheel_prize")


if __name__ == "__main__":
    main()
