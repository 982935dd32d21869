#!/usr/bin/env python3
"""Fails when a QML text element could show a binding as styled text.

Qt's text elements default to AutoText: a text whose first line holds a tag is rendered as rich text, which
loads the pictures it names (over the network or from local files). Everything Kobalin shows from the services,
the pairing relay, the preferences or a failure message must therefore be plain text. This check reads every
QML file given and reports, with file and line:

  text      a Text or Label (directly, or through a component of the checked files) whose `text` is not a
            single string literal, while neither it nor its component sets `textFormat: Text.PlainText`;
  format    such an element that sets `textFormat` to anything else;
  alias     a `property alias` to the `text` of such an element (the text is then set from outside);
  assign    a `<id>.text = …` assignment in script to such an element;
  control   a control whose style draws `text` or `title` itself (Button, TabButton, ToolTip, Dialog, …)
            given a non-literal text without its own contentItem (header/label for titles);
  tooltip   an attached `ToolTip.text` that is not a literal (the style's tool tip shows AutoText);
  placeholder  a non-literal `placeholderText` (drawn by the style as AutoText).

Usage: check_plain_text.py DIR_OR_FILE... [--exclude PATH]...
       check_plain_text.py --self-test SAMPLES_DIR
The self-test checks the files of SAMPLES_DIR, each marking the lines that must be reported with a comment
`// expect: <rule>`; it fails unless exactly those lines are reported, and unless at least one is expected.
"""

import os
import re
import sys

# Qt types that render their own `text` with the text engine.
TEXT_TYPES = {"Text", "Label", "TextEdit", "TextArea"}
# Controls whose style draws `text` through its contentItem.
TEXT_CONTROLS = {
    "Button", "RoundButton", "ToolButton", "TabButton", "CheckBox", "RadioButton", "Switch", "DelayButton",
    "ItemDelegate", "CheckDelegate", "RadioDelegate", "SwitchDelegate", "SwipeDelegate", "MenuItem",
    "MenuBarItem", "ToolTip",
}
# Containers whose style draws `title`, and the property that replaces that drawing.
TITLE_CONTROLS = {"Dialog": "header", "GroupBox": "label"}
PLACEHOLDER_TYPES = {"TextField", "TextArea"}
PLAIN_FORMATS = {"Text.PlainText", "TextEdit.PlainText", "Label.PlainText", "TextArea.PlainText"}

# ---------------------------------------------------------------------------------------------------------
# Tokens

PUNCT = ["===", "!==", "...", "?.", "??", "&&", "||", "==", "!=", "<=", ">=", "=>", "++", "--", "+=", "-=",
         "*=", "/=", "<<", ">>"]
REGEX_BEFORE = set("(,=:[!&|?{};+-*%<>~^") | {"return", "typeof", "case", "=>", "&&", "||", "??", "===",
                                               "!==", "==", "!="}


class Token:
    __slots__ = ("kind", "text", "line", "newline")

    def __init__(self, kind, text, line, newline):
        self.kind, self.text, self.line, self.newline = kind, text, line, newline

    def __repr__(self):
        return f"{self.kind}:{self.text}@{self.line}"


def tokenize(source):
    tokens = []
    i, line, n = 0, 1, len(source)
    newline = True
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            newline = True
            i += 1
            continue
        if c.isspace():
            i += 1
            continue
        if source.startswith("//", i):
            while i < n and source[i] != "\n":
                i += 1
            continue
        if source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
            continue
        start_line = line
        if c in "\"'`":
            j = i + 1
            while j < n and source[j] != c:
                if source[j] == "\\":
                    j += 1
                elif source[j] == "\n":
                    line += 1
                j += 1
            tokens.append(Token("string", source[i:j + 1], start_line, newline))
            i = j + 1
        elif c.isalpha() or c in "_$":
            j = i
            while j < n and (source[j].isalnum() or source[j] in "_$"):
                j += 1
            tokens.append(Token("name", source[i:j], start_line, newline))
            i = j
        elif c.isdigit():
            j = i
            while j < n and (source[j].isalnum() or source[j] == "."):
                j += 1
            tokens.append(Token("number", source[i:j], start_line, newline))
            i = j
        elif c == "/" and (not tokens or tokens[-1].text in REGEX_BEFORE):
            j, in_class = i + 1, False
            while j < n and source[j] != "\n":
                if source[j] == "\\":
                    j += 2
                    continue
                if source[j] == "[":
                    in_class = True
                elif source[j] == "]":
                    in_class = False
                elif source[j] == "/" and not in_class:
                    break
                j += 1
            j += 1
            while j < n and source[j].isalpha():
                j += 1
            tokens.append(Token("regex", source[i:j], start_line, newline))
            i = j
        else:
            for p in PUNCT:
                if source.startswith(p, i):
                    tokens.append(Token("punct", p, start_line, newline))
                    i += len(p)
                    break
            else:
                tokens.append(Token("punct", c, start_line, newline))
                i += 1
        newline = False
    return tokens


# ---------------------------------------------------------------------------------------------------------
# QML objects

class Obj:
    def __init__(self, type_name, line):
        self.type = type_name          # as written, e.g. "Text" or "T.Button"
        self.line = line
        self.id = None
        self.bindings = {}             # name -> (tokens of the value, line, Obj or None)
        self.aliases = []              # (target tokens, line)
        self.children = []
        self.scripts = []              # token lists of functions, handlers and expressions

    @property
    def base(self):
        return self.type.split(".")[-1]


CONTINUE_AFTER = set("+-*/%=<>!&|?:.,([{~^") | {"=>", "&&", "||", "??", "===", "!==", "==", "!=", "<=", ">=",
                                                "?.", "...", "<<", ">>", "+=", "-="}
MEMBER_KEYWORDS = {"property", "readonly", "required", "default", "signal", "function", "component", "enum",
                   "id", "import", "pragma"}


class Parser:
    def __init__(self, tokens, path):
        self.t = tokens
        self.i = 0
        self.path = path

    def peek(self, k=0):
        j = self.i + k
        return self.t[j] if j < len(self.t) else None

    def take(self):
        tok = self.t[self.i]
        self.i += 1
        return tok

    def error(self, message):
        tok = self.peek()
        line = tok.line if tok else "end"
        raise SyntaxError(f"{self.path}:{line}: cannot read the file ({message})")

    def expect(self, text):
        tok = self.peek()
        if not tok or tok.text != text:
            self.error(f"expected {text!r}, found {tok.text if tok else 'the end'!r}")
        return self.take()

    def dotted_name(self):
        parts = [self.take().text]
        while self.peek() and self.peek().text == "." and self.peek(1) and self.peek(1).kind == "name":
            self.take()
            parts.append(self.take().text)
        return ".".join(parts)

    def at_object_start(self):
        """An upper-case (possibly qualified) type name followed by `{` or `on prop {`."""
        j = self.i
        if not self.peek() or self.peek().kind != "name":
            return False
        last = self.t[j].text
        j += 1
        while j + 1 < len(self.t) and self.t[j].text == "." and self.t[j + 1].kind == "name":
            last = self.t[j + 1].text
            j += 2
        if not last[:1].isupper():
            return False
        if j < len(self.t) and self.t[j].text == "{":
            return True
        return j + 2 < len(self.t) and self.t[j].text == "on" and self.t[j + 2].text == "{"

    def document(self):
        while self.peek() and self.peek().text in ("import", "pragma"):
            first = self.take()
            while self.peek() and not (self.peek().newline and self.peek().line > first.line):
                self.take()
        if not self.at_object_start():
            self.error("no root object")
        root = self.object()
        return root

    def object(self):
        line = self.peek().line
        type_name = self.dotted_name()
        if self.peek().text == "on":
            self.take()
            self.dotted_name()
        obj = Obj(type_name, line)
        self.expect("{")
        self.members(obj, prefix="")
        self.expect("}")
        return obj

    def members(self, obj, prefix):
        while self.peek() and self.peek().text != "}":
            tok = self.peek()
            if tok.text in (";", ","):
                self.take()
            elif tok.text in ("readonly", "required", "default") or (
                    tok.text == "property" and self.peek(1) and self.peek(1).kind == "name"):
                self.property_declaration(obj)
            elif tok.text == "signal":
                self.take()
                self.take()
                if self.peek() and self.peek().text == "(":
                    self.balanced()
            elif tok.text == "function":
                self.take()
                self.take()
                obj.scripts.append(self.balanced())  # parameters
                if self.peek() and self.peek().text == ":":  # a return type annotation
                    self.take()
                    self.dotted_name()
                obj.scripts.append(self.balanced())  # body
            elif tok.text == "enum":
                self.take()
                self.take()
                self.balanced()
            elif tok.text == "component" and self.peek(1) and self.peek(1).kind == "name" and \
                    self.peek(2) and self.peek(2).text == ":":
                self.take()
                name = self.take().text
                self.take()
                inline = self.object()
                inline.inline_name = name
                obj.children.append(inline)
            elif self.at_object_start():
                obj.children.append(self.object())
            elif tok.kind == "name":
                name = self.dotted_name()
                full = prefix + name
                nxt = self.peek()
                if nxt and nxt.text == ":":
                    self.take()
                    self.binding(obj, full, tok.line)
                elif nxt and nxt.text == "{":
                    # A group of properties: font { … }, anchors { … }
                    self.take()
                    self.members(obj, prefix=full + ".")
                    self.expect("}")
                else:
                    self.error(f"unexpected {nxt.text if nxt else 'end'!r} after {full}")
            else:
                self.error(f"unexpected {tok.text!r}")

    def property_declaration(self, obj):
        while self.peek().text in ("readonly", "required", "default"):
            self.take()
        self.expect("property")
        type_tok = self.take()
        if type_tok.text == "list" and self.peek().text == "<":
            while self.take().text != ">":
                pass
        elif self.peek() and self.peek().text == "." and self.peek(1) and self.peek(1).kind == "name":
            self.take()
            self.take()
        name_tok = self.take()
        if self.peek() and self.peek().text == ":":
            self.take()
            if type_tok.text == "alias":
                value = self.expression()
                obj.aliases.append(([t.text for t in value], name_tok.line))
            else:
                self.binding(obj, name_tok.text, name_tok.line, declared=True)

    def binding(self, obj, name, line, declared=False):
        if name == "id":
            obj.id = self.take().text
            return
        if self.at_object_start():
            value_obj = self.object()
            obj.children.append(value_obj)
            obj.bindings[name] = ([], line, value_obj)
            return
        if self.peek().text == "[" and self.list_of_objects():
            self.take()
            while self.peek().text != "]":
                if self.peek().text == ",":
                    self.take()
                    continue
                obj.children.append(self.object())
            self.take()
            return
        value = self.expression()
        if not declared or name not in obj.bindings:
            obj.bindings[name] = (value, line, None)
        obj.scripts.append(value)

    def list_of_objects(self):
        save = self.i
        self.take()
        result = self.at_object_start()
        self.i = save
        return result

    def balanced(self):
        """Tokens of one bracketed group, brackets included."""
        opening = self.take()
        pairs = {"(": ")", "[": "]", "{": "}"}
        if opening.text not in pairs:
            self.error(f"expected a bracket, found {opening.text!r}")
        stack = [pairs[opening.text]]
        out = [opening]
        while stack:
            tok = self.peek()
            if tok is None:
                self.error("unbalanced brackets")
            self.take()
            out.append(tok)
            if tok.text in pairs:
                stack.append(pairs[tok.text])
            elif tok.text in (")", "]", "}"):
                if tok.text != stack[-1]:
                    self.error(f"mismatched {tok.text!r}")
                stack.pop()
        return out

    def starts_member(self):
        """Whether the next tokens begin a new member of the object body."""
        tok = self.peek()
        if tok is None or tok.text == "}":
            return True
        if tok.kind != "name":
            return False
        if tok.text in MEMBER_KEYWORDS or self.at_object_start():
            return True
        j = self.i + 1
        while j + 1 < len(self.t) and self.t[j].text == "." and self.t[j + 1].kind == "name":
            j += 2
        return j < len(self.t) and self.t[j].text in (":", "{")

    def expression(self):
        out = []
        if self.peek().text == "{":
            return self.balanced()
        while True:
            tok = self.peek()
            if tok is None or tok.text in ("}", ";"):
                break
            if out and tok.newline and out[-1].text not in CONTINUE_AFTER and self.starts_member():
                break
            if tok.text in ("(", "[", "{"):
                out.extend(self.balanced())
            elif tok.text in (")", "]"):
                self.error(f"unexpected {tok.text!r}")
            else:
                out.append(self.take())
        if not out:
            self.error("empty value")
        return out


def parse_file(path):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    return Parser(tokenize(source), path).document()


def walk(obj):
    yield obj
    for child in obj.children:
        yield from walk(child)


# ---------------------------------------------------------------------------------------------------------
# Rules

def is_literal(tokens):
    return len(tokens) == 1 and tokens[0].kind == "string" and not tokens[0].text.startswith("`")


class Components:
    """The QML types defined by the checked files: each file's root object, and the inline components of a file
    (seen only in that file)."""

    def __init__(self, roots):
        self.files = {}
        self.inline = {}
        for path, root in roots.items():
            self.files.setdefault(os.path.splitext(os.path.basename(path))[0], (path, root))
            for obj in walk(root):
                name = getattr(obj, "inline_name", None)
                if name:
                    self.inline.setdefault(path, {})[name] = obj

    def chain(self, obj, path):
        """The object and the roots of the components it is built on, nearest first."""
        out, seen = [obj], set()
        current = obj
        while (path, current.type) not in seen:
            seen.add((path, current.type))
            if current.type in self.inline.get(path, {}):
                current = self.inline[path][current.type]
            elif current.type in self.files:
                path, current = self.files[current.type]
            else:
                break
            out.append(current)
        return out

    def qt_base(self, obj, path):
        return self.chain(obj, path)[-1].base

    def first_binding(self, obj, path, name):
        for level in self.chain(obj, path):
            if name in level.bindings:
                return level.bindings[name]
        return None

    def plain(self, obj, path):
        found = self.first_binding(obj, path, "textFormat")
        return found is not None and "".join(t.text for t in found[0]) in PLAIN_FORMATS


def check(paths):
    roots, problems = {}, []
    for path in paths:
        try:
            roots[path] = parse_file(path)
        except SyntaxError as error:
            problems.append((path, 0, "parse", str(error)))
    components = Components(roots)

    for path, root in roots.items():
        objects = list(walk(root))
        unsafe_text_ids = {}
        for obj in objects:
            base = components.qt_base(obj, path)
            text = obj.bindings.get("text")
            if base in TEXT_TYPES:
                format_binding = obj.bindings.get("textFormat")
                if format_binding and "".join(t.text for t in format_binding[0]) not in PLAIN_FORMATS and \
                        text and not is_literal(text[0]):
                    problems.append((path, format_binding[1], "format",
                                     f"{obj.type} shows a binding with textFormat other than PlainText"))
                elif not components.plain(obj, path):
                    if obj.id:
                        unsafe_text_ids[obj.id] = obj
                    if text and not is_literal(text[0]):
                        problems.append((path, text[1], "text",
                                         f"{obj.type} shows a binding without textFormat: Text.PlainText "
                                         f"(use PlainText or PlainLabel)"))
            if base in TEXT_CONTROLS and text and not is_literal(text[0]) and \
                    components.first_binding(obj, path, "contentItem") is None:
                problems.append((path, text[1], "control",
                                 f"{obj.type} draws a non-literal text through its style; give it a contentItem "
                                 f"of plain text"))
            if base in TITLE_CONTROLS:
                title = obj.bindings.get("title")
                replacement = TITLE_CONTROLS[base]
                if title and not is_literal(title[0]) and components.first_binding(obj, path, replacement) is None:
                    problems.append((path, title[1], "control",
                                     f"{obj.type} draws a non-literal title through its style; give it a "
                                     f"{replacement} of plain text"))
            tip = obj.bindings.get("ToolTip.text")
            if tip and not is_literal(tip[0]):
                problems.append((path, tip[1], "tooltip",
                                 "the attached ToolTip shows its text as AutoText; use a ToolTip with a plain "
                                 "contentItem"))
            placeholder = obj.bindings.get("placeholderText")
            if base in PLACEHOLDER_TYPES and placeholder and not is_literal(placeholder[0]):
                problems.append((path, placeholder[1], "placeholder",
                                 f"{obj.type} draws a non-literal placeholderText as AutoText"))
        for obj in objects:
            for target, line in obj.aliases:
                if len(target) == 3 and target[1] == "." and target[2] == "text" and target[0] in unsafe_text_ids:
                    problems.append((path, line, "alias",
                                     f"alias to the text of {target[0]}, which is not plain text"))
            for script in obj.scripts:
                for k in range(len(script) - 3):
                    a, dot, prop, eq = script[k:k + 4]
                    if a.text in unsafe_text_ids and dot.text == "." and prop.text == "text" and eq.text == "=" \
                            and (k == 0 or script[k - 1].text != "."):
                        problems.append((path, a.line, "assign",
                                         f"script sets the text of {a.text}, which is not plain text"))
    return problems


def qml_files(arguments, excluded):
    files = []
    for argument in arguments:
        if os.path.isdir(argument):
            for folder, _, names in os.walk(argument):
                files += [os.path.join(folder, name) for name in names if name.endswith(".qml")]
        else:
            files.append(argument)
    excluded = {os.path.realpath(path) for path in excluded}
    return sorted(path for path in files if os.path.realpath(path) not in excluded)


def self_test(folder):
    files = qml_files([folder], [])
    expected = set()
    for path in files:
        with open(path, encoding="utf-8") as f:
            for number, text in enumerate(f, start=1):
                match = re.search(r"//\s*expect:\s*(\w+)", text)
                if match:
                    expected.add((path, number, match.group(1)))
    found = {(path, line, rule) for path, line, rule, _ in check(files)}
    if not files or not expected:
        print(f"self-test: no samples with expected findings under {folder}")
        return 1
    missed, extra = sorted(expected - found), sorted(found - expected)
    for path, line, rule in missed:
        print(f"self-test: not reported: {path}:{line}: {rule}")
    for path, line, rule in extra:
        print(f"self-test: reported without an expect mark: {path}:{line}: {rule}")
    if missed or extra:
        return 1
    print(f"self-test: {len(expected)} expected findings in {len(files)} files, all reported, nothing else")
    return 0


def main(argv):
    if len(argv) == 2 and argv[0] == "--self-test":
        return self_test(argv[1])
    arguments, excluded = [], []
    it = iter(argv)
    for argument in it:
        if argument == "--exclude":
            excluded.append(next(it))
        else:
            arguments.append(argument)
    files = qml_files(arguments, excluded)
    if not files:
        print("no QML files to check")
        return 1
    problems = check(files)
    for path, line, rule, message in problems:
        print(f"{path}:{line}: [{rule}] {message}")
    print(f"{len(files)} QML files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
