// A clipped window on a larger child, which is dragged or wheeled past it.
#pragma once

#include "engine/base/Math.h"
#include "engine/widgets/Mask.h"

namespace lodestep {

class ScrollView : public Mask {
public:
    void DescribeFields(Fields& fields) override;

    // The first child, or the first child of a child "Viewport", unless the template names another.
    Handle<Node> Content() const;

    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool scrolls) { m_Vertical = scrolls; }
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }

    // 1 is the top and 0 the bottom. Setting it lays the content out first.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    // 0 is the left end and 1 the right.
    float HorizontalPosition() const;
    void SetHorizontalPosition(float position);

    // For the pointer router. Directions and distances are on the screen.
    bool CanScroll(Vector2 direction) const;
    void Drag(Vector2 distance);
    void EndDrag() { m_Dragging = false; }
    void ScrollByWheel(float notches);
    void StopMoving() { m_Velocity = Vector2(0.0f); }

    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    void DrawOverContent(Batcher& batcher) const override;

private:
    // How far the content is scrolled from its top left corner, and how far it can be.
    struct Travel {
        Vector2 m_Offset{0.0f};
        Vector2 m_Range{0.0f};
    };

    Travel CurrentTravel() const;
    bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    void MoveTo(int axis, float offset);
    void ScrollBy(Vector2 distance);
    void JumpTo(int axis, float share);

    Handle<Node> m_Content;
    bool m_Vertical = true;
    bool m_Horizontal = false;
    Color m_BarColor = colors::kClear;

    bool m_Dragging = false;
    Vector2 m_DraggedThisFrame{0.0f};
    Vector2 m_Velocity{0.0f};
};

}  // namespace lodestep
