/*
 * Follows one press through m_press. OnPointerDown marks it, and Update counts frame time until it
 * is long, reports it and, on a button, repeats the report at the interval. OnPointerUp and
 * OnDisable wipe the state, which ends either phase. Both phases share one counter through
 * CountPast, which sets it back to 0 between them.
 */
#include "ui/widgets/UIClickEvent.h"

#include "engine/objects/Time.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"

namespace lodestep {

void UIClickEvent::DescribeFields(Fields& fields) {
    fields("longPress", m_bUseLongClick);
    fields("longPressTime", m_fLongClickTime);
    fields("repeatInterval", m_fLongClickIntervalTrck);
}

Handle<Button> UIClickEvent::OwnButton() const {
    return GetNode().GetComponent<Button>();
}
Handle<Image> UIClickEvent::OwnImage() const {
    return GetNode().GetComponent<Image>();
}

void UIClickEvent::OnPointerDown(const PointerEvent& event) {
    m_press.m_bIsClick = true;
    // The press is marked before this check, so a node with neither button nor image still gets
    // long presses.
    if (!OwnButton() && !OwnImage()) {
        return;
    }
    if (onClickDown) {
        onClickDown();
    } else {
        onClickDownArg(event);
    }
}

void UIClickEvent::OnDrag(const PointerEvent& event) {
    onDraging(event);
    onDragingArg(event, OwnButton(), OwnImage());
}

void UIClickEvent::OnPointerUp(const PointerEvent& event) {
    m_press = {};
    const Handle<Button> button = OwnButton();
    if (button ? !button->Interactable() : !OwnImage()) {
        return;
    }
    if (onClickUp) {
        onClickUp();
    } else {
        onClickUpArg(event);
    }
}

void UIClickEvent::Update() {
    if (!m_bUseLongClick) {
        return;
    }
    if (m_press.m_bIsClick && CountPast(m_fLongClickTime)) {
        // Changed before the report, so that a callback that disables the component, and so clears
        // m_press, is not overruled.
        m_press.m_bIsClick = false;
        m_press.m_bIsLongClick = true;
        ReportLongPress();
    }
    if (m_press.m_bIsLongClick && m_fLongClickIntervalTrck > 0.0f && OwnButton()) {
        Repeat();
    }
}

bool UIClickEvent::CountPast(float limit) {
    m_press.m_fTimeCount += Time::DeltaTime();
    if (m_press.m_fTimeCount <= limit) {
        return false;
    }
    m_press.m_fTimeCount = 0.0f;
    return true;
}

void UIClickEvent::Repeat() {
    if (!OwnButton()->Interactable()) {
        // A button switched off while held drops the press, and the repeats do not resume when it
        // is switched on again.
        m_press = {};
    } else if (CountPast(m_fLongClickIntervalTrck)) {
        // With an interval of 0.2 the reports carry 0, 0.2, 0.4 and so on, whatever the real
        // length of the frames.
        m_press.m_fCountTime += m_fLongClickIntervalTrck;
        ReportLongPress();
    }
}

void UIClickEvent::ReportLongPress() {
    onClickLong();
    onClickLongArg(m_press.m_fCountTime);
}

}  // namespace lodestep
