// The account prompt. The login server asks for no password, so that box is never read.
#pragma once

#include "ui/IView.h"

namespace lodestep {

class InputField;

class LoginView final : public IView {
public:
    static constexpr ViewId kId = ViewId::LoginView;

    EscapeState OnEscape() override { return EscapeState::Ignore; }

private:
    void Init() override;
    // The account can be typed at once, and Return enters.
    void OnShow() override;
    void OnBtnLoginClick();

    Handle<InputField> m_inputAccount;
};

}  // namespace lodestep
