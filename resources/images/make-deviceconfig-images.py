#!/usr/bin/env python3
"""Draws the page-list icons of the encoder configuration dialog (DeviceConfig/devic-config/) and
the pictures of analog and IP channels, on and off, in the encoder and NVR dialogs' channel lists
(DeviceConfig/).

Our own simple drawings, with the shapes and PNG writer of make-control-images.py.
Run from anywhere: python3 make-deviceconfig-images.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from image_kit import icon, rect, rounded, circle, ring, segment, polygon, union, minus  # noqa: E402

GREEN, BLUE, RED, GREY = (59, 141, 59, 255), (47, 111, 176, 255), (184, 58, 58, 255), (90, 90, 90, 255)
ORANGE, WHITE = (214, 130, 36, 255), (255, 255, 255, 255)
SIZE = (24, 24)
FOLDER = "DeviceConfig/devic-config/"


def draw(name, *layers):
    icon(FOLDER + name, *layers, size=SIZE)


def pages():
    # Status: a heartbeat line in a rounded frame.
    draw("Status.png", (ring(12, 12, 9, 2), GREEN),
         (union(segment(4, 13, 8, 13, 1.8), segment(8, 13, 10, 7, 1.8), segment(10, 7, 13, 17, 1.8),
                segment(13, 17, 15, 12, 1.8), segment(15, 12, 20, 12, 1.8)), GREEN))
    # General: a gear.
    gear = union(ring(12, 12, 6, 3.5), *[circle(12 + dx, 12 + dy, 2.4)
                                         for dx, dy in ((0, -8), (0, 8), (-8, 0), (8, 0),
                                                        (5.7, 5.7), (-5.7, 5.7), (5.7, -5.7), (-5.7, -5.7))])
    draw("General.png", (gear, GREY))
    # Channels: a camera body and lens.
    draw("Channel.png", (rounded(3, 7, 16, 17, 2), BLUE), (polygon([(16, 10), (21, 7), (21, 17), (16, 14)]), BLUE),
         (circle(9.5, 12, 2.5), WHITE))
    # Network: three linked boxes.
    draw("Network.png", (rect(9, 3, 15, 8), BLUE), (rect(3, 16, 9, 21), BLUE), (rect(15, 16, 21, 21), BLUE),
         (union(segment(12, 8, 12, 12, 1.6), segment(6, 12, 18, 12, 1.6), segment(6, 12, 6, 16, 1.6),
                segment(18, 12, 18, 16, 1.6)), GREY))
    # Alarm: a bell.
    draw("Alarm.png", (union(polygon([(6, 17), (8, 9), (12, 5), (16, 9), (18, 17)]), rect(4, 16, 20, 18.5)), RED),
         (circle(12, 20, 2), RED))
    # User: head and shoulders.
    draw("User.png", (circle(12, 8, 4.2), BLUE), (minus(circle(12, 22, 8.5), rect(0, 21, 24, 24)), BLUE))
    # HDD: a drive with a light.
    draw("HDD.png", (rounded(3, 6, 21, 18, 2), GREY), (rect(5, 13, 19, 14), WHITE), (circle(17, 16, 1.2), GREEN))
    # Exception: a warning triangle.
    draw("Exception.png", (polygon([(12, 3), (22, 20), (2, 20)]), ORANGE), (rect(11, 8, 13, 15), WHITE),
         (circle(12, 17.5, 1.2), WHITE))
    # Files: a page with a folded corner.
    draw("File.png", (polygon([(5, 3), (15, 3), (19, 7), (19, 21), (5, 21)]), BLUE),
         (polygon([(15, 3), (15, 7), (19, 7)]), WHITE), (rect(8, 11, 16, 12.5), WHITE), (rect(8, 15, 16, 16.5), WHITE))
    # Log: a list of lines.
    draw("Log.png", (rounded(4, 3, 20, 21, 2), GREY),
         *[(rect(7, y, 17, y + 1.5), WHITE) for y in (7, 11, 15)])
    # Holiday: a calendar sheet.
    draw("Holiday.png", (rounded(3, 5, 21, 21, 2), RED), (rect(5, 9, 19, 19), WHITE), (rect(7, 3, 9, 7), GREY),
         (rect(15, 3, 17, 7), GREY), (circle(12, 14, 2.5), RED))
    # Other: three dots.
    draw("Other.png", *[(circle(x, 12, 2.5), GREY) for x in (5, 12, 19)])
    # Resource usage: bars of a chart.
    draw("Resource use.png", (rect(4, 13, 8, 20), GREEN), (rect(10, 8, 14, 20), GREEN), (rect(16, 4, 20, 20), GREEN),
         (rect(3, 20, 21, 21.5), GREY))
    # ATM: a cash machine with its screen and slot.
    draw("ATM.png", (rounded(4, 2, 20, 22, 2), GREY), (rect(7, 5, 17, 11), BLUE), (rect(8, 15, 16, 16.5), WHITE))


def channels():
    # An IP channel: a network camera on its stand, with a green light for its network link.
    layers = [(rounded(6, 14, 34, 30, 3), BLUE), (polygon([(34, 18), (42, 13), (42, 31), (34, 26)]), BLUE),
              (circle(16, 22, 4.5), WHITE), (circle(16, 22, 2.2), BLUE),
              (union(rect(18, 30, 22, 36), rect(12, 36, 28, 39)), GREY),
              (circle(38, 40, 4), GREEN)]
    icon("DeviceConfig/Digital_Channel.png", *layers, size=(48, 48))
    # Switched off: the same camera in grey, its light red.
    icon("DeviceConfig/Digital_Channel_disable.png", *[(shape, GREY) for shape, _ in layers[:2]],
         *layers[2:3], (circle(16, 22, 2.2), GREY), layers[4], (circle(38, 40, 4), RED), size=(48, 48))
    # An analog channel: a box camera with its coaxial cable instead of a network light.
    analog = [(rounded(6, 14, 34, 30, 3), GREEN), (polygon([(34, 18), (42, 13), (42, 31), (34, 26)]), GREEN),
              (circle(16, 22, 4.5), WHITE), (circle(16, 22, 2.2), GREEN),
              (union(segment(20, 30, 20, 38, 2), segment(20, 38, 40, 38, 2)), GREY)]
    icon("DeviceConfig/Analog_Channel.png", *analog, size=(48, 48))
    icon("DeviceConfig/Analog_Channel_disable.png", *[(shape, GREY) for shape, _ in analog[:2]], analog[2],
         (circle(16, 22, 2.2), GREY), analog[4], (union(segment(30, 32, 42, 44, 2.5), segment(42, 32, 30, 44, 2.5)), RED),
         size=(48, 48))


if __name__ == "__main__":
    pages()
    channels()
