#!/usr/bin/env python3
"""Draws the timeline pictures (record bar, background, tag marker, move and zoom buttons, row menu).

Our own simple drawings; reuses the canvas and shapes of ../../make-control-images.py.
Run from anywhere: python3 make-timeslider-images.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_found = importlib.util.spec_from_file_location("controls", os.path.join(HERE, "..", "..", "make-control-images.py"))
k = importlib.util.module_from_spec(_found)
_found.loader.exec_module(k)

OUT = "public/Timeslider/"
BAR_DARK = (24, 26, 30, 255)
BAR_EDGE = (70, 74, 80, 255)


def groove():
    for name in ("slider-left-bar", "slider-bar", "slider-right-bar"):
        c = k.Canvas(2, 11)
        c.gradient((52, 56, 62, 255), (30, 32, 36, 255))
        c.draw(k.rect(0, 0, 2, 1), BAR_EDGE)
        c.draw(k.rect(0, 10, 2, 11), (14, 15, 17, 255))
        if name == "slider-left-bar":
            c.draw(k.rect(0, 0, 1, 11), BAR_EDGE)
        if name == "slider-right-bar":
            c.draw(k.rect(1, 0, 2, 11), BAR_EDGE)
        c.save(OUT + name + ".png")


def background():
    # Dark behind the record bar and the ticks (rows 0..37), light behind the hour labels below.
    c = k.Canvas(6, 78)
    c.gradient((46, 49, 54, 255), (22, 23, 26, 255), lambda x, y: y < 38)
    c.gradient((214, 216, 220, 255), (188, 190, 194, 255), lambda x, y: y >= 38)
    c.draw(k.rect(0, 0, 6, 1), (80, 84, 90, 255))
    c.draw(k.rect(0, 37, 6, 38), (10, 10, 12, 255))
    c.save(OUT + "timeslider_Background.png")


def tag_marker():
    c = k.Canvas(18, 18)
    flag = k.polygon([(3, 1), (16, 1), (13, 6), (16, 11), (3, 11)])
    c.draw(k.rect(2, 1, 4, 18), k.LIGHT)
    c.draw(flag, k.YELLOW)
    c.draw(k.circle(7, 6, 1.4), k.DARK)
    c.save(OUT + "Tag.png")


def arrows():
    for name, pts in (("move-left", [(15, 5), (7, 11.5), (15, 18)]), ("move-right", [(9, 5), (17, 11.5), (9, 18)])):
        c = k.Canvas(24, 23)
        c.draw(k.rounded(0, 0, 24, 23, 4), (60, 64, 70, 255))
        c.draw(k.rounded(1, 1, 23, 22, 3), (36, 39, 44, 255))
        c.draw(k.polygon(pts), k.LIGHT)
        c.save(OUT + name + ".png")
    for name, sign, face in (("zoomin", "+", k.LIGHT), ("zoomout", "-", k.LIGHT)):
        c = k.Canvas(32, 26)
        c.draw(k.ring(13, 11, 7.5, 2.2), face)
        c.draw(k.segment(18.5, 16.5, 25, 23, 3), face)
        c.draw(k.rect(9, 10, 17, 12), face)
        if sign == "+":
            c.draw(k.rect(12, 7, 14, 15), face)
        c.save(OUT + name + ".png")
    hover = k.Canvas(32, 26)
    hover.draw(k.rounded(0, 0, 32, 26, 4), (255, 255, 255, 40))
    hover.save(OUT + "zoom_hover.png")
    pressed = k.Canvas(32, 26)
    pressed.draw(k.rounded(0, 0, 32, 26, 4), (58, 148, 214, 110))
    pressed.save(OUT + "zoom_in.png")


def multi_buttons():
    def button(name, *layers):
        c = k.Canvas(19, 19)
        c.draw(k.rounded(0, 0, 19, 19, 3), (56, 58, 64, 255))
        for shape, colour in layers:
            c.draw(shape, colour)
        c.save(OUT + name + ".png")

    button("MultiMoveLeft", (k.polygon([(12.5, 4), (6, 9.5), (12.5, 15)]), k.LIGHT))
    button("MultiMoveRight", (k.polygon([(6.5, 4), (13, 9.5), (6.5, 15)]), k.LIGHT))
    button("MultiZoomin", (k.rect(4, 8.5, 15, 10.5), k.LIGHT), (k.rect(8.5, 4, 10.5, 15), k.LIGHT))
    button("MultiZoomout", (k.rect(4, 8.5, 15, 10.5), k.LIGHT))
    menu = k.Canvas(12, 12)
    menu.draw(k.rounded(0, 0, 12, 12, 2), (90, 96, 104, 255))
    for y in (3, 5.5, 8):
        menu.draw(k.rect(2.5, y, 9.5, y + 1.2), k.WHITE)
    menu.save(OUT + "Menu.png")


if __name__ == "__main__":
    groove()
    background()
    tag_marker()
    arrows()
    multi_buttons()
