/*
 * Maps the world to the screen by a uniform zoom and a shift, both worked out anew from the size
 * and the node's position on each call.
 */
#include "engine/rendering/Camera.h"

#include <algorithm>

#include "engine/graphics/Screen.h"
#include "engine/rendering/Roster.h"
#include "engine/templates/Fields.h"

namespace lodestep {
namespace {

// Keeps the zoom finite when the size is zero or negative.
constexpr float kSmallestSize = 0.01f;

}  // namespace

Handle<Camera> Camera::Main() {
    Camera* main = nullptr;
    // Keeps the first camera visited, so the choice rests on the roster's order.
    Roster<Camera>::ForEachRunning([&](Camera& camera) { main = main ? main : &camera; });
    return main;
}

Vector2 Camera::HalfView() const {
    return {m_Size * Screen::kWidth / Screen::kHeight, m_Size};
}

Affine Camera::WorldToScreen() const {
    const float zoom = Screen::kHeight / (2.0f * std::max(m_Size, kSmallestSize));
    // Puts the node's position at the screen's centre. With a screen height of 720, say, size 1.2
    // gives a zoom of 300, and a node at x = 2 shifts the picture 600 to the left.
    const Vector2 origin = Screen::Size() / 2.0f - Vector2(GetNode().Position()) * zoom;
    return {.xAxis = {zoom, 0.0f}, .yAxis = {0.0f, zoom}, .origin = {origin, 0.0f}};
}

void Camera::DescribeFields(Fields& fields) {
    fields("size", m_Size);
    fields("background", m_Background);
}

void Camera::OnCreate() {
    Roster<Camera>::Add(*this);
}

}  // namespace lodestep
