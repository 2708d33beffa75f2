// A control that reports clicks on the graphics on and below its node.
#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/controls/Control.h"

namespace lodestep {

class Button : public Control {
public:
    Signal<> m_OnClick;

    void OnPointerClick(const PointerEvent& event) override {
        if (RespondsTo(event)) {
            m_OnClick.Invoke();
        }
    }
};

}  // namespace lodestep
