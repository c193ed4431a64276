#!/usr/bin/env python3
"""Draws the calendar, date badge, time grid and schedule editor images.

Our own simple drawings, written as PNG with the drawing helpers of make-control-images.py.
Run from anywhere: python3 make-time-images.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("control_images", os.path.join(HERE, "make-control-images.py"))
kit = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(kit)
Canvas, rect, rounded, circle, polygon, segment, union = (kit.Canvas, kit.rect, kit.rounded, kit.circle,
                                                          kit.polygon, kit.segment, kit.union)

WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)

# 3 x 5 digits for the hour ruler.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
}


def text(c, x, y, s, colour):
    for ch in s:
        for row, bits in enumerate(DIGITS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    c.blend(x + col, y + row, colour)
        x += 4


def calendar():
    c = Canvas(27, 28)
    c.draw(rect(0, 0, 27, 28), (176, 176, 176, 255))
    c.draw(rect(1, 1, 26, 27), (196, 196, 196, 255))
    c.save("public/Calendar/CalendarNormal.png")
    c = Canvas(27, 28)
    c.draw(kit.minus(rounded(0, 0, 27, 28, 3), rounded(2, 2, 25, 26, 2)), (58, 148, 214, 255))
    c.draw(rounded(2, 2, 25, 26, 2), (255, 255, 255, 70))
    c.save("public/Calendar/CalendarHover.png")
    c = Canvas(27, 28)
    c.draw(rounded(1, 1, 26, 27, 3), (58, 148, 214, 255))
    c.draw(rounded(2, 2, 25, 13, 2), (255, 255, 255, 50))
    c.save("public/Calendar/CalendarFocus.png")
    for name, shape in (("WeekLeft", rounded(0, 0, 34, 28, 4)), ("WeekMiddle", rect(0, 0, 28, 28)),
                        ("WeekRight", rounded(-6, 0, 28, 28, 4))):
        c = Canvas(28, 28)
        c.gradient((90, 90, 88, 255), (66, 66, 64, 255), shape)
        c.save("public/Calendar/%s.png" % name)
    c = Canvas(16, 16)
    c.draw(polygon([(10.5, 3), (10.5, 13), (4.5, 8)]), WHITE)
    c.save("public/Calendar/CalendarPre.png")
    c = Canvas(16, 16)
    c.draw(polygon([(5.5, 3), (5.5, 13), (11.5, 8)]), WHITE)
    c.save("public/Calendar/CalendarNext.png")
    c = Canvas(20, 20)
    c.draw(rounded(0, 0, 20, 20, 3), (120, 120, 120, 255))
    c.draw(rounded(1, 1, 19, 19, 2), (232, 232, 232, 255))
    c.save("public/Calendar/TimeSelectBg.png")
    c = Canvas(20, 19)
    c.draw(rounded(0, 0, 20, 19, 3), (58, 148, 214, 255))
    c.save("public/Calendar/TimeSelectHover.png")
    # The date badge: a tear-off page with a dark binding strip and two rings.
    c = Canvas(81, 49)
    c.draw(rounded(0, 2, 81, 49, 4), (236, 236, 230, 255))
    c.draw(rounded(0, 2, 81, 10, 3), (150, 40, 36, 255))
    c.draw(rect(54, 10, 55, 47), (190, 190, 184, 255))
    for x in (20, 61):
        c.draw(rounded(x - 2, 0, x + 2, 8, 2), (60, 60, 60, 255))
    c.save("public/calendar-background.png")


TYPE_COLOURS = {
    "Continuous": (103, 121, 254), "Event": (197, 113, 43), "Command": (141, 239, 41),
    "Motion": (243, 186, 112), "Alarm": (187, 63, 72), "EventCommand": (245, 150, 125),
    "IPCOtherEvent": (170, 111, 254), "OtherEvent": (155, 190, 255),
}


def schedule():
    for name, (r, g, b) in TYPE_COLOURS.items():
        c = Canvas(16, 16)
        c.draw(rounded(1, 1, 15, 15, 2), (40, 40, 40, 255))
        c.draw(rounded(2, 2, 14, 14, 2), (r, g, b, 255))
        c.save("public/Schedule/%s.png" % name)
    c = Canvas(16, 16)
    c.draw(segment(4, 4, 12, 12, 2.2), (220, 60, 50, 255))
    c.draw(segment(12, 4, 4, 12, 2.2), (220, 60, 50, 255))
    c.save("public/Schedule/Remove.png")
    c = Canvas(16, 16)
    c.draw(rect(2, 2, 11, 12), (70, 70, 70, 255))
    c.draw(rect(3, 3, 10, 11), WHITE)
    c.draw(rect(5, 5, 14, 15), (70, 70, 70, 255))
    c.draw(rect(6, 6, 13, 14), WHITE)
    c.save("public/Schedule/Copy.png")
    c = Canvas(12, 12)
    c.draw(rounded(0, 0, 12, 12, 3), (150, 150, 150, 255))
    c.draw(rounded(1, 1, 11, 11, 2), (226, 228, 230, 255))
    c.save("public/Schedule/ScheduleFrameBackground.png")
    # A day row: hour ruler (numbers every two hours, ticks every hour) over the day strip at x 10.
    c = Canvas(635, 44)
    c.draw(rect(0, 0, 635, 44), (226, 228, 230, 255))
    for hour in range(25):
        x = 10 + hour * 24
        top = 17 if hour % 2 == 0 else 20
        c.draw(rect(x, top, x + 1, 25), (90, 90, 90, 255))
        if hour % 2 == 0:
            label = str(hour)
            text(c, x - (len(label) * 4 - 1) // 2, 9, label, (40, 40, 40, 255))
    c.draw(rect(9, 25, 587, 41), (110, 110, 110, 255))
    c.save("public/Schedule/ScheduleBackground.png")
    c = Canvas(576, 14)
    c.draw(rect(0, 0, 576, 14), (214, 214, 214, 255))
    for hour in range(1, 24):
        c.draw(rect(hour * 24, 0, hour * 24 + 1, 14), (176, 176, 176, 255))
    c.save("public/Schedule/ScheduleBackgroundScene.png")


if __name__ == "__main__":
    calendar()
    schedule()
