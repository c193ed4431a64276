#!/usr/bin/env python3
"""Draws the live-view page's tool-bar, division and frame images (our own simple drawings).

The division icons are drawn from the layout templates themselves (../template/Default.xml).
Uses the canvas and shapes of make-control-images.py.  Run from anywhere:
python3 make-liveview-images.py
"""
import os
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
import image_kit as k  # noqa: E402
from image_kit import Canvas, rect, rounded, circle, ring, segment, polygon, union, minus  # noqa: E402,F401

HERE = os.path.dirname(os.path.abspath(__file__))
W = (232, 236, 240, 255)
GREY = (150, 156, 162, 255)
RED = (224, 64, 64, 255)
GREEN = (80, 200, 110, 255)
SPLITS = ["1x1-1", "2x2-4", "3x3-6", "3x3-9", "4x4-8", "4x4-10", "4x4-13", "4x4-16", "5x5-10", "5x5-13",
          "5x5-14", "5x5-17", "5x5-19", "5x5-22", "5x5-25", "7x7-32", "8x8-64"]


def icon(path, *layers, size=(32, 32)):
    k.icon(path, *layers, size=size)


def division_icons():
    root = ET.parse(os.path.join(HERE, "..", "template", "Default.xml")).getroot()
    configs = {e.find("Name").text: e for e in root.findall("ElementConfig")}
    for name in SPLITS:
        side = int(name.split("x")[0])
        count = int(name.split("-")[1])
        c = Canvas(40, 32)
        x0, y0, cw, ch = 2.0, 2.0, 36.0 / side, 28.0 / side
        for item in configs[name].find("ElementItems"):
            r, col = int(item.get("row")), int(item.get("column"))
            rs, cs = int(item.get("rowSpan")), int(item.get("columnSpan"))
            c.draw(rect(x0 + col * cw + 0.5, y0 + r * ch + 0.5, x0 + (col + cs) * cw - 0.5,
                        y0 + (r + rs) * ch - 0.5), (70, 120, 180, 255))
        c.save("MainView/CutWnd/Cut_%d_%d.png" % (side, count))
    icon("MainView/CutWnd/more-screen.png",
         (union(rect(4, 5, 15, 15), rect(17, 5, 28, 15), rect(4, 17, 15, 27), rect(17, 17, 28, 27)), W))


def tool_buttons():
    icon("MainView/ButtonIcon/FullScreen.png",
         (union(segment(4, 4, 12, 4, 2.5), segment(4, 4, 4, 12, 2.5), segment(28, 28, 20, 28, 2.5),
                segment(28, 28, 28, 20, 2.5), segment(28, 4, 20, 4, 2.5), segment(28, 4, 28, 12, 2.5),
                segment(4, 28, 12, 28, 2.5), segment(4, 28, 4, 20, 2.5)), W))
    # MainView/ButtonIcon/StartViewing.png is the alarm pages' drawing.
    icon("MainView/ButtonIcon/snapshot.png",
         (minus(union(rounded(3, 10, 29, 27, 3), rect(10, 6, 20, 11)), circle(16, 18, 5.5)), W))
    icon("MainView/ButtonIcon/LocalRecord.png", (ring(16, 16, 12, 2.5), W), (circle(16, 16, 7), RED))
    icon("MainView/ButtonIcon/cycle_pre.png", (polygon([(22, 6), (8, 16), (22, 26)]), W))
    icon("MainView/ButtonIcon/cycle_next.png", (polygon([(10, 6), (24, 16), (10, 26)]), W))
    icon("MainView/ButtonIcon/cycle.png",
         (minus(ring(16, 16, 10, 3), rect(14, 2, 30, 14)), W), (polygon([(17, 2), (27, 7), (17, 12)]), W))
    icon("MainView/ButtonIcon/snapshot_save.png",
         (minus(rounded(5, 4, 27, 28, 2), rect(10, 4, 22, 12)), W), (rect(10, 18, 22, 26), GREY))
    icon("MainView/ButtonIcon/snapshot_remove.png",
         (union(segment(8, 8, 24, 24, 3.5), segment(24, 8, 8, 24, 3.5)), RED))
    icon("MainView/ButtonIcon/snapshot_email.png",
         (minus(rect(4, 8, 28, 25), rect(6, 10, 26, 23)), W), (union(segment(5, 9, 16, 18, 2), segment(27, 9, 16, 18, 2)), W))
    # Also in dark ink for the playback page's light keys (the pale ink is for the dark bars).
    for suffix, ink in (("", W), ("_dark", (52, 58, 66, 255))):
        icon("public/Volume/BigOpenSound%s.png" % suffix,
             (polygon([(5, 12), (11, 12), (18, 5), (18, 27), (11, 20), (5, 20)]), ink),
             (minus(ring(18, 16, 9, 2), rect(0, 0, 20, 32)), ink))
        icon("public/Volume/BigCloseSound%s.png" % suffix,
             (polygon([(5, 12), (11, 12), (18, 5), (18, 27), (11, 20), (5, 20)]), ink),
             (union(segment(21, 12, 28, 20, 2.2), segment(28, 12, 21, 20, 2.2)), RED))


def frames():
    c = Canvas(64, 64)
    c.gradient((40, 44, 50, 255), (28, 30, 34, 255))
    c.save("MainView/PlayArea_Background.png")
    c = Canvas(10, 64)
    c.gradient((186, 188, 192, 255), (170, 172, 176, 255))
    c.save("MainView/frame_gap.png")
    c = Canvas(8, 4)
    c.gradient((90, 140, 200, 255), (60, 100, 160, 255))
    c.save("MainView/MainView_State_Background.png")
    c = Canvas(8, 56)
    c.gradient((62, 66, 72, 255), (36, 38, 42, 255))
    c.save("MainView/MainView_Bottom_Background.png")
    for name, pts in (("SepHide", [(7, 12), (3, 19.5), (7, 27)]), ("SepShow", [(3, 12), (7, 19.5), (3, 27)])):
        c = Canvas(10, 39)
        c.draw(rounded(0, 0, 10, 39, 2), (120, 124, 130, 255))
        c.draw(polygon(pts), W)
        c.save("public/separate/%s.png" % name)


# Import/Status.png and Import/Animation1-8.png (picture groups) are the import page's drawings.


if __name__ == "__main__":
    division_icons()
    tool_buttons()
    frames()
