// The three pop-ups that show a single text over the whole screen.
#pragma once

#include "ui/IView.h"

namespace lodestep {

// A click anywhere dismisses it.
class MaskPopView final : public IView {
public:
    static constexpr ViewId kId = ViewId::MaskPopView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return HideOnEscape(); }
    // Return takes it away as a click does.
    bool OnConfirmKey(Key key) override;

private:
    void Init() override;

    Handle<Text> m_text;
};

// Only its button closes it, or Return, which presses it.
class ModePopView final : public IView {
public:
    static constexpr ViewId kId = ViewId::ModePopView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return EscapeState::Wait; }
    // Nothing beneath hears Return or F.
    bool OnConfirmKey(Key key) override;

private:
    void Init() override;
    void OnSure();

    Handle<Text> m_text;
    Handle<Button> m_btnSure;
    CommonObjectDelegate m_sureCallBack;
    Args m_sureArgs;
};

// Only code closes it.
class HoldPopView final : public IView {
public:
    static constexpr ViewId kId = ViewId::HoldPopView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return EscapeState::Wait; }

private:
    void Init() override;

    Handle<Text> m_text;
};

}  // namespace lodestep
