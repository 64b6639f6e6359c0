#!/usr/bin/env python3
"""Finds state that lives as long as the program and that the session reset does not know of.

Counted, in every .h and .cpp below the folders given:
  - variables at namespace scope (named or anonymous namespace, `static`, `inline`, `thread_local`), arrays
    among them, and static data members defined at namespace scope (`int Type::count = 0;`) or inline in
    their class (`static inline int count = 0;`);
  - variables kept in a function's `static` or `thread_local`, lambdas' bodies included.
Not counted: `constexpr` variables, `const` objects (a pointer counts unless the pointer itself is const),
references, `extern` declarations without an initialiser, a class's plain static member declarations (the
definition counts), local variables, members, parameters.

A variable passes when a registration of its file names it (an identifier inside the argument list of a
VELMORA_STATE_RESET / VELMORA_STATE_RESET_EMPTY or of a StateReset object, not one followed by '::' nor one
after '.' or '->'), a function's static when the registration names its function, or when the kept list has a
line "<path> <name> <reason>" for it. Names are
spelled as reported: `name`, `Type::name`, `function()::name`.

The reading is lexical: comments, strings, character literals and preprocessor lines are blanked first
(tests/client/source_text.py), then braces are followed to tell namespaces, classes and function bodies apart.
State that a macro defines is not seen; outside a function body a declaration `Type name(a);` is taken as a
function when its parentheses hold only names.

With --expect-marked the check instead compares what it reports with the lines marked "// reported: <name>"
and fails on any difference (the test of the check itself).
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from source_text import IDENT, blank  # noqa: E402

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
CLASS_KEYS = {"class", "struct", "union", "enum"}
PUNCT = ["::", "->", ">>", "<<", "<=", ">=", "==", "!=", "&&", "||", "++", "--", "+=", "-=", "*=", "/=", "|=",
         "&=", "^=", "%=", "..."]


def tokenize(text):
    tokens = []  # (text, line)
    line = 1
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if c.isspace():
            i += 1
            continue
        ident = IDENT.match(text, i)
        if ident:
            tokens.append((ident.group(0), line))
            i = ident.end()
            continue
        if c.isdigit():
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] in "._'"):
                j += 1
            tokens.append(("0", line))
            i = j
            continue
        if text.startswith('""', i) or text.startswith("''", i):
            tokens.append(('""', line))
            i += 2
            continue
        for p in PUNCT:
            if text.startswith(p, i):
                tokens.append((p, line))
                i += len(p)
                break
        else:
            tokens.append((c, line))
            i += 1
    return tokens


def registered_names(tokens):
    """Every identifier inside the argument list of a registration of the file."""
    names = set()
    for k, (tok, _) in enumerate(tokens):
        start = None
        if tok in ("VELMORA_STATE_RESET", "VELMORA_STATE_RESET_EMPTY") and k + 1 < len(tokens) and \
                tokens[k + 1][0] == "(":
            start = k + 1
        elif tok == "StateReset" and (k == 0 or tokens[k - 1][0] not in ("class", "struct", "~")):
            j = k + 1
            if j < len(tokens) and IDENT.fullmatch(tokens[j][0]):
                j += 1
            if j < len(tokens) and tokens[j][0] in ("{", "("):
                start = j
        if start is None:
            continue
        depth = 0
        for j in range(start, len(tokens)):
            tok2 = tokens[j][0]
            if tok2 in "({[":
                depth += 1
            elif tok2 in ")}]":
                depth -= 1
                if depth == 0:
                    break
            elif IDENT.fullmatch(tok2) and tokens[j - 1][0] not in (".", "->") and \
                    (j + 1 == len(tokens) or tokens[j + 1][0] != "::"):
                # A qualifier or a member names no state of this file.
                names.add(tok2)
    return names


class Found:
    def __init__(self, line, name, function=None):
        self.line, self.name, self.function = line, name, function


def top_level(stmt):
    """The statement's tokens outside parentheses, brackets, braces and (before any '=') angle brackets:
    [(index in the statement, token)]."""
    result = []
    depth = 0
    angle = 0
    seen_assign = False
    for idx, (tok, _) in enumerate(stmt):
        if tok in ("(", "[", "{"):
            depth += 1
            continue
        if tok in (")", "]", "}"):
            depth -= 1
            continue
        if depth:
            continue
        if not seen_assign:
            if tok == "<" and idx > 0 and (IDENT.fullmatch(stmt[idx - 1][0]) or stmt[idx - 1][0] == ">"):
                angle += 1
                continue
            if tok == ">" and angle:
                angle -= 1
                continue
            if tok == ">>" and angle:
                angle = max(0, angle - 2)
                continue
            if angle:
                continue
        if tok == "=":
            seen_assign = True
        result.append((idx, tok))
    return result


def strip_prefix(stmt):
    """Drops leading template headers, attributes and all-capitals macro calls."""
    i = 0
    while i < len(stmt):
        tok = stmt[i][0]
        if tok == "template" and i + 1 < len(stmt) and stmt[i + 1][0] == "<":
            depth = 0
            j = i + 1
            while j < len(stmt):
                t = stmt[j][0]
                if t == "<":
                    depth += 1
                elif t == ">":
                    depth -= 1
                elif t == ">>":
                    depth -= 2
                j += 1
                if depth <= 0:
                    break
            i = j
            continue
        if tok == "[" and i + 1 < len(stmt) and stmt[i + 1][0] == "[":
            depth = 0
            j = i
            while j < len(stmt):
                t = stmt[j][0]
                depth += t == "["
                depth -= t == "]"
                j += 1
                if depth == 0:
                    break
            i = j
            continue
        break
    return stmt[i:]


def is_parameter_list(inner):
    """Whether the tokens between a name's parentheses declare parameters (a function) rather than give
    values (a variable initialised with parentheses). Bare names count as parameter types."""
    if not inner:
        return True
    pieces, piece, depth = [], [], 0
    for tok in inner:
        if tok in ("(", "[", "{", "<"):
            depth += 1
        elif tok in (")", "]", "}", ">"):
            depth -= 1
        elif tok == ">>":
            depth -= 2
        if tok == "," and depth == 0:
            pieces.append(piece)
            piece = []
        else:
            piece.append(tok)
    pieces.append(piece)
    for piece in pieces:
        head = piece[:piece.index("=")] if "=" in piece else piece
        # Only the words outside brackets: template arguments and calls hide inside.
        outer, depth = [], 0
        for tok in head:
            if tok in ("(", "[", "{", "<"):
                depth += 1
            elif tok in (")", "]", "}", ">", ">>"):
                depth -= 2 if tok == ">>" else 1
            elif depth == 0:
                outer.append(tok)
        head = outer
        if "=" in piece or "..." in head or "void" in head:
            return True
        for a, b in zip(head, head[1:]):
            if IDENT.fullmatch(a) and IDENT.fullmatch(b):
                return True  # a type and a name
        if any(t in ("&", "&&", "*") for t in head[1:]) and not any(t in ('""', "0") for t in head):
            return True
    for piece in pieces:
        if any(t in ('""', "0", "{", "(", "true", "false", "nullptr", "this", "+", "-") for t in piece):
            return False
    return True


def function_pointer(stmt):
    """A pointer to a function (or an array of them) whose name is in parentheses: `void (*hook)(int) = f;`.
    Returns (line, name), the name None for a const pointer or a reference; None for no such declarator."""
    for k in range(1, len(stmt) - 3):
        if stmt[k][0] == "=":
            break
        if stmt[k][0] != "(" or stmt[k + 1][0] not in ("*", "&"):
            continue
        j = k + 2
        constant = False
        while j < len(stmt) and stmt[j][0] in ("const", "volatile"):
            constant = constant or stmt[j][0] == "const"
            j += 1
        if j + 1 < len(stmt) and IDENT.fullmatch(stmt[j][0]) and stmt[j + 1][0] in (")", "["):
            # A call through a pointer would follow no type: the words before the '(' must name one.
            if not IDENT.fullmatch(stmt[k - 1][0]) and stmt[k - 1][0] not in (">", "*", "&"):
                continue
            changes = stmt[k + 1][0] == "*" and not constant
            return stmt[j][1], stmt[j][0] if changes else None
    return None


def declarators(stmt, scope):
    """The variables a declaration statement (without its ';') defines: [(line, name)]."""
    stmt = strip_prefix(stmt)
    if not stmt:
        return []
    first = stmt[0][0]
    if first in ("using", "typedef", "friend", "static_assert", "namespace", "return", "template", "operator",
                 "goto", "break", "continue", "case", "default", "delete", "throw", "co_return", "asm", "concept"):
        return []
    pointer = function_pointer(stmt)
    if pointer:
        line, name = pointer
        words = {t for t, _ in stmt}
        is_static = "static" in words or "thread_local" in words
        if name is None or "constexpr" in words or ("extern" in words and "=" not in words):
            return []
        if (scope == "class" and not (is_static and "inline" in words)) or (scope == "function" and not is_static):
            return []
        return [(line, name)]
    top = top_level(stmt)
    words = [t for _, t in top]
    if "->" in words and "=" not in words:
        return []  # a deduction guide or a trailing return type: a function
    if words and words[0] == "extern" and "=" not in words:
        return []
    if "operator" in words:
        return []
    # Split into declarators at top-level commas; the first carries the declaration's specifiers.
    parts, current = [], []
    for idx, tok in top:
        if tok == ",":
            parts.append(current)
            current = []
        else:
            current.append((idx, tok))
    parts.append(current)
    head_words = [t for _, t in parts[0]]
    cut = head_words.index("=") if "=" in head_words else len(head_words)
    specifiers = set(head_words[:cut])
    if specifiers & CLASS_KEYS:
        # A class declared, or defined with variables after its body (`struct {...} state;`): those are
        # declared as of a type named in one word.
        closes = [i for i, (t, _) in enumerate(stmt) if t == "}"]
        if not closes or closes[-1] + 1 >= len(stmt):
            return []
        key = next(i for i, (t, _) in enumerate(stmt) if t in CLASS_KEYS)
        return declarators(stmt[:key] + [("ClassType", stmt[key][1])] + stmt[closes[-1] + 1:], scope)
    if "constexpr" in specifiers:
        return []
    is_static = "static" in specifiers or "thread_local" in specifiers
    # What every declarator shares: the first one's words before its own pointers and name.
    shared = []
    for t in head_words[:cut]:
        if t in ("*", "&", "&&"):
            break
        shared.append(t)
    while shared and (IDENT.fullmatch(shared[-1]) or shared[-1] == "::") and len(shared) > 1 and \
            (shared[-1] == "::" or shared[-2] == "::" or IDENT.fullmatch(shared[-2])):
        shared.pop()
        if shared and shared[-1] != "::":
            break
    found = []
    for n, part in enumerate(parts):
        before = []
        for idx, tok in part:
            if tok == "=":
                break
            before.append((idx, tok))
        if not before:
            continue
        # A paren group right after the name: a function, unless it holds a value (a variable initialised
        # with parentheses).
        name_at = None
        for k in range(len(before) - 1, -1, -1):
            idx, tok = before[k]
            if IDENT.fullmatch(tok) and tok not in ("const", "volatile", "mutable", "noexcept", "override",
                                                    "final"):
                name_at = k
                break
        if name_at is None:
            continue
        idx, name = before[name_at]
        after = stmt[idx + 1][0] if idx + 1 < len(stmt) else ";"
        if after == "(":
            group = []
            depth = 0
            for tok, _ in stmt[idx + 1:]:
                depth += tok == "("
                depth -= tok == ")"
                group.append(tok)
                if depth == 0:
                    break
            # A static in a function body cannot declare a function: its parentheses always initialise.
            if scope != "function" and is_parameter_list(group[1:-1]):
                continue
        # The qualified name: identifiers joined by '::' just before it.
        k = name_at
        qualified = name
        while k >= 2 and before[k - 1][1] == "::" and IDENT.fullmatch(before[k - 2][1]):
            qualified = before[k - 2][1] + "::" + qualified
            k -= 2
        if n == 0 and k == 0:
            continue  # no type before the name: not a declaration (a call, an expression)
        prefix = [t for _, t in before[:k]]
        if n > 0:
            prefix = shared + prefix
        if "&" in prefix or "&&" in prefix:
            continue  # a reference holds no state of its own
        pointers = [i for i, t in enumerate(prefix) if t == "*"]
        constant = "const" in (prefix[pointers[-1] + 1:] if pointers else prefix)
        if constant:
            continue
        if scope == "class" and not (is_static and "inline" in specifiers):
            continue  # a member, or a static member declared here and defined elsewhere
        if scope == "function" and not is_static:
            continue
        line = stmt[idx][1]
        found.append((line, qualified))
    return found


class Scanner:
    def __init__(self, tokens):
        self.tokens = tokens
        self.found = []

    def brace_kind(self, stmt, scope):
        head = strip_prefix(stmt)
        words = [t for _, t in top_level(head)]
        if words[:1] == ["namespace"] or words[:2] == ["inline", "namespace"]:
            return "namespace"
        if words[:2] == ["extern", '""']:
            return "namespace"
        if words[:1] and words[0] in CLASS_KEYS:
            return "class"
        if "=" in words:
            return "init"
        if any(t == ")" for t, _ in head):
            # A function's body, unless the brace initialises a member in a constructor's list.
            if ":" in words and head and (IDENT.fullmatch(head[-1][0]) or head[-1][0] == ">"):
                return "init"
            return "body"
        if set(words) & CLASS_KEYS:
            return "class"
        if scope == "function" and (not words or words[-1] in ("else", "do", "try", ":")):
            return "body"
        return "init"

    def class_name(self, stmt, scope, outer):
        """The class a body belongs to, nested in the class around it."""
        words = [t for _, t in top_level(strip_prefix(stmt))]
        name = None
        for k, tok in enumerate(words):
            if tok in CLASS_KEYS:
                rest = [t for t in words[k + 1:] if t not in ("class", "struct", "final", "alignas")]
                name = rest[0] if rest and IDENT.fullmatch(rest[0]) else None
                break
        name = name or "(unnamed)"
        return outer + "::" + name if scope == "class" and outer else name

    def function_name(self, stmt):
        """The name before the statement's first parameter list (template arguments skipped)."""
        stmt = strip_prefix(stmt)
        for idx, tok in top_level(stmt):
            if tok == "=":
                break
            following = stmt[idx + 1][0] if idx + 1 < len(stmt) else None
            if following == "(" and IDENT.fullmatch(tok) and tok not in (
                    "if", "for", "while", "switch", "catch", "decltype", "sizeof", "alignof", "noexcept",
                    "requires", "alignas"):
                return tok
        return None

    def scan(self, k, scope, function):
        """Reads statements from token k until the closing brace of the scope; returns the index after it."""
        tokens = self.tokens
        stmt = []
        depth = 0  # parentheses and brackets inside the statement
        while k < len(tokens):
            tok, line = tokens[k]
            if depth == 0 and not stmt and IDENT.fullmatch(tok) and re.fullmatch(r"[A-Z][A-Z0-9_]+", tok) and \
                    k + 1 < len(tokens) and tokens[k + 1][0] == "(":
                # A macro call at the start of a statement (its ';' optional): skipped whole.
                j, d = k + 1, 0
                while j < len(tokens):
                    d += tokens[j][0] in "(["
                    d -= tokens[j][0] in ")]"
                    j += 1
                    if d == 0:
                        break
                if j < len(tokens) and tokens[j][0] == ";":
                    j += 1
                k = j
                continue
            if tok in ("Q_OBJECT", "Q_GADGET") and not stmt:
                k += 1
                continue
            if scope == "class" and depth == 0 and k + 1 < len(tokens) and tokens[k + 1][0] == ":" and \
                    IDENT.fullmatch(tok) and all(t in ("public", "private", "protected") for t, _ in stmt):
                stmt = []  # an access label ("public:", "signals:", "private slots:")
                k += 2
                continue
            if tok in ("(", "["):
                depth += 1
                stmt.append((tok, line))
                k += 1
                continue
            if tok in (")", "]"):
                depth = max(0, depth - 1)
                stmt.append((tok, line))
                k += 1
                continue
            if tok == "}":
                if depth == 0:
                    self.finish(stmt, scope, function)
                    return k + 1
                stmt.append((tok, line))
                k += 1
                continue
            if tok == ";" and depth == 0:
                self.finish(stmt, scope, function)
                stmt = []
                k += 1
                continue
            if tok == ";":
                # Inside a for loop's parentheses.
                k += 1
                continue
            if tok == "{":
                kind = self.brace_kind(stmt, scope) if depth == 0 else "init"
                if kind == "namespace":
                    k = self.scan(k + 1, "namespace", None)
                    stmt = []
                    continue
                if kind == "class":
                    k = self.scan(k + 1, "class", self.class_name(stmt, scope, function))
                    stmt.append(("{", line))
                    stmt.append(("}", tokens[k - 1][1]))
                    continue
                if kind == "body":
                    name = self.function_name(stmt) if scope != "function" else function
                    k = self.scan(k + 1, "function", name or function)
                    if depth == 0:
                        stmt = []
                    continue
                # An initialiser or a lambda's body: statics inside a lambda count for the function around it.
                inner_function = function if function else self.function_name(stmt)
                k = self.scan(k + 1, "function", inner_function)
                stmt.append(("{", line))
                stmt.append(("}", tokens[k - 1][1]))
                continue
            stmt.append((tok, line))
            k += 1
        self.finish(stmt, scope, function)
        return k

    def finish(self, stmt, scope, function):
        if not stmt:
            return
        for line, name in declarators(stmt, scope):
            if scope == "function":
                self.found.append(Found(line, (function or "") + "()::" + name, function))
            elif scope == "class":
                self.found.append(Found(line, function + "::" + name))
            else:
                self.found.append(Found(line, name))


def scan_file(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    tokens = tokenize(blank(text))
    scanner = Scanner(tokens)
    scanner.scan(0, "namespace", None)
    return scanner.found, registered_names(tokens), text


def read_kept(path):
    kept = set()
    problems = []
    if not path:
        return kept, problems
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split(None, 2)
            if len(fields) < 3:
                problems.append(f"{path}:{number}: a kept entry needs a path, a name and a reason")
                continue
            kept.add((fields[0], fields[1]))
    return kept, problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--kept")
    parser.add_argument("--expect-marked", action="store_true")
    parser.add_argument("folders", nargs="+")
    args = parser.parse_args()

    kept, problems = read_kept(args.kept)
    used_kept = set()
    reported = []
    marked = []
    for folder in args.folders:
        for base, dirs, files in os.walk(os.path.join(args.root, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, args.root).replace(os.sep, "/")
                found, registered, text = scan_file(path)
                for number, line in enumerate(text.splitlines(), 1):
                    mark = re.search(r"//\s*reported:\s*(.+)$", line)
                    if mark:
                        marked.extend(f"{rel}:{number}: {name}" for name in mark.group(1).split())
                for item in found:
                    # A function's static passes by its function's name, anything else by its own short name.
                    by = item.function if item.function is not None else item.name.split("::")[-1]
                    if by in registered:
                        continue
                    if (rel, item.name) in kept:
                        used_kept.add((rel, item.name))
                        continue
                    reported.append(f"{rel}:{item.line}: {item.name}")
    for entry in sorted(kept - used_kept):
        problems.append(f"kept entry names no state that needs it: {entry[0]} {entry[1]}")

    if args.expect_marked:
        missing = sorted(set(marked) - set(reported))
        extra = sorted(set(reported) - set(marked))
        for line in missing:
            print(f"not reported: {line}")
        for line in extra:
            print(f"reported but not marked: {line}")
        for line in problems:
            print(line)
        return 1 if missing or extra or problems else 0

    for line in reported:
        print(f"{line} is neither registered with the session reset nor kept with a reason")
    for line in problems:
        print(line)
    if reported:
        print("Add it to its file's VELMORA_STATE_RESET list, or list it in "
              "tests/client/sessionstate/kept-state.txt with the reason it survives a reset.")
    return 1 if reported or problems else 0


if __name__ == "__main__":
    sys.exit(main())
