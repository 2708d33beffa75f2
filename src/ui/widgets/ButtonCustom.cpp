/*
 * OnPointerDown starts a press, Update times it, and a release ends it. Past the limit Update
 * reports it as long and sets m_bLongDown. That flag outlives the release, so that OnPointerClick
 * can drop the click, and the next press clears it.
 */
#include "ui/widgets/ButtonCustom.h"

#include "engine/objects/Time.h"
#include "engine/templates/Fields.h"

namespace lodestep {

void ButtonCustom::DescribeFields(Fields& fields) {
    Button::DescribeFields(fields);
    fields("longPress", m_bUseLongDown);
    fields("longPressTime", m_fLongDownTime);
}

void ButtonCustom::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (Interactable()) {
        m_bLongDown = false;
        m_bClickDown = true;
        m_fTime = 0.0f;
    }
}

void ButtonCustom::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // Cleared before the check, so the timing also ends for a button that stopped being
    // interactable while held.
    m_bClickDown = false;
    if (Interactable()) {
        onClickUp();
    }
}

void ButtonCustom::OnPointerClick(const PointerEvent& event) {
    if (!m_bLongDown) {
        Button::OnPointerClick(event);
    }
}

void ButtonCustom::Update() {
    if (!m_bUseLongDown || !m_bClickDown) {
        return;
    }
    m_fTime += Time::DeltaTime();
    if (m_fTime > m_fLongDownTime) {
        m_bLongDown = true;
        m_bClickDown = false;
        onClickLong();
    }
}

}  // namespace lodestep
