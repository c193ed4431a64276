#!/usr/bin/env python3
"""Draws the camera configuration page's images (StreamConfig/): the eleven 50 x 50 page-key
icons, the left panel's background, the selected page key's background, the preview
placeholder and the three drawing-tool icons.

Our own simple drawings, with the shapes and PNG writer of make-control-images.py, in the manner
of make-deviceconfig-images.py.  The page-key icons are drawn on a 24-unit grid scaled to 50.
Run from anywhere: python3 make-streamconfig-images.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from image_kit import Canvas, icon, rect, rounded, circle, ring, segment, polygon, union, minus  # noqa: E402

GREEN, BLUE, RED, GREY = (59, 141, 59, 255), (47, 111, 176, 255), (184, 58, 58, 255), (90, 90, 90, 255)
ORANGE, WHITE, SKY = (214, 130, 36, 255), (255, 255, 255, 255), (120, 176, 222, 255)
SETTING = "StreamConfig/Setting/"
DRAW = "StreamConfig/Draw/"
K = 50 / 24  # page-key icons: 24-unit drawings on 50 pixels


def scaled(shape):
    return lambda x, y: shape(x / K, y / K)


def key(name, *layers):
    icon(SETTING + name, *[(scaled(shape), colour) for shape, colour in layers], size=(50, 50))


def camera_body(colour):
    return [(rounded(2, 8, 16, 18, 2), colour), (polygon([(16, 11), (22, 8), (22, 18), (16, 15)]), colour),
            (circle(8, 13, 2.6), WHITE)]


def page_keys():
    # Picture settings: a sun over hills in a frame.
    key("Picture.png", (rounded(2, 4, 22, 20, 2), BLUE), (rect(4, 6, 20, 18), SKY), (circle(15, 10, 2.2), ORANGE),
        (polygon([(4, 18), (9, 11), (13, 15), (16, 12), (20, 18)]), GREEN))
    # Quality: three rising bars under a "HD" strip.
    key("Resolution-Quality.png", (rect(3, 14, 7, 20), BLUE), (rect(10, 10, 14, 20), BLUE), (rect(17, 5, 21, 20), BLUE),
        (rect(2, 20, 22, 21.5), GREY))
    # Schedule: a clock face.
    key("Schedule.png", (ring(12, 12, 9.5, 2), GREEN), (segment(12, 12, 12, 6, 2), GREEN),
        (segment(12, 12, 16, 14, 2), GREEN))
    # Display: a screen with text lines.
    key("OSD.png", (rounded(2, 4, 22, 18, 2), GREY), (rect(4, 6, 20, 16), WHITE), (rect(6, 8, 14, 9.6), BLUE),
        (rect(6, 12, 18, 13.6), BLUE), (rect(9, 18, 15, 21), GREY))
    # Motion: a runner's strides.
    key("Motion.png", (circle(14, 4.5, 2.2), ORANGE),
        (union(segment(13, 7, 11, 13, 2.4), segment(11, 13, 15, 17, 2.2), segment(15, 17, 14, 21, 2.2),
               segment(11, 13, 8, 17, 2.2), segment(8, 17, 5, 18, 2.2), segment(12, 9, 16, 11, 2),
               segment(12, 9, 8, 10, 2)), ORANGE),
        (union(segment(2, 8, 6, 8, 1.4), segment(1, 12, 5, 12, 1.4)), GREY))
    # Tampering: a camera with a hand over the lens.
    key("Cover.png", *camera_body(GREY), (polygon([(5, 21), (5, 12), (7, 10), (9, 12), (9, 8), (11, 7), (12, 9),
                                                   (13, 7), (15, 8), (15, 21)]), RED))
    # Video loss: a camera struck through.
    key("Video-loss.png", *camera_body(GREY), (segment(3, 21, 21, 4, 2.4), RED))
    # PTZ: four arrows round a dot.
    key("PTZ.png", (circle(12, 12, 3), BLUE), (polygon([(12, 2), (16, 7), (8, 7)]), BLUE),
        (polygon([(12, 22), (16, 17), (8, 17)]), BLUE), (polygon([(2, 12), (7, 8), (7, 16)]), BLUE),
        (polygon([(22, 12), (17, 8), (17, 16)]), BLUE))
    # Connection: two plugs meeting.
    key("Connection.png", (union(segment(2, 20, 7, 15, 2.4), segment(17, 7, 22, 2, 2.4)), GREY),
        (polygon([(6, 12), (12, 18), (9, 21), (3, 15)]), GREEN), (polygon([(12, 6), (18, 12), (15, 15), (9, 9)]), GREEN),
        (union(segment(10, 11, 12, 9, 1.4), segment(13, 14, 15, 12, 1.4)), GREY))
    # Privacy: a padlock.
    key("Privacy.png", (minus(rounded(7, 3, 17, 14, 5), rounded(9.5, 5.5, 14.5, 14, 2.5)), GREY),
        (rounded(4, 11, 20, 21, 2), ORANGE), (circle(12, 15, 1.6), WHITE), (rect(11.3, 15, 12.7, 18.5), WHITE))
    # Host device: a recorder box with lights.
    key("Host-Device.png", (rounded(2, 8, 22, 17, 2), BLUE), (rect(4, 11, 13, 12.5), WHITE),
        (circle(17, 12.5, 1.3), GREEN), (circle(20, 12.5, 1.3), GREEN), (rect(4, 17, 6, 19), GREY),
        (rect(18, 17, 20, 19), GREY))


def backgrounds():
    # The left panel: an even light grey (the sheet repeats it, so no gradient that would band).
    c = Canvas(16, 16)
    c.draw(rect(0, 0, 16, 16), (230, 230, 230, 255))
    c.save(SETTING + "btnArea_Background.png")
    # The selected page key: a rounded, lit tile with a blue edge (drawn stretched as a border image).
    c = Canvas(66, 90)
    c.draw(rounded(0, 0, 66, 90, 6), (88, 166, 220, 255))
    c.gradient((250, 252, 255, 255), (196, 222, 244, 255), rounded(2, 2, 64, 88, 5))
    c.save(SETTING + "btn_selected_background.png")
    # The preview placeholder: a dim scene under the page's own preview window.
    c = Canvas(176, 144)
    c.gradient((70, 96, 124, 255), (40, 52, 66, 255))
    c.draw(polygon([(0, 144), (0, 100), (50, 70), (96, 96), (130, 76), (176, 100), (176, 144)]), (52, 70, 58, 255))
    for shape, colour in camera_body((96, 104, 112, 255)):
        c.draw(lambda x, y, s=shape: s((x - 52) / 3, (y - 36) / 3), colour)
    c.save("StreamConfig/example_pic.png")


def draw_tools():
    size = (20, 20)
    # Whole area: a frame with its four corners marked.
    icon(DRAW + "Full.png", (minus(rect(2, 2, 18, 18), rect(4, 4, 16, 16)), BLUE), (rect(6, 6, 14, 14), SKY), size=size)
    # Delete: a cross.
    icon(DRAW + "Delete.png", (union(segment(4, 4, 16, 16, 2.6), segment(16, 4, 4, 16, 2.6)), RED), size=size)
    # Delete all: a bin.
    icon(DRAW + "DeleteAll.png", (rect(3, 4, 17, 6), RED), (rect(8, 2, 12, 4), RED),
         (polygon([(4.5, 7), (15.5, 7), (14.5, 18), (5.5, 18)]), RED),
         (union(rect(7.5, 9, 8.8, 16), rect(11.2, 9, 12.5, 16)), WHITE), size=size)


if __name__ == "__main__":
    page_keys()
    backgrounds()
    draw_tools()
