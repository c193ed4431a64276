#!/usr/bin/env python3
"""Draws the device pages' button icons and the first-use guide's pictures.

Our own simple drawings, with the shapes and PNG writer of make-control-images.py.
Run from anywhere: python3 make-device-images.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("controls", os.path.join(HERE, "make-control-images.py"))
controls = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(controls)
Canvas, rect, rounded, circle, ring, segment, polygon = (controls.Canvas, controls.rect, controls.rounded,
                                                        controls.circle, controls.ring, controls.segment,
                                                        controls.polygon)

GREEN, BLUE, RED, GREY = (59, 141, 59, 255), (47, 111, 176, 255), (184, 58, 58, 255), (90, 90, 90, 255)
YELLOW, DIM, WHITE = (230, 220, 99, 255), (94, 94, 94, 255), (255, 255, 255, 255)


def buttons():
    # button/tool_btn_add.png and button/Remove.png are the PTZ tools' drawings.
    c = Canvas(24, 24); c.draw(segment(5, 19, 17, 7, 3), BLUE); c.draw(polygon([(16, 4), (20, 8), (18, 10), (14, 6)]), BLUE)
    c.save("button/Modify.png")
    c = Canvas(24, 24); c.draw(ring(12, 12, 7, 4), GREY)
    for dx, dy in ((0, -9), (0, 9), (-9, 0), (9, 0)):
        c.draw(circle(12 + dx, 12 + dy, 2.2), GREY)
    c.save("button/config.png")


def digit(c, n, colour):
    # A plain seven-segment figure for the step marks.
    segs = {1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc"}[n]
    x0, y0, w, h = 8, 5, 6, 12
    lines = {"a": (x0, y0, x0 + w, y0), "b": (x0 + w, y0, x0 + w, y0 + h / 2), "c": (x0 + w, y0 + h / 2, x0 + w, y0 + h),
             "d": (x0, y0 + h, x0 + w, y0 + h), "e": (x0, y0 + h / 2, x0, y0 + h), "f": (x0, y0, x0, y0 + h / 2),
             "g": (x0, y0 + h / 2, x0 + w, y0 + h / 2)}
    for s in segs:
        c.draw(segment(*lines[s], 1.6), colour)


def guide():
    bg = Canvas(920, 100); bg.gradient((140, 156, 174, 255), (112, 128, 146, 255)); bg.save("Guide/GuideBg.png")
    for name, n, colour in (("GuideFir", 1, YELLOW), ("GuideSec", 2, YELLOW), ("GuideThr", 3, YELLOW),
                            ("GuideFor", 4, YELLOW), ("GuideSecDis", 2, DIM), ("GuideThrDis", 3, DIM),
                            ("GuideForDis", 4, DIM)):
        c = Canvas(22, 22); c.draw(circle(11, 11, 10), colour); digit(c, n, WHITE); c.save("Guide/%s.png" % name)
    arrow = [(4, 8), (13, 8), (13, 4), (20, 11), (13, 18), (13, 14), (4, 14)]
    for name, colour in (("GuideArrow", YELLOW), ("GuideArrowDis", DIM)):
        c = Canvas(22, 22); c.draw(polygon(arrow), colour); c.save("Guide/%s.png" % name)
    c = Canvas(60, 53); c.draw(rounded(6, 14, 54, 40, 4), (216, 216, 216, 255)); c.draw(rect(12, 22, 36, 32), (122, 122, 122, 255))
    c.draw(circle(46, 27, 4), GREEN); c.save("Guide/GuideDevice.png")
    c = Canvas(60, 53); c.draw(polygon([(6, 12), (24, 12), (28, 18), (54, 18), (54, 44), (6, 44)]), (230, 196, 99, 255))
    c.save("Guide/GuideGroup.png")
    c = Canvas(60, 53); c.draw(rect(6, 10, 30, 30), (216, 216, 216, 255)); c.draw(rect(34, 24, 54, 44), (216, 216, 216, 255))
    c.draw(segment(24, 36, 38, 22, 3), YELLOW); c.save("Guide/GuideImport.png")
    c = Canvas(60, 53); c.draw(circle(30, 26, 22), GREEN); c.draw(segment(19, 27, 27, 35, 4), WHITE)
    c.draw(segment(27, 35, 42, 18, 4), WHITE); c.save("Guide/GuideSuccess.png")


if __name__ == "__main__":
    buttons()
    guide()
