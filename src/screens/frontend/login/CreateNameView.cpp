/*
 * Filters the nickname while it is typed. The button and Return take the same path: the name goes
 * into CommonDefine::NICK_NAME before SelectRoleView opens, since that view reads it from there
 * when it asks for the role.
 */
#include "screens/frontend/login/CreateNameView.h"

#include "core/CommonDefine.h"
#include "engine/base/Strings.h"
#include "engine/widgets/controls/InputField.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"

namespace lodestep {

void CreateNameView::Init() {
    m_inputField = GetChild<InputField>("Img_Bg/InputField");
    m_inputField->m_OnValueChanged.AddListener(*this,
                                               [this](const auto& text) { OnInputName(text); });
    m_inputField->m_OnSubmit.AddListener(*this, [this](const auto&) { OnBtnSureClick(); });
    OnClickWithSound("Img_Bg/Btn_Sure", [this] { OnBtnSureClick(); });
}

void CreateNameView::OnShow() {
    m_inputField->Focus();
}

// Writes the result back into the field that reported the change. White space goes before the cut,
// so blanks do not use up the length allowed.
void CreateNameView::OnInputName(const std::string& text) {
    m_inputField->SetText(
        Substring(WithoutWhiteSpace(text), 0, CommonDefine::NICK_NAME_MAX_LENGTH));
}

void CreateNameView::OnBtnSureClick() {
    if (const std::string name = m_inputField->GetText(); !name.empty()) {
        CommonDefine::NICK_NAME = name;
        GUIManager::Instance().ShowView(ViewId::SelectRoleView);
    } else {
        // Return has taken the keys from the field: give them back, and say what is missing.
        m_inputField->Focus();
        PopUIManager::Instance().ShowFloat("请先起个名字");
    }
}

}  // namespace lodestep
