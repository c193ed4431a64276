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
                      r"std::|__gnu_cxx::|Dizid::CDeferredNotices::CHeldLock::|.*::CPlayerLock::|Dudizavu::CExchangeNote::|"
                      r"__interceptor_backtrace|backtrace|\?\?)")

# Calls through function objects and Qt's slot machinery: left out of the stacks shown.
CALLS = re.compile(r"^(QtPrivate::|void QtPrivate::|__invoke|_M_invoke|void std::__invoke)")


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
    """(module, offset) -> [(function, where)], innermost inlined scope first.  Only the programs
    of the build are looked up: the system's libraries carry no line tables, their frames keep
    the library's name."""
    wanted = collections.defaultdict(set)
    for block in blocks:
        for frames in block["sides"].values():
            for module, offset in frames:
                if module.startswith(ROOT + "/") and offset.startswith("0x"):
                    wanted[module].add(offset)
    names = {}
    for module, offsets in wanted.items():
        offsets = sorted(offsets)
        # Return addresses: the call is the byte before.
        looked = {"0x%x" % max(int(o, 16) - 1, 0): o for o in offsets}
        try:
            out = subprocess.run(["addr2line", "-a", "-i", "-C", "-f", "-e", module] + list(looked),
                                 capture_output=True, text=True, check=False).stdout.splitlines()
        except OSError:
            out = []
        current = None
        i = 0
        while i < len(out):
            line = out[i]
            if re.match(r"^0x[0-9a-f]+$", line):
                current = looked.get("0x%x" % int(line, 16))
                if current is not None:
                    names[(module, current)] = []
                i += 1
                continue
            function = line
            where = out[i + 1] if i + 1 < len(out) else "??"
            where = re.sub(r" \(discriminator \d+\)$", "", where)
            if where.startswith(ROOT + "/"):
                where = where[len(ROOT) + 1:]
            if current is not None:
                names[(module, current)].append((function, where))
            i += 2
    return names


def frames_text(names, frames):
    text = []
    for frame in frames:
        text.extend(names.get(frame) or [("", os.path.basename(frame[0]))])
    return text


def shown(frames):
    """The frames to print: a run of one library's frames as one line, the sanitizer's none."""
    lines = []
    for function, where in frames:
        line = "   %s  %s" % (function, where) if function else "   (%s)" % where
        if (not function and where.startswith("libasan")) or (lines and lines[-1] == line):
            continue
        lines.append(line)
    return lines[:16]


def project(where):
    return where.startswith("src/") or where.startswith("tests/")


def main():
    blocks = read_blocks()
    names = symbolize(blocks)
    entries = collections.OrderedDict()
    for block in blocks:
        frames = frames_text(names, block["sides"].get("UI thread", []))
        kept = [f for f in frames if not PLUMBING.match(f[0]) and not CALLS.match(f[0])]
        site = next((f for f in kept if project(f[1])), kept[0] if kept else ("??", "??"))
        # One entry for a site's waits of one kind; the detail names how and which exchange.
        head, _, exchange = block["what"].partition(" the device exchange ")
        kind = re.sub(r" (that|whose holder) .*$", "", head)
        how = re.sub(r"^.* (that|whose holder) ", "", head)
        key = (kind, site)
        entry = entries.setdefault(key, {"exchanges": collections.Counter(), "programs": collections.Counter(),
                                         "block": block, "kept": kept})
        entry["exchanges"]["%s %s" % (how, exchange)] += 1
        entry["programs"][block["program"]] += 1
    print("# The UI thread waited on a device through a lock or a join: %d place(s)." % len(entries))
    print("# Each: the UI-side site, what it waited for, the exchanges, the programs, both stacks.")
    for (kind, site), entry in entries.items():
        print()
        print("== %s  %s" % site)
        print("   the UI thread %s that waited on a device: %s" % (
            kind, ", ".join("%s (%d)" % item for item in entry["exchanges"].most_common())))
        print("   seen in: %s" % ", ".join("%s (%d)" % item for item in entry["programs"].most_common()))
        print("-- UI thread")
        print("\n".join(shown(entry["kept"])))
        for side, frames in entry["block"]["sides"].items():
            if side == "UI thread":
                continue
            print("-- %s" % side)
            other = frames_text(names, frames)
            print("\n".join(shown([f for f in other if not PLUMBING.match(f[0]) and not CALLS.match(f[0])])))


main()
