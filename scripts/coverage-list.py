#!/usr/bin/env python3
"""The user-interface functions that can reach a device exchange, and which of them no test ran.

Usage: coverage-list.py <source root> <coverage build folder>   (scripts/coverage runs it)

Reach: gcc's call graphs (the .ci files -fcallgraph-info writes beside each object), merged over
the build, walked back from the SDK stand-in's device exchanges: its exchange check
(Dudizavu::CheckCallerThread, which every exchange over a device link and LAN discovery passes)
every stand-in function that connects or exchanges on the wire itself without that check (the
alarm channels), and, through the layers' tables of SDK calls, the SDK function a table field holds (SDK_FIELD):
a function with an indirect call whose text calls ".field(" is joined to that SDK function.  The graphs hold direct calls only: a call through
a virtual function, a function pointer, std::function (a busy call's work, a worker's job) or a Qt
signal is no edge, so work handed to a worker does not count as reached from the function that
hands it over (that is what moving it off the UI thread means).  Calls through virtual functions
(the playback layer reaches its device streams through interfaces) are joined by name: a
function whose graph holds an indirect call and whose text calls "->Name(" or ".Name(" is taken
to reach every virtual function Name that reaches a device exchange (more than it may, never
less, for calls written that way), except the names UNJOINED lists.  Ran: the execution counts gcov reads from the .gcda files
of the last run, summed over the objects that hold the function; a function is known by where it
is defined (file and line), so two file-local functions of one name in two files stay apart.
A test program killed (a time-out, a crash) writes no counts: its functions count as not run.
"""
import collections
import json
import os
import re
import subprocess
import sys

EXCHANGE_CHECK = "_ZN8Dudizavu17CheckCallerThreadEv"
# Wire calls that wait on a device; a stand-in function making one is a device exchange.
WIRE_CALL = re.compile(r"\bDevWire::(Exchange|ConnectTcp)\(")
STAND_IN = os.path.join("src", "platform", "Dudizavu") + os.sep
# The tables of SDK calls the playback, configuration, capability and search layers call through
# (so that tests can put others in): each field is declared as the SDK function it holds.
SDK_FIELD = re.compile(r"decltype\(&((?:DEZ|PDISC)_\w+)\)\s+(\w+);")
# Constructors and destructors are defined as the base object's variant (C2, D2) and called as
# the complete object's (C1, D1; D0 deletes): one function for the graph.
STRUCTOR = re.compile(r"(?<=[0-9A-Za-z_])(C[123]|D[012])(?=[EI])")
NODE = re.compile(r'^node: \{ title: "([^"]*)" label: "((?:[^"\\]|\\.)*)"( shape : ellipse)?')
EDGE = re.compile(r'^edge: \{ sourcename: "([^"]*)" targetname: "([^"]*)"')


def Key(title):
    """One name per function over the whole build.  gcc prefixes the names it does not export
    with the compiled file: inline functions, templates and lambdas are one function wherever
    they are compiled (the prefix goes), file-local ones are not (the prefix stays)."""
    title = STRUCTOR.sub(lambda m: m.group(1)[0] + "2", title)
    prefix, sep, name = title.rpartition(":")
    if not sep:
        return title
    if name.startswith("_ZL") or "_GLOBAL__N" in name or not name.startswith("_Z"):
        return title
    return name


def ReadGraphs(build):
    defined = {}  # key -> (readable name, file, line)
    names = {}  # key -> readable name, also of functions only declared
    callers = collections.defaultdict(set)
    for folder, _, files in os.walk(build):
        for name in files:
            if not name.endswith(".ci"):
                continue
            with open(os.path.join(folder, name), errors="replace") as graph:
                for line in graph:
                    node = NODE.match(line)
                    if node:
                        label = node.group(2).replace('\\"', '"')
                        readable, _, where = label.rpartition("\\n")
                        names.setdefault(Key(node.group(1)), readable)
                        if node.group(3):
                            continue  # only declared here
                        path, line_no = where, 0
                        parts = where.rsplit(":", 2)
                        if len(parts) == 3 and parts[1].isdigit():
                            path, line_no = parts[0], int(parts[1])
                        defined.setdefault(Key(node.group(1)), (readable, os.path.realpath(os.path.join(build, path)), line_no))
                        continue
                    edge = EDGE.match(line)
                    if edge:
                        callers[Key(edge.group(2))].add(Key(edge.group(1)))
    return defined, names, callers


def Sinks(defined, names, callers, root):
    """The exchange check and the stand-in functions that wait on the wire without it."""
    stand_in = os.path.realpath(os.path.join(root, STAND_IN)) + os.sep
    sinks = {EXCHANGE_CHECK}
    for callee, readable in names.items():
        if not WIRE_CALL.search(readable):
            continue
        sinks.update(caller for caller in callers.get(callee, ())
                     if caller in defined and defined[caller][1].startswith(stand_in))
    return sinks


VIRTUAL = re.compile(r"^virtual .*?([A-Za-z_][A-Za-z0-9_]*)\(")
# Names not joined: Qt's meta calls and event handlers, the test framework's, and the observers'
# Update, which a notification calls on whoever registered (a name says nothing of which).
UNJOINED = re.compile(r"^(qt_metacall|qt_static_metacall|TestBody|SetUp|TearDown|Update|event|eventFilter|\w*Event)$")


def FunctionTexts(defined):
    """Each function's text, from its first line to the next function's in the same file."""
    starts = collections.defaultdict(set)
    for readable, path, line in defined.values():
        starts[path].add(line)
    texts = {}
    lines_of = {}
    for key, (readable, path, line) in defined.items():
        if path not in lines_of:
            try:
                with open(path, errors="replace") as source:
                    lines_of[path] = source.read().split("\n")
            except OSError:
                lines_of[path] = []
        following = [start for start in starts[path] if start > line]
        end = min(following) - 1 if following else len(lines_of[path])
        texts[key] = "\n".join(lines_of[path][line - 1:end])
    return texts


def SdkFields(root):
    """Field name -> the SDK functions a table field of that name holds."""
    fields = collections.defaultdict(set)
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for name in files:
            if name.endswith(".h"):
                with open(os.path.join(folder, name), errors="replace") as header:
                    for function, field in SDK_FIELD.findall(header.read()):
                        fields[field].add(function)
    return fields


def JoinTableCalls(defined, callers, root):
    """Adds an edge from each function with an indirect call to the SDK functions of the table
    fields its text calls."""
    fields = SdkFields(root)
    if not fields:
        return
    indirect = callers.get("__indirect_call", set())
    texts = {key: text for key, text in FunctionTexts(defined).items() if key in indirect}
    call = re.compile(r"(?:->|\.)\s*(%s)\s*\(" % "|".join(sorted(fields)))
    for caller, text in texts.items():
        for field in set(call.findall(text)):
            for function in fields[field]:
                callers[function].add(caller)


def JoinVirtualCalls(defined, callers, sinks):
    """Adds an edge from each function with an indirect call to the virtual functions of the names
    its text calls through a pointer or an object, when they reach a sink; until nothing changes."""
    indirect = callers.get("__indirect_call", set())
    texts = None
    joined = set()
    while True:
        next_step = Reaching(callers, sinks)
        virtuals = collections.defaultdict(set)
        for key in next_step:
            match = VIRTUAL.match(defined[key][0]) if key in defined else None
            if match and not UNJOINED.match(match.group(1)):
                virtuals[match.group(1)].add(key)
        pending = set(virtuals) - joined
        if not pending:
            return next_step
        if texts is None:
            texts = {key: text for key, text in FunctionTexts(defined).items() if key in indirect}
        call = re.compile(r"(?:->|\.)\s*(%s)\s*\(" % "|".join(sorted(pending)))
        for caller, text in texts.items():
            for name in set(call.findall(text)):
                for target in virtuals[name]:
                    if target != caller:
                        callers[target].add(caller)
        joined |= pending


def Reaching(callers, sinks):
    """Every function from which a chain of direct calls leads to a sink, with the next step."""
    next_step = {sink: None for sink in sinks}
    queue = collections.deque(sinks)
    while queue:
        callee = queue.popleft()
        for caller in callers.get(callee, ()):
            if caller not in next_step:
                next_step[caller] = callee
                queue.append(caller)
    return next_step


def ExecutionCounts(build):
    """Runs per function, by the place it is defined: (real path, first line)."""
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
            report = json.loads(line)
            folder = report.get("current_working_directory", build)
            for source in report.get("files", []):
                path = os.path.realpath(os.path.join(folder, source["file"]))
                for function in source.get("functions", []):
                    where = (path, function["start_line"])
                    seen.add(where)
                    counts[where] += function.get("execution_count", 0)
    return counts, seen


def Main(root, build):
    # gcov runs in the build folder: the paths handed to it must not depend on where this runs.
    root, build = os.path.realpath(root), os.path.realpath(build)
    ui = os.path.realpath(os.path.join(root, "src", "ui")) + os.sep
    platform = os.path.realpath(os.path.join(root, "src", "platform")) + os.sep
    defined, names, callers = ReadGraphs(build)
    JoinTableCalls(defined, callers, root)
    next_step = JoinVirtualCalls(defined, callers, Sinks(defined, names, callers, root))
    counts, _ = ExecutionCounts(build)

    def Runs(key):
        return counts.get((defined[key][1], defined[key][2]), 0)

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
    untested = [k for k in reaching if Runs(k) == 0]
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
        print("%s:%d  %s  (%d)" % (os.path.relpath(path, root), line, readable, Runs(key)))
    print()
    print("## Files with the most functions not run")
    for path, count in by_file.most_common(20):
        print("%4d  %s" % (count, path))
    print()
    print("functions reaching a device exchange: %d; run: %d; run by no test: %d"
          % (len(reaching), len(reaching) - len(untested), len(untested)))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    Main(sys.argv[1], sys.argv[2])
