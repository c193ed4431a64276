#!/usr/bin/env python3
"""Draws the alarm panel's and alarm preview's images (our own simple drawings).

Uses the drawing helpers of make-control-images.py (standard library only).
Run from anywhere: python3 make-alarm-images.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("controls", os.path.join(HERE, "make-control-images.py"))
k = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(k)

GREY = (216, 216, 216, 255)
WHITE = (255, 255, 255, 255)


def bar_and_video():
    c = k.Canvas(200, 30)
    c.gradient((90, 90, 90, 255), (46, 46, 46, 255))
    c.draw(k.rect(0, 0, 200, 1), (138, 138, 138, 255))
    c.save("MainView/AlarmInfo.png")
    c = k.Canvas(160, 120)
    c.draw(k.rect(0, 0, 160, 120), (20, 20, 20, 255))
    c.draw(k.minus(k.rect(0, 0, 160, 120), k.rect(2, 2, 158, 118)), (60, 60, 60, 255))
    c.draw(k.polygon([(70, 45), (70, 75), (96, 60)]), (60, 60, 60, 255))
    c.save("MainView/PlayBack/play_background.png")


def buttons():
    c = k.Canvas(20, 20)
    c.draw(k.rounded(1, 3, 19, 17, 3), (46, 139, 58, 255))
    c.draw(k.polygon([(7, 6), (7, 14), (14, 10)]), WHITE)
    c.save("MainView/ButtonIcon/StartViewing.png")

    c = k.Canvas(20, 20)
    c.draw(k.rect(2, 5, 18, 16), (244, 244, 244, 255))
    c.draw(k.minus(k.rect(2, 5, 18, 16), k.rect(3, 6, 17, 15)), (58, 95, 168, 255))
    c.draw(k.union(k.segment(2.5, 5.5, 10, 11, 1.4), k.segment(10, 11, 17.5, 5.5, 1.4)), (58, 95, 168, 255))
    c.save("AlarmEvent/Email.png")

    c = k.Canvas(22, 22)
    bell = k.union(k.polygon([(5, 16), (6, 9), (9, 4), (13, 4), (16, 9), (17, 16)]), k.rect(3, 15, 19, 17),
                   k.circle(11, 18.5, 1.8))
    c.draw(bell, (240, 192, 64, 255))
    c.draw(k.circle(17, 5, 3.2), (216, 48, 48, 255))
    c.draw(k.circle(17, 5, 1.2), WHITE)
    c.save("AlarmEvent/AlarmPreview.png")


def playback_buttons():
    c = k.Canvas(40, 32)
    c.draw(k.union(k.rounded(11, 6, 17, 26, 1.5), k.rounded(23, 6, 29, 26, 1.5)), (235, 235, 235, 255))
    c.save("MainView/ButtonIcon/PauseViewing.png")
    c = k.Canvas(40, 32)
    c.draw(k.union(k.polygon([(10, 6), (10, 26), (24, 16)]), k.rounded(25, 6, 30, 26, 1.5)), (235, 235, 235, 255))
    c.save("MainView/ButtonIcon/StepPlay.png")


def pin(name, colour, released):
    c = k.Canvas(20, 20)
    if released:  # lying down: the panel hides by itself
        shape = k.union(k.rect(2, 7, 4, 13), k.rect(4, 8, 10, 12), k.rect(10, 5, 12, 15), k.segment(12, 10, 18, 10, 1.5))
    else:  # pinned: the panel stays
        shape = k.union(k.rect(7, 2, 13, 4), k.rect(8, 4, 12, 10), k.rect(5, 10, 15, 12), k.segment(10, 12, 10, 18, 1.5))
    c.draw(shape, colour)
    c.save("AlarmEvent/" + name)


def chevron(name, colour, up):
    c = k.Canvas(20, 20)
    if up:
        shape = k.union(k.segment(4, 13, 10, 7, 2.5), k.segment(10, 7, 16, 13, 2.5))
    else:
        shape = k.union(k.segment(4, 7, 10, 13, 2.5), k.segment(10, 13, 16, 7, 2.5))
    c.draw(shape, colour)
    c.save("AlarmEvent/" + name)


if __name__ == "__main__":
    bar_and_video()
    playback_buttons()
    buttons()
    pin("ding.png", GREY, False)
    pin("ding_hover.png", WHITE, False)
    pin("ding_release.png", GREY, True)
    pin("ding_release_hover.png", WHITE, True)
    chevron("show.png", GREY, True)
    chevron("ShowOn.png", WHITE, True)
    chevron("hide.png", GREY, False)
    chevron("HideOn.png", WHITE, False)
