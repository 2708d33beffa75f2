#!/usr/bin/env python3
"""Turns the room plans in assets/Rooms/ into terrain files and game-play rows.

Each plan is a text file: a few "key: value" lines, the map of 24 x 12 cells (the top line is the
room's far wall), then a legend that says what the letters on the map stand for. See
assets/Rooms/README.md. The results are checked in, so run this after changing a plan:

    scripts/make-rooms.py            # writes Config/Map/<terrain>.xml and GamePlayConfig.xml
    scripts/make-rooms.py --check    # fails when the files differ from what the plans make

The rows are written between two pairs of marker comments in GamePlayConfig.xml, the one block
before the town's row and the other after it, so that the table stays sorted by id. Everything
outside the markers is left as it is.
"""

import argparse
import re
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLANS = ROOT / "assets/Rooms"
RESOURCES = ROOT / "assets/Resources"
TABLE = RESOURCES / "Config/GamePlayConfig.xml"
TOWN_ROW = 1999901

WIDTH, HEIGHT = 24, 12
CELL = 0.2
WALL, FLOOR, PIT = 100, 0, -1

ROOM_TYPES = {"start": 1, "next": 2, "common": 3, "relic": 4, "shop": 5, "hidden": 6,
              "altar": 7, "boss": 8}
# The digit that a room type gets in the terrain id; the row's type follows from it.
TYPE_INDEX = {1: 0, 2: 1, 3: 2, 4: 4, 5: 5, 6: 6, 7: 7, 8: 8}
SIDES = {"up": 1, "down": 2, "left": 3, "right": 4}

MARKS = {
    "A": ("<!-- Rooms made by scripts/make-rooms.py from assets/Rooms: do not edit. -->",
          "<!-- End of the rooms before the town. -->"),
    "B": ("<!-- Rooms made by scripts/make-rooms.py from assets/Rooms: do not edit. Later chapters. -->",
          "<!-- End of the rooms after the town. -->"),
}


class PlanError(Exception):
    pass


# Numbers as the room editor writes them.

def f32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


def number(value):
    """A single-precision number in plain decimal, at most seven significant digits."""
    text = f"{f32(value):.7g}"
    if "e" in text:
        text = f"{f32(value):.7f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def rounded(value, digits):
    return number(f32(round(f32(value), digits)))


def position(x, y, digits=2):
    return f"{rounded(x, digits)},{rounded(y, digits)}"


def plain(x, y):
    return f"{number(x)},{number(y)}"


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def element(name, attributes, children=(), indent="    "):
    body = " ".join(f'{key}="{escape(str(value))}"' for key, value in attributes)
    if not children:
        return f"{indent}<{name} {body}/>"
    inner = "\n".join(children)
    return f"{indent}<{name} {body}>\n{inner}\n{indent}</{name}>"


# Reading a plan.

class Thing:
    """One legend entry placed on the map: what it is, where, and its extra attributes."""

    def __init__(self, kind, template, x, y, options):
        self.kind, self.template, self.x, self.y, self.options = kind, template, x, y, options


class Room:
    def __init__(self, path):
        self.path = path
        self.meta = {}
        self.rows = []       # the map, bottom row first
        self.legend = {}
        self.world = self.type = self.number = 0
        self.random_list = 0
        self.sides = []

    @property
    def terrain_id(self):
        index = int(self.meta.get("index", TYPE_INDEX[self.type]))
        return self.world * 10000 + index * 1000 + self.random_list * 100 + self.number

    @property
    def row_type(self):
        index = self.terrain_id // 1000 % 10
        return (index - 1 if index >= 3 else index) + 1


def fail(room, message):
    raise PlanError(f"{room.path.relative_to(ROOT)}: {message}")


def parse_cells(text):
    """ "11,5 12,5" -> [(11, 5), (12, 5)]; a cell may be written with a half: "11.5,5"."""
    cells = []
    for piece in text.split():
        column, row = piece.split(",")
        cells.append((float(column), float(row)))
    return cells


def read_plan(path):
    room = Room(path)
    section = "meta"
    for line_number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip()
        if section != "map" and (not line.strip() or line.lstrip().startswith("#")):
            continue
        if line == "map:":
            section = "map"
            continue
        if line == "legend:":
            section = "legend"
            continue
        if section == "meta":
            key, _, value = line.partition(":")
            room.meta[key.strip()] = value.split("#")[0].strip()
        elif section == "map":
            if line:
                room.rows.append(line)
        else:
            symbol, _, rest = line.strip().partition(" ")
            words = rest.split()
            if len(symbol) != 1 or len(words) < 2:
                fail(room, f"line {line_number}: a legend line is a letter, a kind and an id")
            options = dict(word.split("=", 1) for word in words[2:])
            room.legend[symbol] = (words[0], words[1], options)
    room.rows.reverse()
    if len(room.rows) != HEIGHT or any(len(row) != WIDTH for row in room.rows):
        fail(room, f"the map must be {WIDTH} x {HEIGHT} cells")
    try:
        room.world = int(room.meta["world"])
        room.type = ROOM_TYPES[room.meta["type"]]
        room.number = int(room.meta["number"])
        room.random_list = int(room.meta.get("list", 0))
        room.sides = [SIDES[side] for side in room.meta.get("doors", "").split()]
    except (KeyError, ValueError) as error:
        fail(room, f"bad or missing header: {error}")
    if not 1 <= room.number <= 99 or not 0 <= room.random_list <= 9:
        fail(room, "the room number is 1 to 99 and the list 0 to 9")
    if room.type != ROOM_TYPES["hidden"] and not room.sides:
        fail(room, "a room needs at least one side that can take a door")
    return room


# The cells.

TERRAIN_MARKS = {"#": WALL, ".": FLOOR, "_": PIT, "=": FLOOR, "|": FLOOR, ",": FLOOR, "*": FLOOR}


def door_cells(world, side):
    """The two cells of a door on this side, and the corridor cells from there to the edge."""
    low = 5 if world == 3 else 4
    if side == 1:
        return [(11, 9), (12, 9)], [(11, 10), (12, 10), (11, 11), (12, 11)]
    if side == 2:
        return [(11, 0), (12, 0)], []
    column = 0 if side == 3 else WIDTH - 1
    return [(column, low), (column, low + 1)], []


def door_position(world, side):
    side_z = 1.1 if world == 3 else 0.9
    return {1: (2.3, 1.8), 2: (2.3, 0.0), 3: (0.0, side_z), 4: (4.6, side_z)}[side]


def dynamic_count(side, x, y):
    x, y = f32(x), f32(y)
    distance = {1: ((HEIGHT - 1) * CELL - y - 0.4) / CELL, 2: y / CELL, 3: x / CELL,
                4: ((WIDTH - 1) * CELL - x) / CELL}.get(side, 0)
    return round(f32(distance))


def build_cells(room):
    heights = {}
    marks = {}
    for row, line in enumerate(room.rows):
        for column, mark in enumerate(line):
            if mark in TERRAIN_MARKS:
                heights[column, row] = TERRAIN_MARKS[mark]
            elif mark in room.legend:
                heights[column, row] = FLOOR
            else:
                fail(room, f"cell {column},{row}: '{mark}' is neither terrain nor in the legend")
            marks[column, row] = mark
    for column in range(WIDTH):
        for row in range(HEIGHT):
            in_ring = column in (0, WIDTH - 1) or row == 0 or row >= HEIGHT - 3
            if in_ring and heights[column, row] != WALL:
                fail(room, f"cell {column},{row} is in the outer ring but not wall")
    # The door's own cells stay wall: the door opens them. The corridor beyond is floor.
    doorway = set()
    for side in room.sides:
        gate, corridor = door_cells(room.world, side)
        for cell in corridor:
            heights[cell] = FLOOR
        doorway.update(gate + corridor)
        inside = {1: (0, -1), 2: (0, 1), 3: (1, 0), 4: (-1, 0)}[side]
        for column, row in gate:
            step = (column + inside[0], row + inside[1])
            if heights[step] != FLOOR:
                fail(room, f"the {side_name(side)} door needs floor at cell {step[0]},{step[1]}")
    return heights, marks, doorway


def side_name(side):
    return {value: key for key, value in SIDES.items()}[side]


# Choosing the pieces.

def chance(column, row, salt, world):
    return zlib.crc32(f"{world}:{column}:{row}:{salt}".encode()) % 1000 / 1000


class Tiler:
    def __init__(self, room, heights, marks, doorway):
        self.room, self.heights, self.marks, self.doorway = room, heights, marks, doorway
        self.world = room.world
        # For the look, doorways count as wall, so that the wall around them stays straight.
        self.solid = {cell: heights[cell] == WALL or cell in doorway for cell in heights}

    def is_wall(self, column, row):
        return self.solid.get((column, row), True)

    def face(self, column, row):
        """ "lower", "upper", "ledge" for the cells of a wall's face, else None."""
        if not self.is_wall(column, row):
            return None
        if not self.is_wall(column, row - 1) and row > 0:
            return "ledge" if not self.is_wall(column, row + 1) else "lower"
        if (self.is_wall(column, row - 1) and row > 1 and not self.is_wall(column, row - 2)
                and self.is_wall(column, row + 1)):
            return "upper"
        return None

    def is_top(self, column, row):
        return self.is_wall(column, row) and self.face(column, row) is None

    def path(self, layer, name):
        return f"Prefabs/{layer}/World{self.world}/{name}"

    def floor_piece(self, column, row):
        mark = self.marks.get((column, row))
        if mark == ",":
            return "Road/Paving" + str(1 + int(chance(column, row, "pave", self.world) * 3))
        if self.face(column, row + 1) in ("lower", "ledge") and (column, row) not in self.doorway:
            return "Road/Shade" + str(1 + int(chance(column, row, "shade", self.world) * 2))
        pick = chance(column, row, "floor", self.world)
        return "RandomRoad/Floor" + str(1 if pick < 0.5 else 2 + int((pick - 0.5) * 10))

    def ends(self, column, row, test):
        steps = (("N", 0, 1), ("E", 1, 0), ("S", 0, -1), ("W", -1, 0))
        return "".join(letter for letter, dx, dy in steps if test(column + dx, row + dy))

    def background(self, column, row):
        height = self.heights[column, row]
        if (column, row) in self.doorway:
            return self.floor_piece(column, row), height
        if height == PIT:
            sides = self.ends(column, row, lambda c, r: self.heights.get((c, r), WALL) != PIT)
            return "Hole/Pit" + sides, height
        if height == FLOOR:
            return self.floor_piece(column, row), height
        if self.is_top(column, row):
            open_side = self.ends(column, row, lambda c, r: not self.is_wall(c, r))
            corner = self.corner(column, row)
            if open_side or (corner and not self.is_wall(*corner[1])):
                return self.floor_piece(column, row), height
        return "BackGround/Rock", height

    def corner(self, column, row):
        for letters, dx, dy in (("NE", 1, 1), ("NW", -1, 1), ("SE", 1, -1), ("SW", -1, -1)):
            if not self.is_top(column + dx, row + dy):
                return letters, (column + dx, row + dy)
        return None

    def near_door(self, column, row):
        return any(abs(column - c) <= 1 and abs(row - r) <= 3 for c, r in self.doorway)

    def texture(self, column, row):
        if (column, row) in self.doorway or not self.is_wall(column, row):
            mark = self.marks.get((column, row))
            if self.world == 1 and mark == "=":
                return "Track/Across"
            if self.world == 1 and mark == "|":
                return "Track/Along"
            return None
        kind = self.face(column, row)
        if kind:
            same = lambda c, r: self.face(c, r) != kind
            ends = self.ends(column, row, same).replace("N", "").replace("S", "")
            name = {"lower": "Lower", "upper": "Upper", "ledge": "Ledge"}[kind] + ends
            if kind != "ledge" and not ends and not self.near_door(column, row):
                base = row if kind == "lower" else row - 1
                pick = chance(column, base, "face", self.world)
                if pick < 0.2:
                    name += str(2 + int(pick * 20))
            return name
        sides = self.ends(column, row, lambda c, r: not self.is_top(c, r)
                          and 0 <= c < WIDTH and 0 <= r < HEIGHT)
        if sides:
            name = "Top" + sides
            if len(sides) == 1 and not self.near_door(column, row):
                pick = chance(column, row, "top", self.world)
                if pick < 0.16:
                    name += str(2 + int(pick * 12.5))
            return name
        corner = self.corner(column, row)
        if corner and 0 <= corner[1][0] < WIDTH and 0 <= corner[1][1] < HEIGHT:
            return "Corner" + corner[0]
        return None


def decorations(world):
    folder = RESOURCES / f"Prefabs/Decorate/World{world}"
    return sorted(path.stem for path in folder.glob("*.xml"))


def terrain_file(room, heights, marks, doorway):
    tiler = Tiler(room, heights, marks, doorway)
    backgrounds, textures, decor = [], [], []
    extras = decorations(room.world)
    for row in range(HEIGHT):
        for column in range(WIDTH):
            x, y = number(column / 5), number(row / 5)
            name, high = tiler.background(column, row)
            backgrounds.append(("Background", x, y, tiler.path("Background", name), "0", "1",
                                number(high), ""))
            texture = tiler.texture(column, row)
            if texture:
                layer = "Jiao" if texture.startswith("Corner") else (
                    "Track" if texture.startswith("Track/") else "Wall")
                piece = texture if texture.startswith("Track/") else f"{layer}/{texture}"
                textures.append(("MapTexture", x, y, tiler.path("MapTexture", piece), "0", "1",
                                 "0", ""))
            if marks.get((column, row)) == "*":
                pick = extras[int(chance(column, row, "decor", room.world) * len(extras))]
                decor.append(("Decorate", x, y, f"Prefabs/Decorate/World{room.world}/{pick}",
                              "1", "1", "0", ""))
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             f'<TerrainConfig width="{WIDTH}" height="{HEIGHT}">']
    names = ("type", "x", "y", "path", "rotate", "scale", "high", "sortingLayer")
    for piece in backgrounds + textures + decor:
        lines.append(element("TerrainDesc", zip(names, piece), indent="  "))
    lines.append("</TerrainConfig>")
    for piece in backgrounds + textures + decor:
        if not (RESOURCES / (piece[3] + ".xml")).exists():
            fail(room, f"no terrain piece {piece[3]}")
    return "\n".join(lines) + "\n"


# The game-play row.

KINDS = ("Monster", "Item", "Chest", "SceneObject", "Geology", "Random", "Npc", "Drop")


def offset(options):
    dx, _, dy = options.get("at", "0,0").partition(",")
    return float(dx or 0), float(dy or 0)


def place_things(room, heights, marks):
    things = []
    for (column, row), mark in sorted(marks.items(), key=lambda item: (item[0][1], item[0][0])):
        if mark not in room.legend:
            continue
        kind, template, options = room.legend[mark]
        if "cells" in options:
            continue  # the letters only mark the cells that the thing covers
        if kind not in KINDS:
            fail(room, f"'{mark}': unknown kind {kind}")
        dx, dy = offset(options)
        things.append(Thing(kind, template, column * CELL + dx, row * CELL + dy, options))
    for symbol, (kind, template, options) in room.legend.items():
        if "cells" in options:
            for column, row in parse_cells(options["cells"].replace(";", " ")):
                things.append(Thing(kind, template, column * CELL, row * CELL, options))
    return things


def cell_points(text):
    return [(column * CELL, row * CELL) for column, row in parse_cells(text.replace(";", " "))]


def row_children(room, things):
    by_kind = {kind: [] for kind in KINDS}
    for thing in things:
        by_kind[thing.kind].append(thing)
    children = []
    for kind in ("Monster", "Item", "Chest"):
        for thing in by_kind[kind]:
            children.append(element(kind, [("pos", position(thing.x, thing.y)),
                                           ("id", thing.template)], indent="    "))
    for thing in by_kind["SceneObject"]:
        pos = position(thing.x, thing.y)
        if "way" in thing.options:
            pos += "".join("|" + plain(x, y) for x, y in cell_points(thing.options["way"]))
        children.append(element("SceneObject", [
            ("pos", pos), ("id", thing.template), ("attack", number(float(thing.options.get("attack", 0)))),
            ("dropID", thing.options.get("drop", "")), ("desc", thing.options.get("desc", ""))]))
    for thing in by_kind["Geology"]:
        partners = []
        for entry in thing.options.get("partners", "").split(";"):
            if entry:
                template, _, cell = entry.partition("@")
                (x, y), = cell_points(cell)
                partners.append(element("ParterInfo", [("pos", plain(x, y)), ("id", template)],
                                        indent="      "))
        children.append(element("Geology", [
            ("pos", position(thing.x, thing.y)), ("id", thing.template),
            ("attack", number(float(thing.options.get("attack", 0))))], partners))
    for side in sorted(room.sides):
        x, y = door_position(room.world, side)
        children.append(element("Door", [
            ("pos", position(x, y)), ("id", side + 4 * (room.world - 1)), ("direct", side),
            ("dynamicCount", dynamic_count(side, x, y))]))
    for thing in by_kind["Random"]:
        children.append(element("Random", [("pos", position(thing.x, thing.y)),
                                           ("id", thing.template)]))
    for thing in by_kind["Npc"]:
        children.append(element("Npc", [("pos", position(thing.x, thing.y)),
                                        ("id", thing.template)]))
    for thing in by_kind["Drop"]:
        children.append(element("Drop", [
            ("pos", position(thing.x, thing.y, 1)), ("type", thing.options.get("type", "1")),
            ("templateId", "" if thing.template == "0" else thing.template),
            ("dropID", thing.options.get("drop", ""))]))
    return children


def check_placement(room, heights, things):
    for thing in things:
        column, row = round(thing.x / CELL), round(thing.y / CELL)
        if not (0 <= thing.x <= (WIDTH - 1) * CELL and 0 <= thing.y <= (HEIGHT - 1) * CELL):
            fail(room, f"{thing.kind} {thing.template} lies outside the room")
        on_floor = heights.get((column, row)) == FLOOR
        if thing.kind in ("Chest", "SceneObject", "Monster", "Item", "Npc") and not on_floor:
            if not (thing.kind == "SceneObject" and thing.options.get("wall") == "1"):
                fail(room, f"{thing.kind} {thing.template} at cell {column},{row} is not on floor")


def gameplay_row(room, heights, marks):
    things = place_things(room, heights, marks)
    check_placement(room, heights, things)
    drop = room.meta.get("dropPos")
    drop_pos = "0,0"
    if drop:
        (x, y), = cell_points(drop)
        drop_pos = position(x, y)
    attributes = [("id", room.terrain_id * 100 + 1), ("dropPos", drop_pos),
                  ("dropID", room.meta.get("dropID", "0")), ("terrainId", room.terrain_id),
                  ("name", room.meta.get("name", room.path.stem)), ("type", room.row_type),
                  ("door", "|".join("1" if side in room.sides else "0" for side in (1, 2, 3, 4)))]
    return element("GamePlayDesc", attributes, row_children(room, things), indent="  ")


# The table.

def splice(text, block, rows):
    begin, end = MARKS[block]
    body = "".join(f"  {begin}\n" + "".join(row + "\n" for row in rows) + f"  {end}\n")
    pattern = re.compile(r"  " + re.escape(begin) + r"\n.*?  " + re.escape(end) + r"\n", re.S)
    if pattern.search(text):
        return pattern.sub(lambda _: body, text, count=1)
    town = re.search(r'  <GamePlayDesc id="%d"' % TOWN_ROW, text)
    if block == "A":
        at = town.start() if town else text.rindex("</GamePlayConfig>")
    else:
        close = text.index("  </GamePlayDesc>\n", town.start()) + len("  </GamePlayDesc>\n") \
            if town else text.rindex("</GamePlayConfig>")
        at = close
    return text[:at] + body + text[at:]


def build(rooms):
    outputs = {}
    rows = {"A": [], "B": []}
    seen = {}
    for room in sorted(rooms, key=lambda r: r.terrain_id):
        if room.terrain_id in seen:
            fail(room, f"terrain {room.terrain_id} is also made by {seen[room.terrain_id].name}")
        seen[room.terrain_id] = room.path
        heights, marks, doorway = build_cells(room)
        outputs[RESOURCES / f"Config/Map/{room.terrain_id}.xml"] = terrain_file(
            room, heights, marks, doorway)
        row = gameplay_row(room, heights, marks)
        rows["A" if room.terrain_id * 100 + 1 < TOWN_ROW else "B"].append(row)
    text = TABLE.read_text(encoding="utf-8")
    for block in ("A", "B"):
        text = splice(text, block, rows[block])
    outputs[TABLE] = text
    return outputs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare, write nothing")
    arguments = parser.parse_args()
    try:
        rooms = [read_plan(path) for path in sorted(PLANS.rglob("*.room"))]
        outputs = build(rooms)
    except PlanError as error:
        print(error, file=sys.stderr)
        return 1
    stale = [path for path, text in outputs.items()
             if not path.exists() or path.read_text(encoding="utf-8") != text]
    made = {RESOURCES / f"Config/Map/{room.terrain_id}.xml" for room in rooms}
    # Dungeon terrains of chapters 1 to 3 and the tutorial's are all made here; the town's is not.
    orphans = [path for path in (RESOURCES / "Config/Map").glob("[123][0-9][0-9][0-9][0-9].xml")
               if path not in made and path.stem != "19999"]
    if arguments.check:
        for path in stale + orphans:
            print(f"out of date: {path.relative_to(ROOT)}", file=sys.stderr)
        return 1 if stale or orphans else 0
    for path in stale:
        path.write_text(outputs[path], encoding="utf-8")
    for path in orphans:
        path.unlink()
    print(f"{len(rooms)} rooms, {len(stale)} files written, {len(orphans)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
