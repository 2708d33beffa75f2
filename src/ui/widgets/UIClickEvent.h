// Reports presses, releases, drags and long presses (with repeat) on an image or a button.
#pragma once

#include "engine/objects/Component.h"
#include "engine/widgets/pointer/PointerHandler.h"
#include "ui/widgets/CallbackSlot.h"

namespace lodestep {

class Button;
class Image;

class UIClickEvent final : public Component, public PointerHandler {
public:
    bool m_bUseLongClick = true;
    float m_fLongClickTime = 1.0f;
    // Seconds between repeats while a long press on a button is held; 0 for none.
    float m_fLongClickIntervalTrck = 0.0f;

    // Of each pair, the second runs only when the first is unset. A button that is not
    // interactable reports presses but not releases.
    CallbackSlot<> onClickDown;
    CallbackSlot<const PointerEvent&> onClickDownArg;
    CallbackSlot<> onClickUp;
    CallbackSlot<const PointerEvent&> onClickUpArg;
    // Of these pairs both run. The time is the sum of the repeat intervals so far.
    CallbackSlot<> onClickLong;
    CallbackSlot<float> onClickLongArg;
    CallbackSlot<const PointerEvent&> onDraging;
    CallbackSlot<const PointerEvent&, Handle<Button>, Handle<Image>> onDragingArg;

    void DescribeFields(Fields& fields) override;
    void OnDisable() override { m_press = {}; }
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool KeepsDrags() const override { return onDraging || onDragingArg; }

private:
    struct Press {
        bool m_bIsClick = false;
        bool m_bIsLongClick = false;
        float m_fTimeCount = 0.0f;
        float m_fCountTime = 0.0f;
    };

    Handle<Button> OwnButton() const;
    Handle<Image> OwnImage() const;
    // Adds this frame to the counter; true, and back to 0, when that takes it past `limit`.
    bool CountPast(float limit);
    void Repeat();
    void ReportLongPress();

    Press m_press;
};

}  // namespace lodestep
