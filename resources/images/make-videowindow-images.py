#!/usr/bin/env python3
"""Draws the video windows' button, menu and cursor images (our own simple drawings).

Uses the canvas and shapes of make-control-images.py.  Run from anywhere:
python3 make-videowindow-images.py
"""
import sys

sys.dont_write_bytecode = True
import image_kit as k  # noqa: E402
from image_kit import Canvas, rect, rounded, circle, ring, segment, polygon, union, minus  # noqa: E402,F401

W = (232, 236, 240, 255)
RED = (224, 64, 64, 255)
BLACK = (0, 0, 0, 255)
INK = (52, 58, 66, 255)


def icon(path, *layers, size=(20, 20)):
    k.icon(path, *layers, size=size)


def buttons():
    # Snapshot and playback also in dark ink, for white tables (the pale ink is for the dark bars).
    for suffix, ink in (("", W), ("_dark", INK)):
        icon("MainView/Preview/snapshot%s.png" % suffix,
             (minus(union(rounded(2, 6, 18, 17, 2), rect(6, 3.5, 12, 7)), circle(10, 11.5, 3.6)), ink),
             (circle(10, 11.5, 2), ink))
        icon("MainView/Preview/playback%s.png" % suffix, (minus(ring(10, 10, 8, 1.6), rect(0, 0, 6, 8)), ink),
             (polygon([(1.5, 3), (2, 10), (8, 6)]), ink),
             (union(rect(9.3, 5, 10.7, 10.7), segment(10, 10, 13.5, 12.5, 1.4)), ink))
    icon("MainView/Preview/record.png", (circle(10, 10, 6), RED))
    icon("MainView/Preview/Recording.png", (ring(10, 10, 8, 1.6), RED), (rect(7, 7, 13, 13), RED))
    icon("MainView/Preview/eZoom.png", (ring(8, 8, 5.5, 1.6), W), (segment(12, 12, 17.5, 17.5, 2.4), W),
         (union(rect(5, 7.3, 11, 8.7), rect(7.3, 5, 8.7, 11)), W))
    icon("MainView/Preview/PTZ.png", (ring(10, 10, 3.5, 1.5), W),
         (union(polygon([(10, 1), (6.5, 5), (13.5, 5)]), polygon([(10, 19), (6.5, 15), (13.5, 15)]),
                polygon([(1, 10), (5, 6.5), (5, 13.5)]), polygon([(19, 10), (15, 6.5), (15, 13.5)])), W))
    icon("MainView/Preview/StreamState.png",
         (union(rect(2, 16.5, 18, 18), rect(4, 11, 7, 16), rect(8.5, 5, 11.5, 16), rect(13, 8, 16, 16)), W))
    icon("MainView/Preview/stream_configure.png", (ring(10, 10, 5, 2), W),
         (union(*[segment(10 + 6 * dx, 10 + 6 * dy, 10 + 9 * dx, 10 + 9 * dy, 3)
                  for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (.7, .7), (-.7, .7), (.7, -.7), (-.7, -.7))]), W))
    icon("MainView/Preview/DownLoadTag.png", (union(rect(9.2, 2, 10.8, 12), polygon([(5, 9), (15, 9), (10, 15)]),
                                                    rect(3, 16.5, 17, 18)), W))
    icon("MainView/Preview/Synchronization.png", (ring(10, 10, 7.5, 1.6), W),
         (union(rect(9.3, 5, 10.7, 10.7), segment(10, 10, 14, 12, 1.4)), W))
    hover = Canvas(25, 25)
    hover.draw(rect(0, 0, 25, 25), (120, 170, 225, 255))
    hover.draw(rect(1, 1, 24, 24), (58, 122, 184, 255))
    hover.save("MainView/Preview/hover.png")
    bottom = Canvas(64, 28)
    bottom.gradient((58, 63, 68, 255), (30, 33, 36, 255))
    bottom.save("MainView/Preview/bottom_background.png")
    icon("MainView/ButtonIcon/StopViewing.png", (rect(5, 5, 15, 15), W))
    icon("MainView/ButtonIcon/StopViewing_dark.png", (rect(5, 5, 15, 15), INK))
    extend = Canvas(10, 25)
    extend.draw(rect(0, 0, 10, 25), (44, 48, 52, 255))
    extend.draw(polygon([(3, 9), (3, 16), (7.5, 12.5)]), W)
    extend.save("MainView/ButtonIcon/cycle_ctrl.png")
    icon("public/Volume/CloseSound.png", (polygon([(2, 7), (6, 7), (11, 3), (11, 17), (6, 13), (2, 13)]), W),
         (union(segment(13, 7, 18, 13, 1.6), segment(18, 7, 13, 13, 1.6)), RED))
    icon("public/Volume/OpenSound.png", (polygon([(2, 7), (6, 7), (11, 3), (11, 17), (6, 13), (2, 13)]), W),
         (minus(union(ring(11, 10, 4.5, 1.4), ring(11, 10, 8, 1.4)), rect(0, 0, 12.5, 20)), W))
    icon("MenuBar/FullScreen.png", (union(rect(2, 2, 8, 3.5), rect(2, 2, 3.5, 8), rect(12, 2, 18, 3.5),
                                          rect(16.5, 2, 18, 8), rect(2, 16.5, 8, 18), rect(2, 12, 3.5, 18),
                                          rect(12, 16.5, 18, 18), rect(16.5, 12, 18, 18)), (70, 76, 84, 255)))


def bar_icons():
    for name, shape in (("play", polygon([(6, 2), (6, 14), (15, 8)])),
                        ("pause", union(rect(5, 2, 8.5, 14), rect(11.5, 2, 15, 14))),
                        ("stop", rect(5, 3, 15, 13)),
                        ("playfastly", union(polygon([(2, 3), (2, 13), (10, 8)]), polygon([(10, 3), (10, 13), (18, 8)]))),
                        ("playslowly", union(polygon([(18, 3), (18, 13), (10, 8)]), polygon([(10, 3), (10, 13), (2, 8)]))),
                        ("forwardplay", union(polygon([(4, 3), (4, 13), (12, 8)]), rect(14, 3, 16, 13)))):
        icon("MainView/PlayBack/%s.png" % name, (shape, W), size=(20, 16))
    for name, top, bottom in (("playbar_normal", (74, 80, 86, 255), (42, 46, 50, 255)),
                              ("playbar_hover", (93, 143, 194, 255), (47, 95, 143, 255))):
        c = Canvas(36, 22)
        c.gradient(top, bottom)
        c.save("MainView/PlayBack/%s.png" % name)


def outlined(path, shape, size=23, grow=1.2):
    """A white cursor shape with a black outline, readable over any picture."""
    c = Canvas(size, size)
    c.draw(lambda x, y: any(shape(x + dx, y + dy) for dx in (-grow, 0, grow) for dy in (-grow, 0, grow)), BLACK)
    c.draw(shape, (255, 255, 255, 255))
    c.save(path)


def cursors():
    up = polygon([(11.5, 2), (4, 10), (9, 10), (9, 20), (14, 20), (14, 10), (19, 10)])
    turn = {
        "PTZ_Up": lambda x, y: (x, y), "Ptz_Down": lambda x, y: (x, 23 - y),
        "Ptz_Left": lambda x, y: (y, x), "Ptz_Right": lambda x, y: (y, 23 - x)}
    for name, f in turn.items():
        outlined("cursor/%s.png" % name, (lambda f: lambda x, y: up(*f(x, y)))(f))
    diag = polygon([(3, 3), (13, 3), (9.5, 6.5), (19, 16), (16, 19), (6.5, 9.5), (3, 13)])
    corner = {
        "Ptz_UpLeft": lambda x, y: (x, y), "Ptz_UpRight": lambda x, y: (23 - x, y),
        "Ptz_DownLeft": lambda x, y: (x, 23 - y), "Ptz_DownRight": lambda x, y: (23 - x, 23 - y)}
    for name, f in corner.items():
        outlined("cursor/%s.png" % name, (lambda f: lambda x, y: diag(*f(x, y)))(f))
    outlined("cursor/Ptz_Auto.png", union(ring(11.5, 11.5, 8, 1.8), polygon([(11.5, 1), (8, 5.5), (15, 5.5)]),
                                          circle(11.5, 11.5, 2)))
    outlined("cursor/EZoom.png", union(ring(9.5, 9.5, 6.5, 1.8), segment(14, 14, 20.5, 20.5, 2.6),
                                       rect(6, 8.7, 13, 10.3), rect(8.7, 6, 10.3, 13)))
    outlined("cursor/3DPosition.png", union(minus(rect(4, 4, 25, 25), rect(5.8, 5.8, 23.2, 23.2)),
                                            rect(13.7, 9, 15.3, 20), rect(9, 13.7, 20, 15.3)), size=29)


if __name__ == "__main__":
    buttons()
    bar_icons()
    cursors()
