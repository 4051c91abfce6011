#!/usr/bin/env python3
"""Mock match screens for checking the art: rasterizes every picture at its manifest size (as the atlas
holds it) and lays them out at 1080 x 1920 with the match layout, world sprites scaled as the camera
shows them (10 world units tall). Needs rsvg-convert.

    python3 tools/art/preview.py OUT_DIR [background_index]

Writes OUT_DIR/match_colour.png, match_sepia.png, match_panel.png and match_intro.png.
"""

import json
import os
import subprocess
import sys

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")
SCREEN_W, SCREEN_H = 1080, 1920
PX_PER_UNIT = SCREEN_H / 10  # camera: 10 world units tall
ATLAS_PX_PER_UNIT = 100

COLUMN_X = [-1.8, -0.6, 0.6, 1.8]
ROW_Y = [3.0, 1.8, 0.6, -0.6, -1.8]
POSES = ["pirate_pose_top", "pirate_pose_high", "pirate_pose_low", "pirate_pose_bottom", "pirate_pose_landing"]


def rasterize(out_dir, manifest):
    for name, size in manifest.items():
        subprocess.run(["rsvg-convert", "-w", str(size["width"]), "-h", str(size["height"]),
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

    def image(self, name, cx, cy, w, h, flip=False):
        transform = f' transform="translate({2 * cx:.1f},0) scale(-1,1)"' if flip else ""
        self.items.append(f'<image href="{name}.png" x="{cx - w / 2:.1f}" y="{cy - h / 2:.1f}" width="{w:.1f}" '
                          f'height="{h:.1f}" preserveAspectRatio="none"{transform}/>')

    def text(self, value, x, y, size):
        self.items.append(f'<text x="{x}" y="{SCREEN_H - y + size * 0.35:.1f}" font-family="DejaVu Sans" '
                          f'font-weight="bold" font-size="{size}" fill="#FFFFFF" text-anchor="middle">{value}</text>')

    def write(self, out_dir, file_name):
        svg_path = os.path.join(out_dir, file_name + ".svg")
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{SCREEN_W}" height="{SCREEN_H}">\n'
                    + "\n".join(self.items) + "\n</svg>\n")
        subprocess.run(["rsvg-convert", svg_path, "-o", os.path.join(out_dir, file_name + ".png")], check=True)


def match(manifest, background, shark):
    s = Screen(manifest)
    s.ui(background, 540, 960, 1080, 1920)
    s.world("bucket_man_1", 0, 4.2)
    cells = [(0, 1), (0, 2), (1, 0), (1, 3), (2, 1), (3, 2), (4, 0), (4, 3)]
    for row, column in cells:
        s.world(POSES[row], COLUMN_X[column], ROW_Y[row], flip=column >= 2)
    s.world("powerup_clessidra", COLUMN_X[3], ROW_Y[0])
    s.world("powerup_life", COLUMN_X[0], ROW_Y[2])
    s.world(shark, 0, -3.9)
    s.world("pirate_in_sea", 1.8, -3.5)
    s.world("puller_0", -2.55, -3.0)
    s.world("puller_1", 2.55, -3.0, flip=True)
    s.world("jumper_1", 2.7, -1.85, flip=True)
    for slot_x, picture, riders in ((-1.8, "boat_left", 2), (1.8, "boat_right", 4)):
        s.world(picture, slot_x, -2.55)
        for place in range(riders):
            s.world("passenger", slot_x + (place - 1.5) * 0.22, -2.55 + 0.25)
    s.world("arrow_left", -1.6, -4.3)
    s.world("arrow_right", 1.6, -4.3)
    s.ui("control_panel", 540, 160, 1080, 320)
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


if __name__ == "__main__":
    main()
