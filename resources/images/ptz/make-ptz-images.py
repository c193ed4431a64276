#!/usr/bin/env python3
"""Draws the images of the PTZ panel and the device tools (arming states, patrol table buttons).

Our own simple drawings on the canvas of ../make-control-images.py.
Run from anywhere: python3 make-ptz-images.py
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("controls", os.path.join(HERE, "..", "make-control-images.py"))
k = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(k)

S = 24
C = S / 2


def arrow(angle):
    """A filled arrow head pointing at angle (degrees, 0 = right, 90 = up)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), -math.sin(a)
    px, py = -uy, ux
    tip = (C + ux * 8, C + uy * 8)
    b1 = (C - ux * 3 + px * 7, C - uy * 3 + py * 7)
    b2 = (C - ux * 3 - px * 7, C - uy * 3 - py * 7)
    return k.polygon([tip, b1, b2])


def icon(path, *layers, size=S):
    c = k.Canvas(size, size)
    for shape, colour in layers:
        c.draw(shape, colour)
    c.save(path)


def pad():
    names = {"up": 90, "down": 270, "left": 180, "right": 0,
             "upleft": 135, "upright": 45, "downleft": 225, "downright": 315}
    for name, angle in names.items():
        icon("ptz/%s.png" % name, (arrow(angle), k.DARK))
    icon("ptz/auto.png", (k.ring(C, C, 8, 2.2), k.DARK), (arrow(0), (0, 0, 0, 0)),
         (k.polygon([(C + 5, C - 9), (C + 10, C - 4), (C + 3, C - 3)]), k.DARK))
    icon("ptz/plus.png", (k.union(k.rect(5, 10.5, 19, 13.5), k.rect(10.5, 5, 13.5, 19)), k.DARK))
    icon("ptz/minus.png", (k.rect(5, 10.5, 19, 13.5), k.DARK))


def lens():
    icon("ptz/zoom.png", (k.ring(10, 10, 7, 2), k.DARK), (k.segment(15, 15, 21, 21, 3), k.DARK))
    icon("ptz/focus.png", (k.ring(C, C, 9, 1.8), k.DARK), (k.circle(C, C, 3), k.BLUE),
         (k.union(k.rect(11, 1, 13, 6), k.rect(11, 18, 13, 23), k.rect(1, 11, 6, 13), k.rect(18, 11, 23, 13)),
          k.DARK))
    blades = k.union(*[k.segment(C + 8 * math.cos(math.radians(a)), C + 8 * math.sin(math.radians(a)),
                                 C + 3 * math.cos(math.radians(a + 70)), C + 3 * math.sin(math.radians(a + 70)), 1.6)
                       for a in range(0, 360, 60)])
    icon("ptz/iris.png", (k.ring(C, C, 10, 2), k.DARK), (blades, k.DARK))


def tools():
    cube = k.union(k.segment(5, 9, 14, 9, 1.6), k.segment(5, 9, 5, 19, 1.6), k.segment(5, 19, 14, 19, 1.6),
                   k.segment(14, 9, 14, 19, 1.6), k.segment(5, 9, 10, 4, 1.6), k.segment(14, 9, 19, 4, 1.6),
                   k.segment(10, 4, 19, 4, 1.6), k.segment(19, 4, 19, 14, 1.6), k.segment(14, 19, 19, 14, 1.6))
    icon("ptz/3d.png", (cube, k.DARK))
    icon("ptz/keyfocus.png", (k.ring(C, C, 9, 1.8), k.DARK), (k.circle(C, C, 4), k.GREEN))
    icon("ptz/resetpos.png", (k.ring(C, C, 8, 2.2), k.DARK),
         (k.polygon([(C - 11, C - 2), (C - 5, C - 2), (C - 8, C + 3)]), k.DARK), (k.circle(C, C, 2.5), k.DARK))
    bulb = k.union(k.circle(C, 10, 6.5), k.rect(9, 14, 15, 19))
    icon("MainView/PTZ/light.png", (bulb, k.YELLOW), (k.rect(9, 19, 15, 22), k.DARK),
         (k.union(k.segment(2, 4, 5, 6, 1.5), k.segment(22, 4, 19, 6, 1.5)), k.YELLOW))
    icon("MainView/PTZ/LightFalse.png", (bulb, k.GREY), (k.rect(9, 19, 15, 22), k.DARK))
    blade = lambda a: k.segment(C, 20, C + 11 * math.cos(math.radians(a)), 20 - 11 * math.sin(math.radians(a)), 2.4)
    arc = lambda x, y: 9 ** 2 <= (x - C) ** 2 + (y - 20) ** 2 <= 11 ** 2 and y < 20
    icon("MainView/PTZ/WiperLeft.png", (blade(150), k.DARK), (k.circle(C, 20, 2), k.DARK))
    icon("MainView/PTZ/rain_brush.png", (arc, (58, 148, 214, 140)), (blade(60), k.BLUE),
         (k.circle(C, 20, 2), k.DARK))


def tabs():
    icon("ptz/call.png", (k.polygon([(7, 4), (20, 12), (7, 20)]), k.GREEN))
    icon("ptz/stop.png", (k.rect(6, 6, 18, 18), k.RED))
    icon("ptz/record.png", (k.circle(C, C, 7), k.RED))
    icon("ptz/recordstop.png", (k.ring(C, C, 9, 2), k.RED), (k.rect(8, 8, 16, 16), k.DARK))
    pencil = k.polygon([(5, 19), (6, 14), (16, 4), (20, 8), (10, 18)])
    icon("ptz/edit.png", (pencil, k.BLUE), (k.polygon([(5, 19), (6, 14), (10, 18)]), k.DARK))
    cross = k.union(k.segment(6, 6, 18, 18, 3), k.segment(18, 6, 6, 18, 3))
    icon("ptz/remove.png", (cross, k.RED))
    icon("button/Remove.png", (k.circle(8, 8, 7), k.RED),
         (k.rect(4, 7, 12, 9), k.WHITE), size=16)
    icon("button/tool_btn_add.png", (k.circle(8, 8, 7), k.GREEN),
         (k.union(k.rect(4, 7, 12, 9), k.rect(7, 4, 9, 12)), k.WHITE), size=16)


def guard():
    shield = k.polygon([(C, 2), (21, 6), (20, 14), (C, 22), (4, 14), (3, 6)])
    icon("AlarmEvent/Alarm.png", (shield, k.GREEN), (k.union(k.segment(8, 12, 11, 16, 2.4),
                                                             k.segment(11, 16, 17, 8, 2.4)), k.WHITE))
    icon("AlarmEvent/AlarmClean.png", (shield, k.GREY), (k.rect(7, 11, 17, 13.5), k.WHITE))


if __name__ == "__main__":
    pad()
    lens()
    tools()
    tabs()
    guard()
