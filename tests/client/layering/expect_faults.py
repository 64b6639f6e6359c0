#!/usr/bin/env python3
"""Runs check_layers.py on a sample tree and passes only when it fails with exactly the expected report.

Usage: expect_faults.py <sample tree> <expected report>
"""
import os
import subprocess
import sys


def main(argv):
    if len(argv) != 3:
        print('usage: expect_faults.py <sample tree> <expected report>', file=sys.stderr)
        return 2
    checker = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_layers.py')
    run = subprocess.run([sys.executable, checker, argv[1]], capture_output=True, text=True)
    with open(argv[2], encoding='utf-8') as expected_file:
        expected = expected_file.read()
    if run.returncode != 1 or run.stdout != expected:
        print(f'check_layers.py exited with {run.returncode}; expected 1 and this report:\n{expected}'
              f'It reported:\n{run.stdout}{run.stderr}')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
