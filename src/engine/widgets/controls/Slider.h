// A value chosen by dragging sideways. Its descendant "Handle" travels across its own parent, and
// the image "Fill" is filled as far.
#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/controls/Control.h"

namespace lodestep {

class Slider : public Control {
public:
    // For code and drags alike, and only on a change.
    Signal<float> m_OnValueChanged;

    void DescribeFields(Fields& fields) override;

    float Value() const { return m_Value; }
    // Clamped to the range.
    void SetValue(float value);
    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    void SetRange(float min, float max);

    void OnCreate() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool KeepsDrags() const override { return Interactable(); }

private:
    void ShowValue();

    float m_Value = 0.0f;
    float m_Min = 0.0f;
    float m_Max = 1.0f;
    bool m_WholeNumbers = false;
};

}  // namespace lodestep
