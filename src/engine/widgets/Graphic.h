// Something on a canvas that is drawn within its node's rectangle and may catch pointers.
#pragma once

#include "engine/rendering/Visual.h"

namespace lodestep {

class Batcher;

// How the control that a graphic belongs to changes its look.
struct Feedback {
    Color tint;
    // How far pictures are washed out to white, 0..1.
    float highlight = 0.0f;
    bool grey = false;
    // In screen units.
    Vector2 shift{0.0f};
};

class Graphic : public Visual {
public:
    void DescribeFields(Fields& fields) override;

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    // Whether a pointer within the rectangle hits this, rather than what lies beneath.
    bool TouchTarget() const { return m_TouchTarget; }
    void SetTouchTarget(bool isTarget) { m_TouchTarget = isTarget; }

    virtual void Draw(Batcher& batcher, const Feedback& feedback) const = 0;

protected:
    explicit Graphic(bool isTouchTarget) : m_TouchTarget(isTouchTarget) {}

    // These add the animator's pose and the feedback.
    Affine ToScreen(const Feedback& feedback) const;
    Color Tint(const Feedback& feedback) const;

private:
    Color m_Color;
    bool m_TouchTarget;
};

}  // namespace lodestep
