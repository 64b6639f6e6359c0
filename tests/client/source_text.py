"""The lexical reading of C++ source the source checks share."""
import re

IDENT = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")


def _spaces(text):
    return "".join(ch if ch == "\n" else " " for ch in text)


def _directive_end(text, i, keep, out):
    """Reads a preprocessor line from its '#' at i, continued lines included; returns the index of its line
    break. Kept, the directive stays as written but for its comments; otherwise it is blanked."""
    n = len(text)
    while i < n and text[i] != "\n":
        if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
            out.append("\\\n" if keep else " \n")
            i += 2
            continue
        if keep and text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            return end
        if keep and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(_spaces(text[i:end]))
            i = end
            continue
        if keep and text[i] == '"':
            end = i + 1
            while end < n and text[end] not in '"\n':
                end += 2 if text[end] == "\\" else 1
            end = min(end + 1, n)
            out.append(text[i:end])
            i = end
            continue
        out.append(text[i] if keep else " ")
        i += 1
    return i


def blank(text, keep_directives=False):
    """Comments, string and character literals (raw strings too) and preprocessor lines as spaces; line
    breaks stay, so line numbers hold. A string literal leaves the token `""` in its place. With
    keep_directives the preprocessor lines stay as written, their comments blanked."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            i = _directive_end(text, i, keep_directives, out)
            continue
        if c == "\n":
            out.append(c)
            line_start = True
            i += 1
            continue
        if c in " \t\r\f\v":
            out.append(c)
            i += 1
            continue
        line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                out.append(" ")
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(_spaces(text[i:end]))
            i = end
            continue
        ident = IDENT.match(text, i)
        if ident:
            word = ident.group(0)
            end = ident.end()
            if end < n and text[end] == '"' and word in ("R", "LR", "uR", "UR", "u8R"):
                close = text.find("(", end)
                delimiter = text[end + 1:close]
                stop = text.find(")" + delimiter + '"', close)
                stop = n if stop < 0 else stop + len(delimiter) + 2
                out.append('""' + _spaces(text[i:stop])[2:])
                i = stop
                continue
            if end < n and text[end] in "\"'" and word in ("L", "u", "U", "u8"):
                out.append(" " * len(word))
                i = end
                continue
            out.append(word)
            i = end
            continue
        if c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            # A number, digit separators (1'000) included.
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] in "._'" or
                             (text[j] in "+-" and text[j - 1] in "eEpP")):
                j += 1
            out.append(text[i:j])
            i = j
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(('""' if c == '"' else "''") + " " * (j - i - 2))
            i = j
            continue
        out.append(c)
        i += 1
    return "".join(out)
