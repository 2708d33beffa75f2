// A button that also reports its release, and a long press in place of the click.
#pragma once

#include "engine/widgets/controls/Button.h"
#include "ui/widgets/CallbackSlot.h"

namespace lodestep {

class ButtonCustom final : public Button {
public:
    bool m_bUseLongDown = false;
    float m_fLongDownTime = 1.0f;
    bool m_bClickDown = false;
    CallbackSlot<> onClickLong;
    CallbackSlot<> onClickUp;

    void DescribeFields(Fields& fields) override;
    void OnDisable() override { m_bClickDown = false; }
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    float m_fTime = 0.0f;
    bool m_bLongDown = false;
};

}  // namespace lodestep
