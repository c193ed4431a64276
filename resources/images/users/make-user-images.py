#!/usr/bin/env python3
"""Draws the icons of the user management page and the system options dialog.

Our own simple drawings, written as PNG with the drawing helpers of ../make-control-images.py.
Run from anywhere: python3 make-user-images.py
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("controls", os.path.join(HERE, "..", "make-control-images.py"))
k = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(k)

WHITE = (255, 255, 255, 255)


def page_icon(name, shape):
    c = k.Canvas(24, 24)
    c.draw(k.rounded(1, 1, 23, 23, 5), k.BLUE)
    shape(c)
    c.save(os.path.join("users", name))


def general(c):
    c.draw(k.ring(12, 12, 7, 3), WHITE)
    for i in range(8):
        a = i * math.pi / 4
        c.draw(k.circle(12 + 8 * math.cos(a), 12 + 8 * math.sin(a), 1.8), WHITE)


def folder(c):
    c.draw(k.rounded(5, 7, 11, 10, 1), WHITE)
    c.draw(k.rounded(5, 9, 19, 18, 1.5), WHITE)


def bell(c):
    c.draw(k.polygon([(7, 16), (8, 9), (12, 5.5), (16, 9), (17, 16)]), WHITE)
    c.draw(k.rect(6, 16, 18, 17.5), WHITE)
    c.draw(k.circle(12, 19, 1.6), WHITE)


def mail(c):
    c.draw(k.rect(5, 7, 19, 17), WHITE)
    c.draw(k.segment(5.5, 7.5, 12, 13, 1.4), k.BLUE)
    c.draw(k.segment(18.5, 7.5, 12, 13, 1.4), k.BLUE)


def speaker():
    c = k.Canvas(24, 24)
    c.draw(k.polygon([(4, 9), (8, 9), (13, 4.5), (13, 19.5), (8, 15), (4, 15)]), k.DARK)
    c.draw(k.minus(k.ring(13, 12, 5.5, 1.6), k.rect(0, 0, 14, 24)), k.BLUE)
    c.draw(k.minus(k.ring(13, 12, 9, 1.6), k.rect(0, 0, 14, 24)), k.BLUE)
    c.save(os.path.join("users", "broadcast.png"))


def list_button(name, top, bottom, edge):
    c = k.Canvas(120, 27)
    c.gradient(top, bottom, k.rounded(0, 0, 120, 27, 3))
    if edge:
        c.draw(k.rect(0, 0, 3, 27), edge)
    c.save(os.path.join("users", name))


if __name__ == "__main__":
    page_icon("General.png", general)
    page_icon("File.png", folder)
    page_icon("Alarm.png", bell)
    page_icon("Email.png", mail)
    speaker()
    list_button("config_Button_default.png", (214, 214, 214, 255), (200, 200, 200, 255), None)
    list_button("config_Button_hover.png", (236, 240, 244, 255), (214, 222, 230, 255), None)
    list_button("config_Button.png", (246, 248, 250, 255), (226, 232, 238, 255), k.BLUE)
