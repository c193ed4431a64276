#!/usr/bin/env python3
"""The user-interface functions that can reach a device exchange, and which of them no test ran.

Usage: coverage-list.py <source root> <coverage build folder>   (scripts/coverage runs it)

Reach: gcc's call graphs (the .ci files -fcallgraph-info writes beside each object), merged over
the build, walked back from the SDK stand-in's device exchanges: its exchange check
(Dudizavu::CheckCallerThread, which every exchange over a device link and LAN discovery passes)
and every stand-in function that connects or exchanges on the wire itself without that check (the
alarm channels).  The graphs hold direct calls only: a call through a virtual function, a function
pointer, std::function (a busy call's work, a worker's job) or a Qt signal is no edge, so work
handed to a worker does not count as reached from the function that hands it over (that is what
moving it off the UI thread means).  Three kinds of indirect call are joined from the sources'
text, each function's text being its body without the lambdas written in it (a lambda is a
function of its own, handed over rather than called):
- the layers' tables of SDK function pointers (SDK_FIELD): a function with an indirect call whose
  text calls ".field(" reaches the SDK function the field is declared as;
- the pages' tables of std::function calls whose static Device() fills the fields with the
  device's own calls (tagConfigSdk, tagRaidSdk, ...): a function that calls through a
  std::function and whose text calls "variable.field(" or "variable->field(", the variable being
  declared anywhere in the sources with the table's type, reaches what Device() put in that field;
- virtual functions (the playback layer reaches its device streams through interfaces), by name: a
  function with an indirect call whose text calls "->Name(" or ".Name(" reaches every virtual
  function Name that reaches a device exchange, and one that calls "Name(" on its own object
  every such Name of its class, its bases and the classes derived from it (more than it may,
  never less, for calls written that way), except the names UNJOINED lists.
Ran: the execution counts gcov reads from the .gcda files of the last run, summed over the objects
that hold the function; a function is known by where it is defined (file and line), so two
file-local functions of one name in two files stay apart and a template's instances are one.  A
test program killed (a time-out, a crash) writes no counts: its functions count as not run.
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
                        path, line_no, column = where, 0, 1
                        parts = where.rsplit(":", 2)
                        if len(parts) == 3 and parts[1].isdigit():
                            path, line_no = parts[0], int(parts[1])
                            column = int(parts[2]) if parts[2].isdigit() else 1
                        key = Key(node.group(1))
                        if key not in defined:
                            defined[key] = (readable, os.path.realpath(os.path.join(build, path)), line_no)
                            COLUMNS[key] = column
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


# Where each defined function begins on its first line (gcc's column), for FunctionTexts.
COLUMNS = {}
TEXTS = {}
WHOLE_TEXTS = {}  # with the lambdas written in them
# What FunctionTexts steps over: comments, string and character literals, and the rest.
TOKEN = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:[^\"\\\n]|\\.)*\"|'(?:[^'\\\n]|\\.)*'|[{};]|[^{};/\"']+|/", re.S)


# The members gcc makes for a lambda's closure (its copies, its end, its conversion to a function
# pointer) stand at the lambda's place: they are not functions written inside it.
CLOSURE_MEMBER = re.compile(r"::<lambda\(.*\)>(?: mutable)?::(?:~?<lambda>|_FUN|operator )")


def Extent(source, start, constructor):
    """The end of the function text that begins at start: the brace that closes its body (a
    constructor's initializers' braces come first), or a semicolon before any body."""
    depth = 0
    for token in TOKEN.finditer(source, start):
        text = token.group(0)
        if text == "{":
            depth += 1
        elif text == "}":
            depth -= 1
            if depth == 0:
                rest = source[token.end():token.end() + 200].lstrip()
                if not (constructor and rest[:1] in (",", "{")):
                    return token.end()
            if depth < 0:
                return token.start()
        elif text == ";" and depth == 0:
            return token.end()
    return len(source)


def FunctionTexts(defined):
    """Each function's text, from where it begins to the end of its body, without the lambdas
    written in it (each has its own)."""
    if TEXTS:
        return TEXTS
    sources = {}
    spans = collections.defaultdict(list)
    for key, (readable, path, line) in defined.items():
        if path not in sources:
            try:
                with open(path, errors="replace") as source:
                    text = source.read()
            except OSError:
                text = ""
            offsets = [0]
            for found in re.finditer("\n", text):
                offsets.append(found.end())
            sources[path] = (text, offsets)
        text, offsets = sources[path]
        if not text or line < 1 or line > len(offsets):
            TEXTS[key] = ""
            continue
        start = offsets[line - 1] + max(COLUMNS.get(key, 1) - 1, 0)
        name = readable.split(" [with ")[0].split("(")[0].split()[-1] if readable.split("(")[0].split() else ""
        parts = name.split("::")
        constructor = len(parts) >= 2 and re.sub(r"<.*", "", parts[-2]) == re.sub(r"<.*", "", parts[-1])
        if CLOSURE_MEMBER.search(readable):
            TEXTS[key] = ""  # a lambda's copy, move or end: no text of its own
            continue
        spans[path].append((start, Extent(text, start, constructor), key))
    # A lambda's calls are its own: they are cut out of the function it is written in, which
    # hands the lambda over (to a worker, a busy call, a signal) rather than calling it.
    for path, found in spans.items():
        text = sources[path][0]
        found.sort(key=lambda span: (span[0], -span[1]))
        for at, (start, end, key) in enumerate(found):
            pieces, cursor = [], start
            for inner_start, inner_end, _ in found[at + 1:]:
                if inner_start >= end:
                    break
                if inner_start > cursor and inner_end <= end:
                    pieces.append(text[cursor:inner_start])
                    cursor = inner_end
            pieces.append(text[cursor:end])
            TEXTS[key] = " ".join(pieces)
            WHOLE_TEXTS[key] = text[start:end]
    return TEXTS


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


def JoinVirtualCalls(defined, callers, sinks, hierarchy):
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
        names = "|".join(sorted(pending))
        through = re.compile(r"(?:->|\.)\s*(%s)\s*\(" % names)
        # A call without an object is one on this object: a virtual function of the caller's own
        # class, of a base or of a derived class.  A qualified call is a direct one.
        own = re.compile(r"(?<![\w:~.>])(%s)\s*\(" % names)
        for caller, text in texts.items():
            for name in set(through.findall(text)):
                for target in virtuals[name]:
                    if target != caller:
                        callers[target].add(caller)
            body = Body(text)
            caller_class = ClassOf(defined[caller][0])
            for name in set(own.findall(body)) if caller_class else ():
                for target in virtuals[name]:
                    if target != caller and hierarchy.Related(caller_class, ClassOf(defined[target][0])):
                        callers[target].add(caller)
        joined |= pending


COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:[^\"\\\n]|\\.)*\"", re.S)


def Body(text):
    """A function's text from its opening brace, without comments and string literals."""
    brace = text.find("{")
    return COMMENT.sub(" ", text[brace:] if brace >= 0 else "")


def ClassOf(readable):
    """The class a function (or the function a lambda is in) is a member of, from gcc's name:
    "virtual void N::CWnd::Start(int)" and "N::CWnd<T>::Start(int)::<lambda()>" give CWnd."""
    name = readable.split(" [with ")[0].split("::<lambda")[0].replace("operator()", "operator")
    while True:
        shorter = re.sub(r"<[^<>]*>", "", name)
        if shorter == name:
            break
        name = shorter
    parts = name.split("(")[0].split()[-1].split("::") if name.split("(")[0].split() else []
    return parts[-2] if len(parts) >= 2 and re.match(r"^[A-Za-z_]\w*$", parts[-2]) else ""


class CHierarchy:
    """The classes' bases, read from the sources' class heads (the last name of each base)."""

    HEAD = re.compile(r"\b(?:class|struct)\s+(?:\w+\s+)?(\w+)\s*(?:final\s*)?:(?!:)\s*([^{;]*)\{")

    def __init__(self, root):
        self.bases = collections.defaultdict(set)
        for folder, _, files in os.walk(os.path.join(root, "src")):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    with open(os.path.join(folder, name), errors="replace") as source:
                        text = COMMENT.sub(" ", source.read())
                    for derived, bases in self.HEAD.findall(text):
                        for base in re.sub(r"<[^<>]*>", "", bases).split(","):
                            words = re.findall(r"\w+", base)
                            if words:
                                self.bases[derived].add(words[-1])
        self.ancestors = {}

    def Ancestors(self, name):
        if name not in self.ancestors:
            self.ancestors[name] = set()
            found = set()
            for base in self.bases.get(name, ()):
                found |= {base} | self.Ancestors(base)
            self.ancestors[name] = found
        return self.ancestors[name]

    def Related(self, one, other):
        return one == other or other in self.Ancestors(one) or one in self.Ancestors(other)


# A table's field given its device call where the table is made: "calls.records.get = [...]",
# "sdk.get = DEZ_GetDVRConfig;".
TABLE_FIELD = re.compile(r"\b(\w+)((?:\s*\.\s*\w+)+)\s*=\s*(?:\[|&?\s*((?:DEZ|PDISC)_\w+)\s*;)")
STD_FUNCTION_CALL = "_ZNKSt8functionI"


def JoinFunctionTables(defined, callers, root):
    """The tables of calls a page is given (the device's own by their Device(), others in tests)
    hold std::function fields: a call through one is a direct call of std::function's call
    operator, no edge to what it holds.  Adds an edge from each function that calls through a
    std::function and whose text calls a field through a variable (or member) of a table's type
    to each device call the table's Device() puts in that field."""
    makers = {key: ClassOf(readable) for key, (readable, path, line) in defined.items()
              if re.search(r"::Device\(\)$", readable.split(" [with")[0]) and ClassOf(readable)}
    if not makers:
        return
    texts = FunctionTexts(defined)
    whole = WHOLE_TEXTS
    lambdas = collections.defaultdict(list)  # (file, line) -> the lambdas defined there
    by_name = {}
    for key, (readable, path, line) in defined.items():
        if "::<lambda" in readable:
            lambdas[(path, line)].append(key)
        by_name.setdefault(readable.split("(")[0].split()[-1], key)
    fields = collections.defaultdict(set)  # (table type, field path) -> what it holds
    for maker, table in makers.items():
        readable, path, line = defined[maker]
        text = whole.get(maker, "")
        for match in TABLE_FIELD.finditer(text):
            field = re.sub(r"\s", "", match.group(2))[1:]
            if match.group(3):
                held = [by_name[match.group(3)]] if match.group(3) in by_name else []
            else:
                held = lambdas.get((path, line + text.count("\n", 0, match.end())), [])
            fields[(table, field)].update(held)
    # The names a table goes by: its variables, members and parameters anywhere in the sources.
    variables = collections.defaultdict(set)
    tables = sorted({table for table, _ in fields})
    declared = re.compile(r"\b(%s)\b\s*(?:const\s*)?[&*]?\s*(\w+)\s*[;,)=({]" % "|".join(tables))
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for name in files:
            if name.endswith((".h", ".cpp")):
                with open(os.path.join(folder, name), errors="replace") as source:
                    for table, variable in declared.findall(source.read()):
                        if variable not in ("Device", "const", "operator"):
                            variables[table].add(variable)
    through = []
    for (table, field), held in fields.items():
        if held and variables[table]:
            pattern = r"\b(?:%s)\s*(?:\.|->)\s*%s\s*\(" % (
                "|".join(sorted(variables[table])), r"\s*\.\s*".join(field.split(".")))
            through.append((re.compile(pattern), held))
    users = {caller for callee, set_of in callers.items() if callee.startswith(STD_FUNCTION_CALL)
             for caller in set_of}
    for caller in users:
        if caller not in texts:
            continue
        body = Body(texts[caller])
        for pattern, held in through:
            if pattern.search(body):
                for target in held:
                    if target != caller:
                        callers[target].add(caller)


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
    JoinFunctionTables(defined, callers, root)
    next_step = JoinVirtualCalls(defined, callers, Sinks(defined, names, callers, root), CHierarchy(root))
    counts, seen = ExecutionCounts(build)

    def Place(key):
        return defined[key][1], defined[key][2]

    def Runs(key):
        return counts.get(Place(key), 0)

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

    # One function per place in the source: a template's instances (and a function compiled
    # in two objects under two file-local names) are one line, their runs summed.
    by_place = {}
    for key in sorted((k for k in next_step if k in defined and defined[k][1].startswith(ui)),
                      key=lambda k: (Place(k), defined[k][0])):
        by_place.setdefault(Place(key), key)
    reaching = [by_place[place] for place in sorted(by_place)]
    untested = [k for k in reaching if Runs(k) == 0]
    # A place gcov never named in a file it counted: the graph's place and gcov's differ, so the
    # function would count as not run whatever ran.
    counted_files = {path for path, _ in seen}
    unknown = [k for k in untested if Place(k) not in seen and defined[k][1] in counted_files]
    by_file = collections.Counter(os.path.relpath(defined[k][1], root) for k in untested)

    def Shown(key):
        readable = defined[key][0]
        return readable.split(" [with ")[0] if readable.count(" [with ") else readable

    print("# Functions under src/ui that can reach a device exchange (direct calls), and which ran")
    print("functions reaching a device exchange: %d" % len(reaching))
    print("of them run by no test: %d" % len(untested))
    print()
    print("## Not run (file:line  function  -> first device call on the way)")
    for key in untested:
        readable, path, line = defined[key]
        print("%s:%d  %s  -> %s" % (os.path.relpath(path, root), line, Shown(key), EntryOnTheWay(key)))
    if unknown:
        print()
        print("## Of those, places gcov does not name (their runs cannot be read)")
        for key in unknown:
            print("%s:%d  %s" % (os.path.relpath(defined[key][1], root), defined[key][2], Shown(key)))
    print()
    print("## Run")
    for key in reaching:
        if key in untested:
            continue
        readable, path, line = defined[key]
        print("%s:%d  %s  (%d)" % (os.path.relpath(path, root), line, Shown(key), Runs(key)))
    print()
    print("## Files with the most functions not run")
    for path, count in by_file.most_common(20):
        print("%4d  %s" % (count, path))
    # The joins read the sources as they are now, the graphs' places are those of the build.
    built = max((os.path.getmtime(os.path.join(folder, name)) for folder, _, files in os.walk(build)
                 for name in files if name.endswith(".ci")), default=0)
    changed = sorted({os.path.relpath(path, root) for _, path, _ in defined.values()
                      if path.startswith(ui) and os.path.exists(path) and os.path.getmtime(path) > built})
    if changed:
        print()
        print("## Sources under src/ui changed since the build (their lines may not match): %d" % len(changed))
        for path in changed:
            print(path)
    print()
    print("functions reaching a device exchange: %d; run: %d; run by no test: %d"
          % (len(reaching), len(reaching) - len(untested), len(untested)))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    Main(sys.argv[1], sys.argv[2])
