#include "engine/widgets/controls/Control.h"

#include "engine/graphics/Screen.h"
#include "engine/templates/Fields.h"

namespace lodestep {
namespace {

constexpr Feedback kHovered{.highlight = 0.13f};
constexpr Feedback kPressed{.tint = {0.84f, 0.84f, 0.84f}, .shift = {0.0f, -2.0f}};
constexpr Feedback kDisabled{.tint = {0.78f, 0.78f, 0.78f}, .grey = true};

}  // namespace

void Control::DescribeFields(Fields& fields) {
    fields("interactable", m_Interactable);
    fields("feedback", m_ShowsFeedback);
}

Feedback Control::CurrentFeedback() const {
    // A control as wide as the screen is a backdrop that catches clicks.
    if (!m_ShowsFeedback || GetNode().Size().x >= Screen::kWidth) {
        return {};
    }
    if (!m_Interactable) {
        return kDisabled;
    }
    // A control that is dragged must stay under the pointer.
    if (m_Pressed && !KeepsDrags()) {
        return kPressed;
    }
    return m_Hovered || m_Pressed ? kHovered : Feedback{};
}

// Pointers are lost while hidden, and a copy was never under one.
void Control::OnEnable() {
    m_Hovered = false;
    m_Pressed = false;
}

void Control::OnPointerDown(const PointerEvent& event) {
    m_Pressed = m_Pressed || RespondsTo(event);
}

void Control::OnPointerUp(const PointerEvent& event) {
    m_Pressed = m_Pressed && !event.IsPrimary();
}

}  // namespace lodestep
