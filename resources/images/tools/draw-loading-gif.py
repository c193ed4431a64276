#!/usr/bin/env python3
"""Writes the busy dialog's turning wheel, resources/images/Loading.gif (our own drawing).

Usage: draw-loading-gif.py <repository>/resources/images/Loading.gif
A plain GIF89a writer: four colours, and a clear code after every two pixels so that the codes
stay three bits wide (no real compression is needed for a 48 x 48 picture)."""
import math
import struct
import sys

SIZE = 48
FRAMES = 8
PALETTE = [(255, 255, 255), (215, 215, 215), (150, 150, 150), (60, 60, 60)]


def frame_pixels(step):
    pixels = []
    centre = (SIZE - 1) / 2.0
    for y in range(SIZE):
        for x in range(SIZE):
            colour = 0
            for dot in range(FRAMES):
                angle = 2 * math.pi * dot / FRAMES
                dx = centre + 15 * math.cos(angle) - x
                dy = centre + 15 * math.sin(angle) - y
                if dx * dx + dy * dy <= 16:
                    age = (step - dot) % FRAMES
                    colour = 3 if age == 0 else 2 if age < 3 else 1
            pixels.append(colour)
    return pixels


def lzw_codes(pixels):
    clear, end = 4, 5
    codes = []
    for i in range(0, len(pixels), 2):
        codes.append(clear)
        codes.extend(pixels[i:i + 2])
    codes.append(end)
    bits, nbits, out = 0, 0, bytearray()
    for code in codes:
        bits |= code << nbits
        nbits += 3
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def main(path):
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", SIZE, SIZE, 0xF1, 0, 0)  # global table of 4 colours
    for colour in PALETTE:
        out += bytes(colour)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for step in range(FRAMES):
        out += b"\x21\xF9\x04\x00" + struct.pack("<H", 10) + b"\x00\x00"  # 100 ms
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        out += b"\x02" + sub_blocks(lzw_codes(frame_pixels(step)))
    out += b"\x3B"
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1])
