// What scripts may use of the network and the services. See docs/protocol.md.
#pragma once

namespace lodestep {

class ScriptState;

// For `LuaManager::AddBindings`.
void BindNetLogics(ScriptState& state);
void BindAccountServices(ScriptState& state);

}  // namespace lodestep
