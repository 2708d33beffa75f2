#include "engine/widgets/controls/Slider.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTree.h"

namespace lodestep {

void Slider::DescribeFields(Fields& fields) {
    Control::DescribeFields(fields);
    fields("min", m_Min);
    fields("max", m_Max);
    fields("whole", m_WholeNumbers);
    fields("value", m_Value);
    m_Value = Clamp(m_Value, m_Min, m_Max);
}

void Slider::SetValue(float value) {
    value = Clamp(m_WholeNumbers ? std::round(value) : value, m_Min, m_Max);
    if (value != m_Value && !std::isnan(value)) {
        m_Value = value;
        ShowValue();
        m_OnValueChanged.Invoke(value);
    }
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    SetValue(m_Value);
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Handle<Node> handle = FindDescendant(GetNode(), "Handle");
    const Node& track = handle ? *handle->Parent() : GetNode();
    const Rect& rect = track.LocalRect();
    if (RespondsTo(event) && rect.width > 0) {
        SetValue(
            Lerp(m_Min, m_Max, (ScreenToLocal(track, event.position).x - rect.x) / rect.width));
    }
}

void Slider::ShowValue() {
    const float share = m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0.0f;
    if (const Handle<Node> handle = FindDescendant(GetNode(), "Handle")) {
        RectTransform rect = handle->GetRectTransform();
        rect.m_AnchorMin.x = share;
        rect.m_AnchorMax.x = share;
        handle->SetRectTransform(rect);
    }
    if (const Handle<Image> fill = FindPart<Image>(GetNode(), "Fill")) {
        fill->SetFillAmount(share);
    }
}

}  // namespace lodestep
