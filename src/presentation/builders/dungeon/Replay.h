// Brings the views of a dungeon in line with the server's snapshot after a reconnect.
#pragma once

namespace lodestep {

struct NotifyGameReplay;

// Whatever the snapshot does not list is deleted, pets, NPCs and bullets included. Doors and
// players that have no view get none. A snapshot of another scene is ignored.
void ReplayGame(const NotifyGameReplay& snapshot);

}  // namespace lodestep
