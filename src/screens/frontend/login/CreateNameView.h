// Asks a new player for a nickname, and leads on to the choice of a character.
#pragma once

#include "ui/IView.h"

namespace lodestep {

class InputField;

class CreateNameView final : public IView {
public:
    static constexpr ViewId kId = ViewId::CreateNameView;

    // Nothing would bring it back.
    EscapeState OnEscape() override { return EscapeState::Wait; }

private:
    void Init() override;
    // The name can be typed at once, and Return goes on.
    void OnShow() override;
    void OnInputName(const std::string& text);
    void OnBtnSureClick();

    Handle<InputField> m_inputField;
};

}  // namespace lodestep
