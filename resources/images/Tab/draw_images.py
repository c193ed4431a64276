#!/usr/bin/env python3
"""Draws the tab bar and control panel pictures (our own simple drawings).

Run from this folder: python3 draw_images.py. Writes ../Tab/*.png and ../ControlPanel/*.png.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PANEL = os.path.join(HERE, "..", "ControlPanel")


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


# Shapes in unit coordinates (0..1 across the picture); each answers "inside?".
def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    return lambda x, y: (r - w) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def line(x0, y0, x1, y1, w):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= w / 2
    return inside


def triangle(ax, ay, bx, by, cx, cy):
    def side(px, py, qx, qy, x, y):
        return (qx - px) * (y - py) - (qy - py) * (x - px)
    def inside(x, y):
        s = [side(ax, ay, bx, by, x, y), side(bx, by, cx, cy, x, y), side(cx, cy, ax, ay, x, y)]
        return all(v >= 0 for v in s) or all(v <= 0 for v in s)
    return inside


SYMBOLS = {
    "Control-Panel": [circle(cx, cy, 0.08) for cx in (0.3, 0.5, 0.7) for cy in (0.3, 0.5, 0.7)],
    "Main-View": [rect(0.2, 0.2, 0.47, 0.47), rect(0.53, 0.2, 0.8, 0.47),
                  rect(0.2, 0.53, 0.47, 0.8), rect(0.53, 0.53, 0.8, 0.8)],
    "Map-View": [ring(0.5, 0.4, 0.2, 0.08), triangle(0.33, 0.5, 0.67, 0.5, 0.5, 0.85)],
    "Event-Search": [ring(0.43, 0.43, 0.22, 0.07), line(0.58, 0.58, 0.8, 0.8, 0.1)],
    "PlayBack": [triangle(0.3, 0.2, 0.3, 0.8, 0.8, 0.5)],
    "Stream-Import": [rect(0.44, 0.15, 0.56, 0.55), triangle(0.28, 0.5, 0.72, 0.5, 0.5, 0.75),
                      rect(0.2, 0.8, 0.8, 0.86)],
    "Local-log-search": [rect(0.22, 0.22 + i * 0.17, 0.78, 0.3 + i * 0.17) for i in range(4)],
    "User-Management": [circle(0.5, 0.33, 0.15), triangle(0.22, 0.82, 0.78, 0.82, 0.5, 0.48)],
    "DVR-Management": [rect(0.15, 0.35, 0.85, 0.65), circle(0.75, 0.5, 0.05)],
    "NVR-Management": [rect(0.2, 0.18 + i * 0.22, 0.8, 0.34 + i * 0.22) for i in range(3)],
    "Streaming-Media-Servers": [rect(0.2, 0.2, 0.5, 0.8), ring(0.5, 0.5, 0.28, 0.06),
                                ring(0.5, 0.5, 0.4, 0.06)],
    "Stream-Config": [ring(0.5, 0.5, 0.22, 0.1)]
    + [line(0.5 + 0.22 * math.cos(a), 0.5 + 0.22 * math.sin(a),
            0.5 + 0.34 * math.cos(a), 0.5 + 0.34 * math.sin(a), 0.1)
       for a in [k * math.pi / 4 for k in range(8)]],
    "System-Option": [rect(0.2, 0.28, 0.8, 0.32), rect(0.2, 0.48, 0.8, 0.52), rect(0.2, 0.68, 0.8, 0.72),
                      circle(0.35, 0.3, 0.08), circle(0.65, 0.5, 0.08), circle(0.45, 0.7, 0.08)],
    "AlarmEvent": [triangle(0.5, 0.15, 0.15, 0.82, 0.85, 0.82)],
}
ALARM_MARK = [rect(0.46, 0.38, 0.54, 0.62), rect(0.46, 0.68, 0.54, 0.74)]


def draw_icon(path, width, height, shapes, holes=(), fg=(255, 255, 255), bg=(56, 120, 168)):
    # The symbol and its round disk keep to a centred square, so a picture wider than high
    # still shows a circle, not an ellipse.
    side = min(width, height)
    left, top = (width - side) / 2, (height - side) / 2

    def coverage(px, py, inside):
        hits = 0
        for sx in range(3):
            for sy in range(3):
                if inside((px + (sx + 0.5) / 3 - left) / side, (py + (sy + 0.5) / 3 - top) / side):
                    hits += 1
        return hits

    disk = circle(0.5, 0.5, 0.48)

    def pixel(px, py):
        hits = coverage(px, py, lambda x, y: any(s(x, y) for s in shapes) and not any(h(x, y) for h in holes))
        if hits:
            return bytes(fg) + bytes([255 * hits // 9])
        return bytes(bg) + bytes([255 * coverage(px, py, disk) // 9])
    write_png(path, width, height, pixel)


def draw_fill(path, width, height, colour_at):
    write_png(path, width, height, lambda x, y: bytes(colour_at(x, y)) + b"\xff")


def main():
    for name, shapes in SYMBOLS.items():
        holes = ALARM_MARK if name == "AlarmEvent" else ()
        panel_name = name + ".png"
        tab_name = "PlayBackTab.png" if name == "PlayBack" else "ico_" + name + ".png"
        if name == "Streaming-Media-Servers":
            tab_name = "ico_Stream-media-servers.png"
        draw_icon(os.path.join(PANEL, panel_name), 80, 70, shapes, holes)
        draw_icon(os.path.join(HERE, tab_name), 32, 32, shapes, holes)
    draw_fill(os.path.join(HERE, "tab_bg.png"), 8, 42, lambda x, y: (38 - y // 3, 44 - y // 3, 52 - y // 3))
    draw_fill(os.path.join(HERE, "TabSelect.png"), 8, 39, lambda x, y: (70, 110 - y, 160 - y))
    draw_fill(os.path.join(HERE, "TabUnselect.png"), 8, 39, lambda x, y: (60 - y // 2, 64 - y // 2, 72 - y // 2))
    cross = [line(0.25, 0.25, 0.75, 0.75, 0.14), line(0.75, 0.25, 0.25, 0.75, 0.14)]
    draw_icon(os.path.join(HERE, "TabClose.png"), 20, 20, cross, bg=(90, 90, 90))
    draw_icon(os.path.join(HERE, "TabCloseHover.png"), 20, 20, cross, bg=(200, 40, 40))
    draw_icon(os.path.join(HERE, "DetailBtn.png"), 13, 13, [triangle(0.15, 0.3, 0.85, 0.3, 0.5, 0.75)],
              bg=(0, 0, 0))


if __name__ == "__main__":
    main()
