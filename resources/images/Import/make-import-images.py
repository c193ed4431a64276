#!/usr/bin/env python3
"""Draws the camera import page's pictures (our own simple drawings).

Uses the canvas and shapes of make-control-images.py.  Run from anywhere:
python3 make-import-images.py
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("controls", os.path.join(HERE, "..", "make-control-images.py"))
k = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(k)

WHITE = (255, 255, 255, 255)
GREEN = (46, 158, 79, 255)
RED = (200, 55, 45, 255)
STEEL = (92, 107, 125, 255)


def save(w, h, layers, name):
    c = k.Canvas(w, h)
    for shape, colour in layers:
        c.draw(shape, colour)
    c.save(name)


def arc(cx, cy, r, width, start, span):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return r - width <= d <= r and (a - start) % 360 <= span
    return inside


def main():
    save(20, 20, [(k.circle(10, 10, 9), k.BLUE), (k.rect(9, 8, 11.5, 16), WHITE), (k.circle(10.2, 5, 1.5), WHITE)],
         "Import/Status.png")
    for n in range(1, 9):
        save(32, 32, [(k.ring(16, 16, 12, 4), k.LIGHT), (arc(16, 16, 12, 4, (n - 1) * 45, 90), k.BLUE)],
             "Import/Animation%d.png" % n)
    for state, fill in (("", k.LIGHT), ("_hover", (207, 224, 247, 255)), ("_down", (169, 198, 238, 255))):
        box = (k.rounded(1, 1, 21, 21, 3), fill)
        save(22, 22, [box, (k.segment(6, 11, 16, 11, 2), k.DARK), (k.segment(11, 6, 11, 16, 2), k.DARK)],
             "Import/Expand%s.png" % state)
        save(22, 22, [box, (k.segment(6, 11, 16, 11, 2), k.DARK)], "Import/Fold%s.png" % state)
    save(2, 22, [(k.rect(0, 0, 2, 22), k.GREY)], "button/tool_btn_gap.png")
    # button/tool_btn_add.png, Modify.png, Remove.png and config.png and the schedule's Remove.png
    # are drawn by the PTZ, device and schedule scripts.
    for size, name in ((16, "button/ModifySmall.png"),):
        s = size / 24.0
        save(size, size, [(k.segment(5 * s, 19 * s, 18 * s, 6 * s, 4 * s), k.BLUE),
                          (k.polygon([(3 * s, 21 * s), (4 * s, 16 * s), (8 * s, 20 * s)]), k.DARK)], name)
    save(16, 16, [(arc(8, 8, 6.5, 2, 40, 280), GREEN), (k.polygon([(15, 2), (15, 9), (9, 6)]), GREEN)],
         "button/Fresh.png")
    c = k.Canvas(64, 64)
    c.gradient((243, 244, 246, 255), (227, 230, 234, 255))
    c.save("public/background_gray.png")


if __name__ == "__main__":
    main()
