// Looks straight at the world from its node's position.
#pragma once

#include "engine/base/Math.h"
#include "engine/objects/Component.h"

namespace lodestep {

class Camera : public Component {
public:
    // The oldest running camera: the one the world is drawn with.
    static Handle<Camera> Main();

    // Half the height in view, in world units.
    float OrthographicSize() const { return m_Size; }
    void SetOrthographicSize(float size) { m_Size = size; }
    // Half the width and half the height in view.
    Vector2 HalfView() const;
    const Color& Background() const { return m_Background; }
    void SetBackground(const Color& color) { m_Background = color; }

    Affine WorldToScreen() const;
    // These leave z as it is.
    Vector3 WorldToScreenPoint(const Vector3& point) const { return WorldToScreen().Point(point); }
    Vector3 ScreenToWorldPoint(const Vector3& point) const {
        return WorldToScreen().InversePoint(point);
    }

    void DescribeFields(Fields& fields) override;
    void OnCreate() override;

private:
    float m_Size = 1.2f;
    Color m_Background = colors::kBlack;
};

}  // namespace lodestep
