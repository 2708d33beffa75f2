// What the widgets that a player operates share: being interactable, hovered and pressed.
#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/pointer/PointerHandler.h"

namespace lodestep {

class Control : public Component, public PointerHandler {
public:
    void DescribeFields(Fields& fields) override;

    // One that is not still catches pointers, but ignores them and is drawn grey.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    // Applies to the graphics on and below the control's node.
    Feedback CurrentFeedback() const;

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnHover(bool isOver) override { m_Hovered = isOver; }

protected:
    bool RespondsTo(const PointerEvent& event) const { return m_Interactable && event.IsPrimary(); }

private:
    bool m_Interactable = true;
    bool m_ShowsFeedback = true;
    bool m_Hovered = false;
    bool m_Pressed = false;
};

}  // namespace lodestep
