/*
 * Keeps a list of the enabled canvases, each of which adds itself when enabled and removes itself
 * when disabled.
 */
#include "engine/widgets/Canvas.h"

#include "engine/graphics/Screen.h"
#include "engine/objects/Node.h"

namespace lodestep {
namespace {

std::vector<Canvas*> g_Running;

}  // namespace

Canvas& Canvas::Create() {
    return Node::Create("Canvas").AddComponent<Canvas>();
}

std::span<Canvas* const> Canvas::All() {
    return g_Running;
}

void Canvas::OnEnable() {
    // The screen's size is read here only, when the canvas is enabled.
    GetNode().SetSize(Screen::Size());
    GetNode().SetPosition({Screen::Bounds().Center(), 0.0f});
    g_Running.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(g_Running, this);
}

}  // namespace lodestep
