#!/usr/bin/env python3
"""Draws the e-map tree icons: a folded map (a group's map row) and a map pin (a camera placed on
its group's map).  Our own simple drawings, made with the shape helpers of
../make-control-images.py.  Run from anywhere: python3 make-emap-images.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("controls", os.path.join(HERE, "..", "make-control-images.py"))
draw = importlib.util.module_from_spec(spec)
spec.loader.exec_module(draw)

PAPER = (236, 226, 196, 255)
FOLD = (206, 194, 160, 255)
EDGE = (120, 108, 84, 255)
ROUTE = (58, 148, 214, 255)
PIN = (226, 72, 52, 255)
PIN_EDGE = (150, 40, 28, 255)
WHITE = (255, 255, 255, 255)


def folded_map():
    c = draw.Canvas(16, 16)
    panels = [[(1, 3), (6, 1), (6, 13), (1, 15)], [(6, 1), (10, 3), (10, 15), (6, 13)],
              [(10, 3), (15, 1), (15, 13), (10, 15)]]
    outline = [[(x + dx, y + dy) for (x, y), (dx, dy) in zip(p, [(-0.6, -0.6), (0.6, -0.6), (0.6, 0.6), (-0.6, 0.6)])]
               for p in panels]
    for shape in outline:
        c.draw(draw.polygon(shape), EDGE)
    for i, shape in enumerate(panels):
        c.draw(draw.polygon(shape), FOLD if i == 1 else PAPER)
    c.draw(draw.union(draw.segment(2.5, 11, 5, 7, 1.3), draw.segment(5, 7, 8, 9.5, 1.3),
                      draw.segment(8, 9.5, 13.5, 5, 1.3)), ROUTE)
    c.draw(draw.circle(13.5, 5, 1.4), PIN)
    c.save("eMap/map.png")


def map_pin():
    c = draw.Canvas(16, 16)
    head = draw.circle(8, 6, 5.2)
    tip = draw.polygon([(4, 9), (12, 9), (8, 15.5)])
    c.draw(draw.union(draw.circle(8, 6, 6), draw.polygon([(3.3, 9), (12.7, 9), (8, 16)])), PIN_EDGE)
    c.draw(draw.union(head, tip), PIN)
    c.draw(draw.circle(8, 6, 2.2), WHITE)
    c.save("eMap/mark.png")


if __name__ == "__main__":
    folded_map()
    map_pin()
