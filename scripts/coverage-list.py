#!/usr/bin/env python3
"""The user-interface functions that can reach a device exchange, and which of them no test ran.

Usage: coverage-list.py <source root> <coverage build folder>   (scripts/coverage runs it)

Reach: gcc's call graphs (the .ci files -fcallgraph-info writes beside each object), merged over
the build, walked back from the SDK stand-in's exchange check (Dudizavu::CheckCallerThread, which
every device exchange and LAN discovery passes).  The graphs hold direct calls only: a call through
a virtual function, a function pointer, std::function (a busy call's work, a worker's job) or a Qt
signal is no edge, so work handed to a worker does not count as reached from the function that
hands it over (that is what moving it off the UI thread means), and a device call made only
through a virtual function is missed.  Ran: the execution counts gcov reads from the .gcda files
of the last run, summed over the objects that hold the function.
"""
import collections
import json
import os
import re
import subprocess
import sys

EXCHANGE_CHECK = "_ZN8Dudizavu17CheckCallerThreadEv"
NODE = re.compile(r'^node: \{ title: "([^"]*)" label: "((?:[^"\\]|\\.)*)"( shape : ellipse)?')
EDGE = re.compile(r'^edge: \{ sourcename: "([^"]*)" targetname: "([^"]*)"')


def Key(title):
    """One name per function over the whole build.  gcc prefixes the names it does not export
    with the compiled file: inline functions, templates and lambdas are one function wherever
    they are compiled (the prefix goes), file-local ones are not (the prefix stays)."""
    prefix, sep, name = title.rpartition(":")
    if not sep:
        return title
    if name.startswith("_ZL") or "_GLOBAL__N" in name or not name.startswith("_Z"):
        return title
    return name


def ReadGraphs(build):
    defined = {}  # key -> (readable name, file, line)
    callers = collections.defaultdict(set)
    for folder, _, files in os.walk(build):
        for name in files:
            if not name.endswith(".ci"):
                continue
            with open(os.path.join(folder, name), errors="replace") as graph:
                for line in graph:
                    node = NODE.match(line)
                    if node:
                        if node.group(3):
                            continue  # only declared here
                        label = node.group(2).replace('\\"', '"')
                        readable, _, where = label.rpartition("\\n")
                        path, line_no = where, 0
                        parts = where.rsplit(":", 2)
                        if len(parts) == 3 and parts[1].isdigit():
                            path, line_no = parts[0], int(parts[1])
                        defined.setdefault(Key(node.group(1)), (readable, os.path.realpath(path), line_no))
                        continue
                    edge = EDGE.match(line)
                    if edge:
                        callers[Key(edge.group(2))].add(Key(edge.group(1)))
    return defined, callers


def Reaching(callers, sink):
    """Every function from which a chain of direct calls leads to sink, with the next step."""
    next_step = {sink: None}
    queue = collections.deque([sink])
    while queue:
        callee = queue.popleft()
        for caller in callers.get(callee, ()):
            if caller not in next_step:
                next_step[caller] = callee
                queue.append(caller)
    return next_step


def ExecutionCounts(build):
    counts = collections.Counter()
    seen = set()
    data = []
    for folder, _, files in os.walk(build):
        data += [os.path.join(folder, name) for name in files if name.endswith(".gcda")]
    for start in range(0, len(data), 50):
        batch = data[start:start + 50]
        run = subprocess.run(["gcov", "--json-format", "--stdout"] + batch, capture_output=True, text=True,
                             cwd=build)
        for line in run.stdout.splitlines():
            if not line.startswith("{"):
                continue
            for source in json.loads(line).get("files", []):
                for function in source.get("functions", []):
                    name = function["name"]
                    seen.add(name)
                    counts[name] += function.get("execution_count", 0)
    return counts, seen


def Main(root, build):
    ui = os.path.realpath(os.path.join(root, "src", "ui")) + os.sep
    platform = os.path.realpath(os.path.join(root, "src", "platform")) + os.sep
    defined, callers = ReadGraphs(build)
    next_step = Reaching(callers, EXCHANGE_CHECK)
    counts, _ = ExecutionCounts(build)

    def Name(key):
        return defined[key][0] if key in defined else key

    def EntryOnTheWay(key):
        # The first stand-in function on the chain: the device call the function makes.
        step = key
        while step is not None:
            if step in defined and defined[step][1].startswith(platform):
                return Name(step).split("(")[0].split()[-1]
            step = next_step.get(step)
        return "?"

    reaching = sorted((k for k in next_step if k in defined and defined[k][1].startswith(ui)),
                      key=lambda k: (defined[k][1], defined[k][2]))
    untested = [k for k in reaching if counts.get(k.rpartition(":")[2], 0) == 0]
    by_file = collections.Counter(os.path.relpath(defined[k][1], root) for k in untested)
    print("# Functions under src/ui that can reach a device exchange (direct calls), and which ran")
    print("functions reaching a device exchange: %d" % len(reaching))
    print("of them run by no test: %d" % len(untested))
    print()
    print("## Not run (file:line  function  -> first device call on the way)")
    for key in untested:
        readable, path, line = defined[key]
        print("%s:%d  %s  -> %s" % (os.path.relpath(path, root), line, readable, EntryOnTheWay(key)))
    print()
    print("## Run")
    for key in reaching:
        if key in untested:
            continue
        readable, path, line = defined[key]
        print("%s:%d  %s  (%d)" % (os.path.relpath(path, root), line, readable,
                                   counts.get(key.rpartition(":")[2], 0)))
    print()
    print("## Files with the most functions not run")
    for path, count in by_file.most_common(20):
        print("%4d  %s" % (count, path))
    print()
    print("functions reaching a device exchange: %d; run by no test: %d" % (len(reaching), len(untested)))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    Main(sys.argv[1], sys.argv[2])
