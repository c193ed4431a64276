#!/usr/bin/env python3
"""Draws the e-map tree icons: a folded map (a group's map row) and a map pin (a camera placed on
its group's map).  Our own simple drawings, made with the shape helpers of
../make-control-images.py.  Run from anywhere: python3 make-emap-images.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.dont_write_bytecode = True
from image_kit import controls as draw  # noqa: E402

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


CAMERA_BODY = {"camera": (70, 80, 92, 255), "camera_bg": (30, 120, 60, 255), "camera_red": (200, 50, 44, 255),
               "camera_blue": (50, 84, 210, 255), "camera_yellow": (214, 170, 30, 255),
               "camera_gray": (128, 128, 128, 255), "camera_white": (236, 236, 236, 255),
               "camera_black": (40, 40, 40, 255)}


def hot_spot_cameras():
    """32 x 32 camera icons of the hot spots, one per body colour."""
    for name, body in CAMERA_BODY.items():
        c = draw.Canvas(32, 32)
        c.draw(draw.rounded(3, 9, 22, 23, 3), PIN_EDGE if name == "camera_red" else EDGE)
        c.draw(draw.rounded(4, 10, 21, 22, 2.5), body)
        c.draw(draw.polygon([(21, 13), (29, 9), (29, 24), (21, 20)]), body)
        c.draw(draw.circle(12.5, 16, 4), WHITE)
        c.draw(draw.circle(12.5, 16, 2.3), (30, 30, 30, 255))
        c.draw(draw.rect(8, 26, 17, 29), body)
        c.save("eMap/%s.png" % name)


def map_icon(name, badge=None):
    """32 x 32 folded map, with a badge: plus, minus, pen, arrow or link."""
    c = draw.Canvas(32, 32)
    panels = [[(2, 7), (11, 3), (11, 26), (2, 30)], [(11, 3), (20, 7), (20, 30), (11, 26)],
              [(20, 7), (29, 3), (29, 26), (20, 30)]]
    for i, shape in enumerate(panels):
        c.draw(draw.polygon(shape), FOLD if i == 1 else PAPER)
    c.draw(draw.union(draw.segment(4, 22, 10, 14, 2), draw.segment(10, 14, 16, 19, 2),
                      draw.segment(16, 19, 26, 10, 2)), ROUTE)
    green, red, blue = (40, 160, 70, 255), (210, 50, 40, 255), (40, 90, 210, 255)
    if badge == "plus":
        c.draw(draw.circle(24, 24, 7), green)
        c.draw(draw.union(draw.rect(20, 23, 28, 25), draw.rect(23, 20, 25, 28)), WHITE)
    elif badge == "minus":
        c.draw(draw.circle(24, 24, 7), red)
        c.draw(draw.rect(20, 23, 28, 25), WHITE)
    elif badge == "pen":
        c.draw(draw.segment(16, 29, 28, 17, 4), blue)
        c.draw(draw.polygon([(13, 31), (15, 26), (18, 29)]), EDGE)
    elif badge == "back":
        c.draw(draw.circle(22, 22, 9), blue)
        c.draw(draw.polygon([(16, 22), (22, 16), (22, 28)]), WHITE)
        c.draw(draw.rect(21, 20, 28, 24), WHITE)
    elif badge == "link":
        c.draw(draw.ring(20, 24, 5, 2.2), blue)
        c.draw(draw.ring(26, 20, 5, 2.2), blue)
    c.save("eMap/%s.png" % name)


def camera_badge(name, badge):
    c = draw.Canvas(32, 32)
    c.draw(draw.rounded(2, 9, 19, 21, 2.5), (70, 80, 92, 255))
    c.draw(draw.polygon([(19, 12), (25, 9), (25, 22), (19, 19)]), (70, 80, 92, 255))
    c.draw(draw.circle(10.5, 15, 3), WHITE)
    colour = {"plus": (40, 160, 70, 255), "minus": (210, 50, 40, 255), "pen": (40, 90, 210, 255)}[badge]
    c.draw(draw.circle(24, 24, 7), colour)
    if badge == "plus":
        c.draw(draw.union(draw.rect(20, 23, 28, 25), draw.rect(23, 20, 25, 28)), WHITE)
    elif badge == "minus":
        c.draw(draw.rect(20, 23, 28, 25), WHITE)
    else:
        c.draw(draw.segment(20, 28, 28, 20, 2.5), WHITE)
    c.save("eMap/%s.png" % name)


def alarm_blink():
    """The second picture of the blinking alarm badge: a bright bell on red."""
    c = draw.Canvas(26, 22)
    c.draw(draw.rounded(0, 0, 26, 22, 4), (250, 220, 40, 255))
    c.draw(draw.union(draw.circle(13, 10, 6), draw.rect(6, 10, 20, 16)), (220, 40, 30, 255))
    c.draw(draw.circle(13, 18, 2), (220, 40, 30, 255))
    c.save("ControlPanel/AlarmEventBlink.png")


def editing_icons():
    hot_spot_cameras()
    map_icon("map-link", "link")
    map_icon("map_add", "plus")
    map_icon("map_delete", "minus")
    map_icon("map_edit", "pen")
    map_icon("modify_map", "pen")
    map_icon("Remove_Map", "minus")
    map_icon("map_back to", "back")
    camera_badge("add_camera", "plus")
    camera_badge("edit", "pen")
    camera_badge("delete", "minus")
    alarm_blink()


def pad_and_mode_images():
    """The direction pad and zoom buttons, the mode buttons and the navigation handle."""
    dark = (60, 66, 78, 255)
    for name, top, bottom in (("btn_background", (236, 238, 242, 255), (200, 204, 212, 255)),
                              ("btn_hover", (214, 230, 250, 255), (170, 200, 240, 255))):
        c = draw.Canvas(23, 24)
        c.draw(draw.rounded(0, 0, 23, 24, 4), (120, 126, 138, 255))
        c.gradient(top, bottom, draw.rounded(1, 1, 22, 23, 3))
        c.save("eMap/OperateButton/%s.png" % name)
    arrows = {"up": [(11.5, 5), (18, 15), (5, 15)], "down": [(11.5, 19), (18, 9), (5, 9)],
              "left": [(5, 12), (15, 5.5), (15, 18.5)], "right": [(18, 12), (8, 5.5), (8, 18.5)]}
    for name, points in arrows.items():
        c = draw.Canvas(23, 24)
        c.draw(draw.polygon(points), dark)
        c.save("eMap/OperateButton/%s.png" % name)
    c = draw.Canvas(23, 24)
    c.draw(draw.union(draw.rect(5, 10.5, 18, 13.5), draw.rect(10, 5.5, 13, 18.5)), dark)
    c.save("eMap/OperateButton/enlarge.png")
    c = draw.Canvas(23, 24)
    c.draw(draw.rect(5, 10.5, 18, 13.5), dark)
    c.save("eMap/OperateButton/decrease.png")
    for name, top, bottom in (("Button", (92, 100, 116, 255), (58, 64, 78, 255)),
                              ("ButtonSelected", (66, 132, 220, 255), (36, 88, 170, 255)),
                              ("ButtonDisabled", (210, 210, 210, 255), (186, 186, 186, 255))):
        c = draw.Canvas(90, 28)
        c.gradient(top, bottom, draw.rounded(0, 0, 90, 28, 5))
        c.save("eMap/%s.png" % name)
    for name, tip in (("HideNavigation", 8.5), ("ShowNavigation", 2.5)):
        c = draw.Canvas(11, 60)
        c.draw(draw.rounded(0, 0, 11, 60, 3), (110, 116, 128, 255))
        back = 2.5 if tip > 5 else 8.5
        c.draw(draw.polygon([(tip, 30), (back, 24), (back, 36)]), WHITE)
        c.save("eMap/%s.png" % name)


def page_form_images():
    """The page form's zoom groove and handle, the thumbnail's frame and the bottom bar's separator."""
    c = draw.Canvas(23, 132)
    c.draw(draw.rounded(9, 0, 14, 132, 2.5), (120, 126, 138, 255))
    c.draw(draw.rounded(10, 1, 13, 131, 1.5), (214, 218, 226, 255))
    c.save("eMap/slider_background.png")
    c = draw.Canvas(15, 16)
    c.draw(draw.rounded(0, 0, 15, 16, 3), (60, 66, 78, 255))
    c.gradient((236, 238, 242, 255), (190, 196, 206, 255), draw.rounded(1, 1, 14, 15, 2.5))
    c.save("eMap/SliderHandle.png")
    c = draw.Canvas(206, 170)
    c.draw(draw.rect(0, 0, 206, 170), (120, 126, 138, 255))
    c.draw(draw.rect(2, 2, 204, 168), (232, 234, 238, 255))
    c.save("eMap/email_background.png")
    c = draw.Canvas(5, 51)
    c.draw(draw.rect(1, 4, 2, 47), (40, 44, 52, 255))
    c.draw(draw.rect(2, 4, 3, 47), (120, 126, 138, 255))
    c.save("MainView/MainView_gap.png")


def talk_icons():
    """The live pop-up's voice-talk button: a microphone, white at rest and green while talking."""
    for name, colour in (("speech", WHITE), ("Talking", (80, 210, 96, 255))):
        c = draw.Canvas(16, 16)
        c.draw(draw.union(draw.rounded(5.5, 1, 10.5, 10, 2.5), draw.segment(3.5, 7, 3.5, 8, 1.3), draw.segment(12.5, 7, 12.5, 8, 1.3),
                          draw.segment(3.5, 8, 8, 12, 1.3), draw.segment(12.5, 8, 8, 12, 1.3),
                          draw.segment(8, 12, 8, 14.5, 1.3), draw.segment(5, 14.5, 11, 14.5, 1.3)), colour)
        c.save("MainView/Preview/%s.png" % name)


def icon_picker_images():
    """The icon picker's hover and press frame."""
    c = draw.Canvas(40, 40)
    c.draw(draw.rounded(0, 0, 40, 40, 4), (90, 150, 230, 255))
    c.gradient((56, 72, 96, 255), (34, 44, 60, 255), draw.rounded(2, 2, 38, 38, 3))
    c.save("eMap/AddHotspotBtn.png")
    # MainView/PlayArea_Background.png is the live view's drawing.


if __name__ == "__main__":
    icon_picker_images()
    page_form_images()
    talk_icons()
    pad_and_mode_images()
    editing_icons()
    folded_map()
    map_pin()
