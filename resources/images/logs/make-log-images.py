#!/usr/bin/env python3
"""Draws the local log pages' images: the search button's magnifier and the snapshot action.

Our own simple drawings, made with the shapes of make-control-images.py (which
also places the files: paths are relative to resources/images).
Run from anywhere: python3 make-log-images.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "control_images", os.path.join(HERE, "..", "make-control-images.py"))
kit = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(kit)


def search_icon():
    c = kit.Canvas(20, 20)
    c.draw(kit.ring(8, 8, 6.5, 2.2), kit.DARK)
    c.draw(kit.circle(8, 8, 4.3), (200, 226, 246, 255))
    c.draw(kit.segment(12.5, 12.5, 18, 18, 3.2), kit.DARK)
    c.save("DeviceConfig/search.png")


if __name__ == "__main__":
    search_icon()
