"""The canvas and shapes of make-control-images.py for the other image scripts, and icon(), which
draws coloured shapes on a transparent square.

Import it from a script beside it (the script's folder is on the module path) or add this folder
to sys.path first.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("controls", os.path.join(HERE, "make-control-images.py"))
controls = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(controls)
Canvas, rect, rounded, circle, ring, segment, polygon, union, minus = (
    controls.Canvas, controls.rect, controls.rounded, controls.circle, controls.ring, controls.segment,
    controls.polygon, controls.union, controls.minus)


def icon(path, *layers, size):
    """Each (shape, colour) layer drawn in turn on a canvas of size, saved under path."""
    c = Canvas(*size)
    for shape, colour in layers:
        c.draw(shape, colour)
    c.save(path)
