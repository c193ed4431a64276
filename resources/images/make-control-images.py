#!/usr/bin/env python3
"""Draws the kit controls' images (volume pop-up, thumbnail strip, playback menus).

Our own simple drawings, written as PNG with the standard library only.
Run from anywhere: python3 make-control-images.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def draw(self, inside, colour, samples=4):
        """Blends colour over every pixel in proportion to the area inside() covers."""
        r, g, b, a = colour
        for y in range(self.h):
            for x in range(self.w):
                hits = 0
                for sy in range(samples):
                    for sx in range(samples):
                        if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples):
                            hits += 1
                if hits:
                    self.blend(x, y, (r, g, b, a * hits / (samples * samples)))

    def blend(self, x, y, colour):
        r, g, b, a = colour
        a /= 255.0
        br, bg, bb, ba = self.px[y][x]
        ba /= 255.0
        oa = a + ba * (1 - a)
        if oa <= 0:
            return
        mix = lambda s, d: (s * a + d * ba * (1 - a)) / oa
        self.px[y][x] = (round(mix(r, br)), round(mix(g, bg)), round(mix(b, bb)), round(oa * 255))

    def gradient(self, top, bottom, inside=lambda x, y: True):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = tuple(round(top[i] + (bottom[i] - top[i]) * t) for i in range(4))
            for x in range(self.w):
                if inside(x + 0.5, y + 0.5):
                    self.blend(x, y, c)

    def save(self, relative):
        path = os.path.join(HERE, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.px)
        chunk = lambda tag, data: (struct.pack(">I", len(data)) + tag + data +
                                   struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
               chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(path, "wb") as f:
            f.write(png)


# ---- shapes: predicates on (x, y) ----
def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= (width / 2) ** 2
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


BLUE = (58, 148, 214, 255)
LIGHT = (230, 236, 242, 255)
DARK = (46, 52, 60, 255)
GREY = (140, 146, 152, 255)
WHITE = (255, 255, 255, 255)
RED = (214, 64, 52, 255)
GREEN = (70, 170, 90, 255)
YELLOW = (240, 196, 40, 255)


def volume():
    bg = Canvas(27, 128)
    bg.draw(rounded(0, 0, 27, 128, 3), (70, 76, 84, 255))
    bg.draw(rounded(1, 1, 26, 127, 2), (38, 42, 48, 240))
    bg.save("public/Volume/VolumeBg.png")
    groove = Canvas(6, 96)
    groove.draw(rounded(0, 0, 6, 96, 3), (20, 22, 26, 255))
    groove.draw(rounded(1, 1, 5, 95, 2), (96, 104, 112, 255))
    groove.save("public/Volume/VolumeGroove.png")
    for name, face in (("VolumeThumb", LIGHT), ("VolumeThumbPress", BLUE)):
        thumb = Canvas(19, 19)
        thumb.draw(circle(9.5, 9.5, 8.5), (30, 34, 40, 255))
        thumb.draw(circle(9.5, 9.5, 7.2), face)
        thumb.draw(circle(7.5, 7.0, 2.5), (255, 255, 255, 120))
        thumb.save("public/Volume/%s.png" % name)


def photo_browser():
    for name, w in (("left", 6), ("mid", 8), ("right", 6)):
        c = Canvas(w, 43)
        c.gradient((74, 80, 88, 255), (34, 38, 44, 255))
        if name == "left":
            c.draw(rect(0, 0, 1, 43), (110, 118, 128, 255))
        if name == "right":
            c.draw(rect(w - 1, 0, w, 43), (110, 118, 128, 255))
        c.draw(rect(0, 0, w, 1), (120, 128, 138, 255))
        c.save("public/PhotoBrowser/PhotoBrowser_bg_%s.png" % name)
    for side in ("left", "right"):
        for hover in (False, True):
            c = Canvas(27, 42)
            c.draw(rounded(1, 1, 26, 41, 3), (96, 104, 112, 255) if hover else (58, 64, 72, 255))
            tip, back = (8, 19) if side == "left" else (19, 8)
            c.draw(polygon([(tip, 21), (back, 13), (back, 29)]), BLUE if hover else LIGHT)
            suffix = "_hover" if hover else ""
            c.save("public/PhotoBrowser/Photo-%s-btn%s.png" % (side, suffix))


def selected_row():
    """The selected row, stretched over each cell: no side edges, so cells join without seams."""
    c = Canvas(12, 12)
    c.gradient((211, 227, 248, 255), (189, 208, 237, 255))
    c.draw(rect(0, 0, 12, 1), (120, 150, 200, 255))
    c.draw(rect(0, 11, 12, 12), (120, 150, 200, 255))
    c.save("public/TreeView/ViewMidItem.png")


def camera(c, x, y, colour):
    c.draw(rounded(x, y + 3, x + 14, y + 13, 2), colour)
    c.draw(polygon([(x + 14, y + 8), (x + 20, y + 4), (x + 20, y + 12)]), colour)
    c.draw(circle(x + 7, y + 8, 2.5), (255, 255, 255, 200))


def tag(c, colour):
    c.draw(polygon([(1, 5), (6, 1), (15, 1), (15, 10), (6, 10)]), colour)
    c.draw(circle(5, 5.5, 1.3), WHITE)


def preview_images():
    switch = Canvas(32, 22)
    switch.draw(rounded(0, 0, 32, 22, 5), (30, 36, 44, 230))
    camera(switch, 5, 3, (88, 166, 220, 255))
    switch.save("MainView/Preview/Switchcamera.png")
    quick = Canvas(16, 16)
    tag(quick, BLUE)
    quick.draw(union(rect(9, 11, 16, 13), rect(11.5, 8.5, 13.5, 16)), GREEN)
    quick.save("MainView/Preview/QuickAddTag.png")
    custom = Canvas(16, 16)
    tag(custom, BLUE)
    custom.draw(segment(8, 15, 15, 8, 2.2), YELLOW)
    custom.draw(segment(7.5, 15.5, 8.6, 14.4, 2.2), DARK)
    custom.save("MainView/Preview/CustomAddTag.png")


def playback_images():
    def icon(name, *layers):
        c = Canvas(16, 16)
        for shape, colour in layers:
            c.draw(shape, colour)
        c.save("Playback/%s.png" % name)

    frame = minus(rect(1, 2, 15, 14), rect(2.5, 3.5, 13.5, 12.5))
    icon("SwitchDynamicAnalysis", (frame, GREY), (ring(7, 7, 4, 1.6), BLUE), (segment(9.5, 9.5, 14, 14, 2), BLUE))
    icon("DynamicPainter", (frame, GREY), (segment(4, 12, 12, 4, 2.5), YELLOW), (circle(3.5, 12.5, 1.2), DARK))
    icon("DynamicFullScreen", (rect(2, 3, 14, 13), (88, 166, 220, 160)), (frame, BLUE))
    icon("DynamicClearScreen", (frame, GREY), (segment(4, 4, 12, 12, 2), RED), (segment(12, 4, 4, 12, 2), RED))
    icon("DynamicAnalysis", (polygon([(4, 2), (14, 8), (4, 14)]), GREEN))
    icon("DynamicPre", (polygon([(10, 2), (3, 8), (10, 14)]), BLUE), (rect(11, 2, 13, 14), BLUE))
    icon("DynamicNext", (polygon([(6, 2), (13, 8), (6, 14)]), BLUE), (rect(3, 2, 5, 14), BLUE))
    tagbar = Canvas(16, 16)
    tag(tagbar, YELLOW)
    tagbar.draw(rect(1, 13, 15, 15), GREY)
    tagbar.save("Playback/ShowTagToolBar.png")
    eye = union(polygon([(1, 8), (5, 4), (11, 4), (15, 8), (11, 12), (5, 12)]))
    icon("See", (eye, LIGHT), (minus(eye, polygon([(2.5, 8), (5.5, 5), (10.5, 5), (13.5, 8), (10.5, 11), (5.5, 11)])), DARK),
         (circle(8, 8, 2.6), BLUE), (circle(8, 8, 1.1), DARK))


if __name__ == "__main__":
    volume()
    photo_browser()
    preview_images()
    playback_images()
    selected_row()
