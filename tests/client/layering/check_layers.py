#!/usr/bin/env python3
"""Fails when a source file of the client or the platform includes a project header from a layer above its own,
or lies in a folder that no layer places.

Usage: check_layers.py <source root>

Every include counts, however it is written: blanks before or after the "#", angle brackets, a name relative to
the including file's folder, an include inside an #if block. Includes inside comments do not. A quoted name is
looked for next to the including file first and then below the source root, as the compiler looks for it (the
source root is the project's include folder); a name in angle brackets only below the source root. A header
counts as the project's when it lands in one of PROJECT_ROOTS. Prints one line per fault, sorted, and exits
with 1 when there is any.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from source_text import blank  # noqa: E402

# Each layer: its folder, then the project folders its files may include from. A file belongs to the longest
# folder of the list that holds it; a source file below CHECKED_ROOTS that none holds is a fault.
LOWER = ['platform/', 'client/codec/', 'client/records/', 'client/net/', 'client/render/']
GAME = ['client/core/', 'client/ui/', 'client/editors/', 'client/admin/', 'client/incoming/']
LAYERS = {
    'platform': ['platform/'],
    'client/codec': ['platform/', 'client/codec/'],
    'client/records': ['platform/', 'client/codec/', 'client/records/'],
    'client/net': ['platform/', 'client/codec/', 'client/records/', 'client/net/'],
    'client/render': LOWER,
    # The game library, from the bottom up: the game rules, the game's windows, the editors, the staff's
    # windows, the server-message handlers. A call the other way goes through client/core/LayerHooks.
    'client/core': LOWER + GAME[:1] + ['assets/'],
    'client/ui': LOWER + GAME[:2] + ['tutorial/host/'],
    'client/editors': LOWER + GAME[:3],
    'client/admin': LOWER + GAME[:4],
    'client/incoming': LOWER + GAME,
    # The program: start-up's entry and the end-to-end remote control, above the whole game.
    'client/app': LOWER + GAME + ['client/app/', 'tutorial/'],
}
CHECKED_ROOTS = ['client', 'platform']
PROJECT_ROOTS = ['platform', 'client', 'tutorial', 'updater', 'installer', 'assets', 'tests', 'fuzz', 'bench']
SOURCE_SUFFIXES = ('.h', '.hh', '.hpp', '.hxx', '.inl', '.ipp', '.c', '.cc', '.cpp', '.cxx')

# The includes that run upward although the rule forbids them, ("file", "header"): reason. Keep this short: a
# new entry needs a reason a hook cannot serve.
PERMITTED_UPWARD = {}

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]*)[>"]', re.MULTILINE)


def owning_layer(rel):
    """The layer folder a file belongs to (the longest that holds it), or None."""
    holders = [folder for folder in LAYERS if rel.startswith(folder + '/')]
    return max(holders, key=len) if holders else None


def resolve(root, rel, bracket, name):
    """The header's path from the source root as the compiler finds it, or None when it lies outside the root."""
    if bracket == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(rel), name))
        if os.path.exists(os.path.join(root, beside)) or name.startswith(('./', '../')):
            name = beside
    path = os.path.normpath(name).replace(os.sep, '/')
    return None if path.startswith('../') or os.path.isabs(path) else path


def faults_of(root):
    faults = []
    for top in CHECKED_ROOTS:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for file_name in names:
                if not file_name.endswith(SOURCE_SUFFIXES):
                    continue
                rel = os.path.relpath(os.path.join(folder, file_name), root).replace(os.sep, '/')
                layer = owning_layer(rel)
                if layer is None:
                    faults.append(f'{rel} lies in a folder no layer places')
                    continue
                with open(os.path.join(root, rel), encoding='utf-8', errors='replace') as source:
                    # A backslash at a line's end joins it to the next, before anything else is read.
                    text = blank(source.read().replace('\\\n', ''), keep_directives=True)
                for bracket, name in INCLUDE.findall(text):
                    header = resolve(root, rel, bracket, name.strip())
                    if header is None or header.split('/')[0] not in PROJECT_ROOTS:
                        continue
                    if any(header.startswith(allowed) for allowed in LAYERS[layer]):
                        continue
                    if (rel, header) in PERMITTED_UPWARD:
                        continue
                    closing = '>' if bracket == '<' else '"'
                    faults.append(f'{rel} includes {header} (written {bracket}{name.strip()}{closing})')
    return sorted(faults)


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print('usage: check_layers.py <source root>', file=sys.stderr)
        return 2
    faults = faults_of(argv[1])
    if faults:
        print('Includes that reach a higher layer, and files no layer places:')
        for fault in faults:
            print('  ' + fault)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
