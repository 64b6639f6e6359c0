#!/usr/bin/env python3
"""Deals the C++ files of each target into unity groups that compile together.

A unity file includes several .cpp files one after another, so two of them share a group only when
nothing one declares or brings in can clash with the other:
- a name one declares at namespace scope that no header of its own declares (a helper in an unnamed
  namespace, a `static` function, a constant, a `using` alias) may be neither declared by the other nor by
  a project header the other includes;
- a `using namespace` line stays in force for the files after it, so what it brings in (the names the
  project's headers declare in that namespace) may not meet a name of the same spelling from another
  namespace that the other file sees;
- a macro one defines may not be spelled by the other.
The scan is lexical: it reads the declarations at namespace scope, never inside a class or function body.

Usage: unity_groups.py <group size> <list> <out>: <list> holds lines "<target>\t<file>"; <out> receives lines
"<target>\t<file>\t<group>" for every file that shares its group with another, where <group> names the target.
"""
import os
import re
import sys

TOKEN = re.compile(r'[A-Za-z_]\w*|::|->|\d[\w.]*|\S')
NAME = re.compile(r'[A-Za-z_]\w*$')
KEYWORDS = {
    'const', 'constexpr', 'constinit', 'static', 'inline', 'extern', 'thread_local', 'volatile', 'mutable',
    'unsigned', 'signed', 'int', 'long', 'short', 'char', 'bool', 'void', 'float', 'double', 'auto',
    'return', 'operator', 'template', 'typename', 'noexcept', 'override', 'final', 'decltype', 'sizeof',
    'alignas', 'true', 'false', 'nullptr', 'this', 'new', 'delete', 'public', 'private', 'protected',
    'struct', 'class', 'enum', 'union', 'namespace', 'using', 'typedef', 'friend', 'virtual', 'explicit',
    'if', 'else', 'for', 'while', 'do', 'switch', 'case', 'default', 'break', 'continue', 'static_assert',
}


def is_name(token):
    return NAME.match(token) is not None


def strip(text):
    """Removes comments, string and character literals and preprocessor lines; returns the code, the macros
    the text defines and the files it includes with quotes."""
    out, defines, includes, i, n = [], set(), [], 0, len(text)
    raw = re.compile(r'R"([^(]*)\(')
    while i < n:
        c = text[i]
        if c == '/' and text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif c == '/' and text.startswith('/*', i):
            j = text.find('*/', i + 2)
            i = n if j < 0 else j + 2
        elif c == 'R' and raw.match(text, i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = raw.match(text, i)
            end = text.find(')' + m.group(1) + '"', m.end())
            i = n if end < 0 else end + len(m.group(1)) + 2
            out.append(' "" ')
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            i = j + 1
            out.append(' "" ')
        elif c == '#' and not text[text.rfind('\n', 0, i) + 1:i].strip():
            j = i
            while True:
                k = text.find('\n', j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] != '\\':
                    break
                j = k + 1
            m = re.match(r'#\s*define\s+([A-Za-z_]\w*)', text[i:k])
            if m:
                defines.add(m.group(1))
            m = re.match(r'#\s*include\s*"([^"]+)"', text[i:k])
            if m:
                includes.append(m.group(1))
            i = k
        else:
            out.append(c)
            i += 1
    return ''.join(out), defines, includes


def scan(path):
    """Returns (names declared at namespace scope as (namespace, name) pairs, macros defined, files included,
    every identifier, namespaces imported by using-directives as (enclosing namespace, written name))."""
    with open(path, encoding='utf-8', errors='replace') as f:
        code, defines, includes = strip(f.read())
    tokens = TOKEN.findall(code)
    names, imports = set(), set()
    stack = []          # for each open brace: the namespace it opens, or None for any other brace
    statement = []      # tokens of the current namespace-scope statement

    def here():
        return '::'.join(n for n in stack if n is not None)

    def here_outside():
        return '::'.join(n for n in stack[:-1] if n is not None)

    def add(statement, body):
        found = set()
        declare(statement, found, body)
        names.update((here(), n) for n in found)

    enum_body = None    # the depth of an unscoped enum's body: its enumerators belong to the namespace
    expect_enumerator = False
    for tok in tokens:
        at_namespace_scope = None not in stack
        if enum_body is not None and len(stack) == enum_body and tok not in '{}':
            if expect_enumerator and is_name(tok):
                names.add((here_outside(), tok))
            expect_enumerator = tok == ','
            continue
        if tok == '{':
            if at_namespace_scope:
                statement = without_macro_calls(statement)
                s = [t for t in statement if t != 'inline']
                if s[:1] == ['enum'] and s[1:2] not in (['class'], ['struct']):
                    enum_body = len(stack) + 1
                    expect_enumerator = True
                if s[:1] == ['namespace']:
                    stack.append(''.join(s[1:]) or '(unnamed)')
                elif statement[:2] == ['extern', '"']:
                    stack.append('')
                else:
                    add(statement, True)
                    stack.append(None)
                statement = []
            else:
                stack.append(None)
            continue
        if tok == '}':
            if stack:
                stack.pop()
            if enum_body is not None and len(stack) < enum_body:
                enum_body = None
            if None not in stack:
                statement = []
            continue
        if not at_namespace_scope:
            continue
        if tok == ';':
            statement = without_macro_calls(statement)
            if statement[:2] == ['using', 'namespace']:
                imports.add((here(), ''.join(statement[2:])))
            else:
                add(statement, False)
            statement = []
            continue
        statement.append(tok)
    identifiers = {t for t in tokens if is_name(t)}
    # Names spelled where unqualified lookup finds them: not after ::, . or ->.
    unqualified = {t for i, t in enumerate(tokens) if is_name(t) and (i == 0 or tokens[i - 1] not in ('::', '.', '->'))}
    return names, defines, includes, (identifiers, unqualified), imports


MACRO = re.compile(r'[A-Z][A-Z0-9_]*$')


def after_brackets(tokens, start, opening, closing):
    """The index just past the bracketed list that opens at tokens[start]."""
    depth, i = 0, start
    while i < len(tokens):
        depth += tokens[i] == opening
        depth -= tokens[i] == closing
        i += 1
        if depth == 0:
            break
    return i


def without_macro_calls(statement):
    """Drops the macro calls that open a statement without a semicolon of their own, such as
    `Q_DECLARE_LOGGING_CATEGORY(x)` before `namespace n {`."""
    while len(statement) > 1 and MACRO.match(statement[0]) and statement[1] == '(':
        i = after_brackets(statement, 1, '(', ')')
        if i >= len(statement):
            break  # the whole statement is the call
        statement = statement[i:]
    return statement


def declare(statement, names, body):
    """Adds the unqualified name a namespace-scope statement declares, if any."""
    s = [t for t in statement if t != '"']
    if not s:
        return
    if s[0] == 'template':
        # Drop the template parameter list.
        s = s[after_brackets(s, 1, '<', '>'):]
        if not s:
            return
    if s[0] in ('struct', 'class', 'union', 'enum'):
        rest = [t for t in s[1:] if t not in ('class', 'struct') and not t.startswith('[')]
        if body:  # a definition
            if rest and is_name(rest[0]) and (len(rest) == 1 or rest[1] in (':', 'final')):
                names.add(rest[0])
            return
        if len(rest) < 2 or rest[-1] == '>':
            return  # a forward declaration; otherwise a variable of that type, read on
    if s[0] == 'using':
        if len(s) >= 3 and s[2] == '=':
            names.add(alias(s[1], s[3:]))
        return
    if s[0] == 'typedef':
        if is_name(s[-1]):
            names.add(s[-1])
        return
    if s[0] in ('namespace', 'static_assert', 'friend', 'extern'):
        if s[0] == 'namespace' and len(s) >= 3 and s[2] == '=':
            names.add(alias(s[1], s[3:]))
        return
    # A function (name followed by its parameter list) or a variable (name followed by = { [ ; or end).
    depth = 0
    for i, t in enumerate(s):
        if t in '<([':
            if t == '[' and depth == 0 and i > 0 and name_ok(s, i - 1):
                names.add(s[i - 1])  # an array
                return
            if t == '(' and depth == 0 and i > 0:
                name = s[i - 1]
                if name_ok(s, i - 1):
                    names.add(name)
                return
            depth += 1
        elif t in '>)]':
            depth -= 1
        elif depth == 0 and t in ('=', '{'):
            if i > 0 and name_ok(s, i - 1):
                names.add(s[i - 1])
            return
    if body and s and name_ok(s, len(s) - 1):
        return
    if not body and len(s) >= 2 and name_ok(s, len(s) - 1):
        names.add(s[-1])


def alias(name, target):
    """An alias is kept as "name=target": two files may declare the very same alias."""
    return name + '=' + ''.join(target)


def overlap(first, second):
    """The names two sets have in common, leaving out aliases both declare alike."""
    common = {n for n in first & second if '=' not in n}
    by_name = {n.partition('=')[0]: n for n in second}
    for n in first:
        name = n.partition('=')[0]
        if name in by_name and by_name[name] != n:
            common.add(name)
    return common


def name_ok(s, i):
    t = s[i]
    if not is_name(t) or t in KEYWORDS:
        return False
    if i > 0 and s[i - 1] in ('::', 'operator', '~', '.', '->'):
        return False
    return i > 0  # a declaration has a type before its name


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
headers = {}


def header_names(path, seen):
    """Names declared at namespace scope by the project headers a file includes, followed through."""
    found = set()
    for name in scan_cached(path)[2]:
        for base in (os.path.dirname(path), ROOT):
            header = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(header):
                break
        else:
            continue
        if header in seen:
            continue
        seen.add(header)
        found |= scan_cached(header)[0] | {('#', d) for d in scan_cached(header)[1]}
        found |= header_names(header, seen)
    return found


def scan_cached(path):
    if path not in headers:
        headers[path] = scan(path)
    return headers[path]


def main():
    size = max(1, int(sys.argv[1]))
    targets = {}
    with open(sys.argv[2], encoding='utf-8') as f:
        for line in f:
            target, _, path = line.rstrip('\n').partition('\t')
            if path:
                targets.setdefault(target, []).append(path)
    # Reading every file's headers first fills the cache the using-directives are resolved against.
    included = {p: header_names(p, set()) for files in targets.values() for p in files}
    # What a using-directive brings in: the names the project's headers declare in that namespace.
    declared = {}
    for names, *_ in list(headers.values()):
        for ns, name in names:
            declared.setdefault(ns, set()).add(name)
    info = {}
    for p, seen in included.items():
        names, defines, _, (identifiers, unqualified), imports = scan_cached(p)
        brought_at_top, brought_inside = set(), set()
        for where, written in imports:
            for ns in candidates(where, written):
                (brought_inside if where else brought_at_top).update((ns, n) for n in declared.get(ns, ()))
        brought = brought_at_top | brought_inside
        info[p] = File(plain(names - seen), defines, plain(seen), identifiers, unqualified, brought_at_top,
                       brought_inside, names | seen | brought)
    with open(sys.argv[3], 'w', encoding='utf-8') as out:
        for target, files in targets.items():
            for number, group in enumerate(deal(files, info, size)):
                if len(group) > 1:
                    for path in group:
                        out.write(f'{target}\t{path}\t{target}_{number}\n')


def candidates(where, written):
    """The namespaces `using namespace <written>;` inside namespace <where> can name."""
    parts = where.split('::') if where else []
    return {'::'.join(parts[:i] + [written]) for i in range(len(parts) + 1)}


def plain(pairs):
    return {name for _, name in pairs}


class File:
    def __init__(self, own, defines, included, identifiers, unqualified, brought_at_top, brought_inside, visible):
        self.own = own                  # names the file declares at namespace scope and no header of it does
        self.defines = defines          # its macros
        self.included = included        # names its project headers declare
        self.identifiers = identifiers  # every name it spells
        self.unqualified = unqualified  # the names it spells where unqualified lookup finds them
        self.brought_at_top = brought_at_top  # (namespace, name) its using-directives at global scope bring in
        self.brought_inside = brought_inside  # and those inside a namespace
        self.visible = visible          # (namespace, name) it declares, includes or brings in


def imports_clash(a, b):
    """A using-directive stays in force for the files after it: it clashes with a name of the same spelling
    from another namespace that the other file sees and spells. A directive at global scope reaches the names
    spelled unqualified; one inside a namespace also those qualified with it. What the other file's own
    directives at global scope bring in already is nothing new to it."""
    for brought, spelled in ((a.brought_at_top, b.unqualified), (a.brought_inside, b.identifiers)):
        by_name = {}
        for ns, name in brought - b.brought_at_top:
            if '=' not in name:  # the very same alias from two namespaces names one thing
                by_name.setdefault(name, set()).add(ns)
        if any(name in by_name and by_name[name] != {ns} and name in spelled for ns, name in b.visible):
            return True
    return False


def deal(files, info, size):
    def clash(p, q):
        # A name one file declares clashes with the same name in the other file or in a header the other
        # includes (a call there would become ambiguous); a macro clashes with any use of its name.
        a, b = info[p], info[q]
        return bool(overlap(a.own, b.own) or overlap(a.own, b.included) or overlap(b.own, a.included) or
                    a.defines & b.identifiers or b.defines & a.identifiers or
                    imports_clash(a, b) or imports_clash(b, a))
    groups = []
    for f in files:
        for g in groups:
            if len(g) < size and not any(clash(f, other) for other in g):
                g.append(f)
                break
        else:
            groups.append([f])
    return groups


if __name__ == '__main__':
    main()
