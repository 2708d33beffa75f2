// What scripts can reach of the core, content and view layers. docs/views.md gives an overview.
#pragma once

namespace lodestep {

class ScriptState;

// Log, events, timers, settings, login state, game flow, sound.
void BindCore(ScriptState& state);
// Nodes and widgets.
void BindWidgets(ScriptState& state);
// The view manager, views, pop-ups and the script host.
void BindViews(ScriptState& state);

inline void BindUi(ScriptState& state) {
    BindCore(state);
    BindWidgets(state);
    BindViews(state);
}

}  // namespace lodestep
