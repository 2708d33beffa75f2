#!/usr/bin/env python3
"""Prepares content for release: enciphers text files in place, or packs files into a bundle."""

import argparse
import struct
from pathlib import Path

DELTA = 0x9E3779B9


def wrapped(value):
    """The signed 64-bit word with the low bits of `value`."""
    return (value + 2**63) % 2**64 - 2**63


def encipher(plain, key):
    # A single word would not decipher again, hence at least two.
    count = max(2, (len(plain) + 7) // 8)
    words = list(struct.unpack(f"<{count}q", plain.ljust(count * 8, b"\0")))
    keys = struct.unpack("<4q", key.encode().ljust(32, b"\0")[:32])
    for total in range(DELTA, (7 + 52 // count) * DELTA, DELTA):
        for p in range(count):
            y, z = words[(p + 1) % count], words[p - 1]
            key_word = keys[(p ^ total >> 2) & 3]
            mix = ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((total ^ y) + (key_word ^ z))
            words[p] = wrapped(words[p] + mix)
    return struct.pack(f">{count}q", *words).hex()


def bundle(files):
    entries = [b"%d %s\n%s\n" % (f.stat().st_size, f.name.encode(), f.read_bytes()) for f in files]
    return b"lodestep-bundle 1\n" + b"".join(entries)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--encipher", metavar="KEY", help="the key that the game was built with")
    action.add_argument("--bundle", metavar="OUTPUT.w", type=Path)
    parser.add_argument("files", nargs="+", type=Path)
    options = parser.parse_args()
    if options.bundle:
        options.bundle.write_bytes(bundle(options.files))
    else:
        for file in options.files:
            file.write_text(encipher(file.read_bytes(), options.encipher) + "\n")


if __name__ == "__main__":
    main()
