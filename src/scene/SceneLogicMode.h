// Which simulation drives the world.
#pragma once

namespace lodestep {

enum class eSceneLogicMode { None, Solo, Server, Lobby };

}  // namespace lodestep
