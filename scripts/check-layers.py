#!/usr/bin/env python3
"""Fails when an include goes against the layering described in docs/architecture.md."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYERS = ("engine core content protocol ui net scene town services presentation screens "
          "tools app").split()
# What a server may link; the collision grid is the one piece of the simulation among it.
SERVER_SIDE = ("engine/", "core/", "content/", "protocol/", "scene/grid/")
PLATFORM_HEADER = re.compile(r"SDL|asio|curl/|libsecret/")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def objection(path, quoted, header):
    """Why the file at `path` (from the root) may not include `header`, or None."""
    if path.startswith("devserver/"):
        if quoted and not header.startswith(SERVER_SIDE + ("devserver/",)):
            return "the local server links only the lower layers and the collision grid"
        return None
    layer = path.split("/")[1]
    if not quoted:
        if layer != "engine" and PLATFORM_HEADER.match(header):
            return "only the engine includes platform libraries"
        return None
    target = header.split("/")[0]
    if target not in LAYERS:
        return "project includes start with a layer's name"
    if LAYERS.index(target) > LAYERS.index(layer):
        return f"{layer} lies below {target}"
    if layer == "app" and target == "tools":
        return "the game does not link the tools"
    if path.startswith("src/scene/grid/") and not header.startswith(SERVER_SIDE):
        return "the collision grid must stay linkable by a server"
    return None


def main():
    faults = 0
    for folder in ("src", "devserver"):
        for file in sorted((ROOT / folder).rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            path = file.relative_to(ROOT).as_posix()
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and (why := objection(path, match[1] == '"', match[2])):
                    print(f"{path}:{number}: {match[2]}: {why}")
                    faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
