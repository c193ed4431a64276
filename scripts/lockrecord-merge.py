#!/usr/bin/env python3
"""Merges the lock records of one scripts/lockrecord run into one list.

Each record holds blocks: '== <what the UI thread did>', then '-- UI thread' and the other side's
frames as 'module+0xoffset' lines, then '=='.  Frames become 'function  file:line' (addr2line);
blocks of the same UI-side site (its first frame in the project past the lock and the record)
and kind of wait become one entry, naming every exchange, program and count.
Usage: lockrecord-merge.py <source root> <records folder>
"""
import collections
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(sys.argv[1])
RECORDS = sys.argv[2]
# Frames of the lock, the record and the standard library: not the site.
PLUMBING = re.compile(r"^(DodLockRecord::|DOD_Mutex::|DOD_SharedMutex::|DOD_MutexGuard::|DOD_JoinThread|WaitThread|"
                      r"std::|__gnu_cxx::|Dizid::CDeferredNotices::CHeldLock::|.*::CPlayerLock::|backtrace|\?\?)")


def read_blocks():
    blocks = []
    for name in sorted(os.listdir(RECORDS)):
        program = "?"
        block = None
        side = None
        with open(os.path.join(RECORDS, name), errors="replace") as record:
            for line in record:
                line = line.rstrip("\n")
                if line.startswith("## program "):
                    program = os.path.basename(line[len("## program "):])
                elif line == "==":
                    if block:
                        blocks.append(block)
                    block = None
                elif line.startswith("== "):
                    block = {"what": line[3:], "program": program, "sides": collections.OrderedDict()}
                elif line.startswith("-- ") and block is not None:
                    side = line[3:]
                    block["sides"][side] = []
                elif line.startswith("   ") and block is not None and side:
                    module, _, offset = line.strip().rpartition("+")
                    block["sides"][side].append((module, offset))
    return blocks


def symbolize(blocks):
    wanted = collections.defaultdict(set)
    for block in blocks:
        for frames in block["sides"].values():
            for module, offset in frames:
                if module not in ("?", "") and offset.startswith("0x"):
                    wanted[module].add(offset)
    names = {}
    for module, offsets in wanted.items():
        offsets = sorted(offsets)
        # Return addresses: the call is the byte before.
        looked = ["0x%x" % max(int(o, 16) - 1, 0) for o in offsets]
        try:
            out = subprocess.run(["addr2line", "-C", "-f", "-e", module] + looked, capture_output=True, text=True,
                                 check=False).stdout.splitlines()
        except OSError:
            out = []
        for i, offset in enumerate(offsets):
            function = out[2 * i] if 2 * i < len(out) else "??"
            where = out[2 * i + 1] if 2 * i + 1 < len(out) else "??"
            where = re.sub(r" \(discriminator \d+\)$", "", where)
            if where.startswith(ROOT + "/"):
                where = where[len(ROOT) + 1:]
            names[(module, offset)] = (function, where)
    return names


def frame_text(names, frame):
    function, where = names.get(frame, ("??", frame[0] + "+" + frame[1]))
    return function, where


def project(where):
    return where.startswith("src/") or where.startswith("tests/")


def main():
    blocks = read_blocks()
    names = symbolize(blocks)
    entries = collections.OrderedDict()
    for block in blocks:
        frames = [frame_text(names, f) for f in block["sides"].get("UI thread", [])]
        kept = [f for f in frames if not PLUMBING.match(f[0])]
        site = next((f for f in kept if project(f[1])), kept[0] if kept else ("??", "??"))
        kind = re.sub(r" the device exchange .*$", "", block["what"])
        key = (kind, site)
        entry = entries.setdefault(key, {"exchanges": collections.Counter(), "programs": collections.Counter(),
                                         "block": block, "kept": kept})
        entry["exchanges"][block["what"].rpartition(" the device exchange ")[2]] += 1
        entry["programs"][block["program"]] += 1
    print("# The UI thread waited on a device through a lock or a join: %d place(s)." % len(entries))
    print("# Each: the UI-side site, what it waited for, the exchanges, the programs, both stacks.")
    for (kind, site), entry in entries.items():
        print()
        print("== %s  %s" % site)
        print("   the UI thread %s the device exchange: %s" % (
            kind, ", ".join("%s (%d)" % item for item in entry["exchanges"].most_common())))
        print("   seen in: %s" % ", ".join("%s (%d)" % item for item in entry["programs"].most_common()))
        print("-- UI thread")
        for function, where in entry["kept"][:16]:
            print("   %s  %s" % (function, where))
        for side, frames in entry["block"]["sides"].items():
            if side == "UI thread":
                continue
            print("-- %s" % side)
            other = [frame_text(names, f) for f in frames]
            for function, where in [f for f in other if not PLUMBING.match(f[0])][:16]:
                print("   %s  %s" % (function, where))


main()
