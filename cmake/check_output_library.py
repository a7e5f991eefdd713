#!/usr/bin/env python3
"""ctest: an output library holds no second copy of its window library's code.

  check_output_library.py lib<name>_gui.so lib<name>_output.so

A function or variable defined in both would exist twice over, each copy with
state of its own (the services, the output hooks), and the output library
would fill in the copy the windows never read. Every strong symbol that the
window library exports must only be referenced by the output library. Exits 1
naming the symbols defined twice.
"""

import subprocess
import sys

# The linker's own markers, in every library.
LINKER_MARKERS = {"__bss_start", "_edata", "_end"}


def strong_symbols(path, dynamic):
    """Global code, data, read-only data and bss symbols that `path` defines."""
    command = ["nm", "--defined-only", "--format=posix"] + (["--dynamic"] if dynamic else []) + [path]
    listing = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    names = set()
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) >= 2 and fields[1] in "TDBR" and fields[0] not in LINKER_MARKERS:
            names.add(fields[0])
    return names


def main():
    gui, output = sys.argv[1:3]
    twice = sorted(strong_symbols(gui, True) & strong_symbols(output, False))
    if twice:
        print(f"{output} defines {len(twice)} symbols of {gui} again:")
        for name in twice:
            print("  " + name)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
