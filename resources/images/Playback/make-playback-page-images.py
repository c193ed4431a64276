#!/usr/bin/env python3
"""Draws the pictures of the playback page: record-type marks, tag-list buttons, the side tools' close
button.

Our own simple drawings; reuses the canvas and shapes of ../make-control-images.py.
Run from anywhere: python3 make-playback-page-images.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_found = importlib.util.spec_from_file_location("controls", os.path.join(HERE, "..", "make-control-images.py"))
k = importlib.util.module_from_spec(_found)
_found.loader.exec_module(k)


def record_marks():
    for name, colour in (("IconContinuous", (103, 121, 254, 255)), ("IconEvent", (197, 113, 43, 255)),
                         ("IconCommand", (141, 239, 41, 255))):
        c = k.Canvas(16, 16)
        c.draw(k.rounded(1, 4, 15, 12, 2), k.DARK)
        c.draw(k.rounded(2, 5, 14, 11, 2), colour)
        c.save("public/Timeslider/" + name + ".png")


def tag_list_buttons():
    c = k.Canvas(20, 20)
    c.draw(k.segment(4, 16, 14, 6, 3), k.LIGHT)
    c.draw(k.segment(14, 6, 16.5, 3.5, 3), k.YELLOW)
    c.save("Playback/Edit.png")
    c = k.Canvas(20, 20)
    c.draw(k.union(k.segment(5, 5, 15, 15, 3), k.segment(15, 5, 5, 15, 3)), k.RED)
    c.save("Playback/Delete.png")


def side_tools():
    c = k.Canvas(22, 22)
    c.draw(k.ring(11, 11, 9, 2), k.GREY)
    c.draw(k.union(k.segment(7, 7, 15, 15, 2.2), k.segment(15, 7, 7, 15, 2.2)), k.WHITE)
    c.save("Playback/CloseDynamicAnalysis.png")


if __name__ == "__main__":
    record_marks()
    tag_list_buttons()
    side_tools()
