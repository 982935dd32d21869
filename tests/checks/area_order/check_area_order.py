#!/usr/bin/env python3
"""Fails when an area of app/ uses an area above it, in C++ or in QML.

The order of the areas is the diagram under "Which area may use which" in docs/architecture.md, read from there so
that the rule and its check cannot drift apart: the top line is the highest floor, areas on one line (separated by
"·") share a floor. An area may use its own files and those of the floors below it; an area of the same floor or
of a floor above is reported, with file, line, what is used and both areas:

  include   a C++ file of app/<area>/ that includes "<other area>/…";
  type      a QML file of app/<area>/ that names a QML type defined in another area: a .qml file of that area,
            or a C++ class registered there (QML_ELEMENT, QML_NAMED_ELEMENT, QML_VALUE_TYPE). Upper-case types
            count wherever they are named (an object, a property's type, `as`, `instanceof`, a singleton or
            enumeration read); value types (lower case) count as a property's type or after `as`.
  area      a folder of app/ that the diagram does not place;
  stale     a line of the known-arrows file that no longer matches a use (remove it).

The known-arrows file (--known FILE) lists uses left in place for now, one `PATH TYPE-OR-HEADER  # why` a line
(PATH relative to the folder that holds app/); they are not reported while they last, and the list cannot grow
stale unnoticed.

Opening a screen of a higher area by its address (Navigation.push(Qt.resolvedUrl("../quiz/X.qml")), a Loader's
source, Qt.createComponent) names no type and is allowed: that is how a lower area opens a higher one's screen.

Usage: check_area_order.py ARCHITECTURE_MD APP_DIR [--known FILE]
       check_area_order.py --self-test SAMPLES_DIR
The self-test reads SAMPLES_DIR/architecture.md, SAMPLES_DIR/app and SAMPLES_DIR/known_arrows.txt, whose lines
that must be reported are marked `expect: <rule>` (in a comment); it fails unless exactly those lines are
reported, and unless at least one is expected.
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "plain_text"))
from check_plain_text import tokenize  # noqa: E402  (the QML tokenizer of the plain-text check)

DIAGRAM_HEADING = "### Which area may use which"
CPP_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include\s+"([A-Za-z_]\w*)/[^"]+"', re.M)
# A class, struct or namespace that opens a body: the owner of the registration macros that follow it.
CPP_SCOPE = re.compile(r"\b(?:class|struct|namespace)\s+(?:[A-Z_]+_EXPORT\s+)?(\w+)\s*(?::[^;{]*)?\{")
QML_NAMED = re.compile(r"\bQML_(NAMED_ELEMENT|VALUE_TYPE)\((\w+)\)")
QML_ELEMENT = re.compile(r"\bQML_ELEMENT\b")


def read_order(architecture_md):
    """{area: floor}, floor 0 the lowest, from the diagram under DIAGRAM_HEADING."""
    with open(architecture_md, encoding="utf-8") as f:
        text = f.read()
    at = text.find(DIAGRAM_HEADING)
    if at < 0:
        raise SystemExit(f"{architecture_md}: no heading {DIAGRAM_HEADING!r}")
    start = text.find("```", at)
    end = text.find("```", start + 3)
    if start < 0 or end < 0:
        raise SystemExit(f"{architecture_md}: no diagram under {DIAGRAM_HEADING!r}")
    floors = []
    for line in text[start + 3:end].splitlines():
        names = line.split("(")[0]
        areas = [a.strip() for a in names.split("·") if a.strip()]
        if areas:
            floors.append(areas)
    order = {}
    for floor, areas in enumerate(reversed(floors)):
        for area in areas:
            order[area] = floor
    if len(order) < 2:
        raise SystemExit(f"{architecture_md}: the diagram names fewer than two areas")
    return order


def area_files(app_dir):
    """{area: [paths]} of every file under app/<area>/."""
    areas = {}
    for area in sorted(os.listdir(app_dir)):
        folder = os.path.join(app_dir, area)
        if not os.path.isdir(folder):
            continue
        files = []
        for root, _, names in os.walk(folder):
            files += [os.path.join(root, n) for n in sorted(names)]
        areas[area] = files
    return areas


def cpp_types(path):
    """The QML names a C++ header registers, as (name, is_value_type)."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    found = []
    for m in QML_NAMED.finditer(source):
        found.append((m.group(2), m.group(1) == "VALUE_TYPE"))
    for m in QML_ELEMENT.finditer(source):
        scopes = list(CPP_SCOPE.finditer(source, 0, m.start()))
        if scopes:
            found.append((scopes[-1].group(1), False))
    return found


def defined_types(areas):
    """{type name: (area, is_value_type)} of every QML type the areas define."""
    types = {}
    for area, files in areas.items():
        for path in files:
            name = os.path.basename(path)
            if name.endswith(".qml"):
                types[name[:-4]] = (area, False)
            elif name.endswith(".h"):
                for type_name, value in cpp_types(path):
                    types[type_name] = (area, value)
    return types


def used_types(path, types):
    """(line, type) of every use in a QML file of a type in `types`."""
    with open(path, encoding="utf-8") as f:
        tokens = tokenize(f.read())
    uses = []
    for k, tok in enumerate(tokens):
        if tok.kind != "name" or tok.text not in types:
            continue
        before = tokens[k - 1].text if k > 0 else ""
        if before in (".", "?."):
            continue  # a member of something else that happens to share the name
        if types[tok.text][1] and before not in ("property", "as"):
            continue  # a lower-case value type only counts where a type stands
        uses.append((tok.line, tok.text))
    return uses


def read_known(path):
    """{(path, name): line} of the known-arrows file."""
    known = {}
    if not path:
        return known
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, 1):
            fields = text.split("#")[0].split()
            if len(fields) == 2:
                known[(os.path.normpath(fields[0]), fields[1])] = number
            elif fields:
                raise SystemExit(f"{path}:{number}: expected `PATH TYPE  # why`")
    return known


def check(architecture_md, app_dir, known_file=None):
    order = read_order(architecture_md)
    known = read_known(known_file)
    used_known = set()
    base = os.path.dirname(os.path.normpath(app_dir))
    areas = area_files(app_dir)
    types = defined_types(areas)
    problems = []
    for area in areas:
        if area not in order:
            problems.append((os.path.join(app_dir, area), 0, "area",
                             f"the folder {area} has no place in the area order of {architecture_md}"))

    def above(user, used, path, name):
        if used == user or used not in order or user not in order or order[used] < order[user]:
            return False
        key = (os.path.relpath(path, base) if base else os.path.normpath(path), name)
        if key in known:
            used_known.add(key)
            return False
        return True

    for area, files in areas.items():
        for path in files:
            if path.endswith(CPP_SUFFIXES):
                with open(path, encoding="utf-8") as f:
                    source = f.read()
                for m in INCLUDE.finditer(source):
                    used, header = m.group(1), m.group(0).split('"')[1]
                    if above(area, used, path, header):
                        line = source.count("\n", 0, m.start()) + 1
                        problems.append((path, line, "include",
                                         f'{area} includes "{header}" of {used}, which is not below {area}'))
            elif path.endswith(".qml"):
                for line, name in used_types(path, types):
                    used = types[name][0]
                    if above(area, used, path, name):
                        problems.append((path, line, "type",
                                         f"{area} uses the QML type {name} of {used}, which is not below {area}"))
    for key, line in sorted(known.items()):
        if key not in used_known:
            problems.append((known_file, line, "stale", f"{key[0]} no longer uses {key[1]}: remove the line"))
    return problems


def self_test(folder):
    known_file = os.path.join(folder, "known_arrows.txt")
    problems = check(os.path.join(folder, "architecture.md"), os.path.join(folder, "app"), known_file)
    reported = {(os.path.normpath(p), line, rule) for p, line, rule, _ in problems}
    expected = set()
    files = [known_file]
    for root, _, names in os.walk(os.path.join(folder, "app")):
        files += [os.path.join(root, name) for name in names]
    for path in files:
        path = os.path.normpath(path)
        with open(path, encoding="utf-8") as f:
            for number, text in enumerate(f, 1):
                m = re.search(r"expect: (\w+)", text)
                if m:
                    expected.add((path, number, m.group(1)))
    # A folder out of the order is reported on line 0 of the folder; its marker is a file named EXPECT_AREA.
    for root, _, names in os.walk(os.path.join(folder, "app")):
        if "EXPECT_AREA" in names:
            expected.add((os.path.normpath(root), 0, "area"))
    if not expected:
        print("self-test: the samples expect nothing")
        return 1
    ok = True
    for p, line, rule in sorted(expected - reported):
        print(f"self-test: not reported: {p}:{line}: {rule}")
        ok = False
    for p, line, rule in sorted(reported - expected):
        print(f"self-test: reported but not expected: {p}:{line}: {rule}")
        ok = False
    print(f"self-test: {len(expected)} expected, {len(reported)} reported")
    return 0 if ok else 1


def main(argv):
    if len(argv) == 2 and argv[0] == "--self-test":
        return self_test(argv[1])
    known_file = None
    if len(argv) == 4 and argv[2] == "--known":
        known_file = argv[3]
        argv = argv[:2]
    if len(argv) != 2:
        print(__doc__)
        return 2
    problems = check(argv[0], argv[1], known_file)
    for path, line, rule, message in problems:
        print(f"{path}:{line}: {rule}: {message}")
    if problems:
        print(f"{len(problems)} use(s) of an area that is not below the user")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
