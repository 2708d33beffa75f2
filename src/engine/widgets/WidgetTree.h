// Questions that widgets ask of the node tree.
#pragma once

#include <string_view>

#include "engine/objects/Node.h"

namespace lodestep {

// The upright rectangle around a widget on the screen.
Rect ScreenBounds(const Node& node);
Vector2 ScreenToLocal(const Node& node, Vector2 screenPoint);
bool ContainsScreenPoint(const Node& node, Vector2 screenPoint);

// A child of that name or, failing that, the first such node further down.
Handle<Node> FindDescendant(const Node& node, std::string_view name);

template <typename T>
Handle<T> FindPart(const Node& node, std::string_view name) {
    const Handle<Node> part = FindDescendant(node, name);
    return part ? part->GetComponent<T>() : nullptr;
}

// The component, if the node has one and it is enabled.
template <typename T>
T* FindEnabled(const Node& node) {
    T* component = node.FindComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

}  // namespace lodestep
