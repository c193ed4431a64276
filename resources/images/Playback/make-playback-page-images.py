#!/usr/bin/env python3
"""Draws the pictures of the playback page: record-type marks, tag-list buttons, the side tools' close
button.

Our own simple drawings; reuses the canvas and shapes of ../make-control-images.py.
Run from anywhere: python3 make-playback-page-images.py
"""
import importlib.util
import os
import shutil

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
    c.draw(k.segment(4, 16, 14, 6, 3), k.DARK)  # the tag list is white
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


def page_marks():
    """The time bars' tag and motion-hit marks and the page's step-playback button."""
    c = k.Canvas(16, 16)
    c.draw(k.polygon([(3, 2), (13, 2), (13, 14), (8, 10), (3, 14)]), k.YELLOW)
    c.save("public/Timeslider/IconTag.png")
    c = k.Canvas(16, 16)
    c.draw(k.rounded(1, 4, 15, 12, 2), k.DARK)
    c.draw(k.rounded(2, 5, 14, 11, 2), k.RED)
    c.save("public/Timeslider/IconSmart.png")
    c = k.Canvas(40, 32)
    for y in (9, 19):
        c.draw(k.rounded(6, y, 34, y + 5, 2), k.LIGHT)
    c.draw(k.segment(20, 4, 20, 28, 2), k.YELLOW)
    c.save("Playback/PlaybackSynchronize.png")


def player_buttons():
    """The stand-alone players' button bar: a light glyph on a grey key, brighter when hovered."""
    def key(name, glyph, hover):
        c = k.Canvas(35, 24)
        c.draw(k.rounded(1, 1, 34, 23, 3), (232, 234, 238, 255) if hover else (214, 216, 220, 255))
        c.draw(k.rounded(1, 1, 34, 23, 3), (0, 0, 0, 0))
        for shape, colour in glyph:
            c.draw(shape, colour)
        c.save("Player/" + name + ("Hover" if hover else "") + ".png")

    ink = (52, 58, 66, 255)
    glyphs = {
        "Play": [(k.polygon([(13, 6), (24, 12), (13, 18)]), ink)],
        "Pause": [(k.rect(12, 6, 15, 18), ink), (k.rect(20, 6, 23, 18), ink)],
        "Stop": [(k.rect(12, 6, 23, 18), ink)],
        "SlowlyForward": [(k.polygon([(18, 6), (10, 12), (18, 18)]), ink), (k.polygon([(26, 6), (18, 12), (26, 18)]), ink)],
        "NextForward": [(k.polygon([(9, 6), (17, 12), (9, 18)]), ink), (k.polygon([(17, 6), (25, 12), (17, 18)]), ink)],
        "Frame": [(k.polygon([(11, 6), (20, 12), (11, 18)]), ink), (k.rect(21, 6, 24, 18), ink)],
        "Zoom": [(k.ring(16, 11, 5, 1.8), ink), (k.segment(20, 15, 25, 20, 2.2), ink)],
        "SoundClose": [(k.polygon([(10, 9), (14, 9), (19, 5), (19, 19), (14, 15), (10, 15)]), ink),
                       (k.union(k.segment(21, 9, 26, 15, 1.6), k.segment(26, 9, 21, 15, 1.6)), k.RED)],
        "Sound": [(k.polygon([(10, 9), (14, 9), (19, 5), (19, 19), (14, 15), (10, 15)]), ink),
                  (k.ring(19, 12, 6, 1.4), ink)],
        "Snapshot": [(k.rounded(9, 8, 26, 19, 2), ink), (k.rect(14, 5, 21, 8), ink), (k.circle(17.5, 13.5, 3), (214, 216, 220, 255))],
        "Video": [(k.rounded(8, 7, 22, 18, 2), ink), (k.polygon([(22, 12), (28, 8), (28, 17)]), ink)],
    }
    for name, glyph in glyphs.items():
        key(name, glyph, False)
        key(name, glyph, True)
    # The size button of the size shown: the same picture as the plain one (it is shown disabled).
    for name in ("Cif", "4cif"):
        shutil.copyfile(os.path.join(HERE, "..", "Player", name + ".png"), os.path.join(HERE, "..", "Player", name + "Hover.png"))
    groove = k.Canvas(8, 6)
    groove.draw(k.rounded(0, 1, 8, 5, 2), (90, 94, 100, 255))
    groove.save("Player/Scrobar.png")
    for name, colour in (("Thumb", k.LIGHT), ("ThumbDown", k.BLUE)):
        c = k.Canvas(9, 14)
        c.draw(k.rounded(0, 0, 9, 14, 3), colour)
        c.save("Player/" + name + ".png")


if __name__ == "__main__":
    record_marks()
    tag_list_buttons()
    side_tools()
    page_marks()
    player_buttons()
