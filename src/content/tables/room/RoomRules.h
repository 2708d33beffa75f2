// What a room needs to come up in a dungeon run, as the local server lays runs out; the room
// editor warns of the same when a room is saved, so that the two agree.
#pragma once

namespace lodestep::RoomRules {

// Every room of a run is this many cells.
inline constexpr int kColumns = 24;
inline constexpr int kRows = 12;

// The fewest sides that a room of a game-play row type opens on in any run, a side opening where
// its door flag is on and a door of the door table stands: one for the start, the way out and a
// side room, two for a fight or boss room (in, and on). 0 for a type that no run lays out so.
int FewestOpenSides(int rowType);

}  // namespace lodestep::RoomRules
