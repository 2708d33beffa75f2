/*
 * Starts with the account that GamePlayer holds and hands the one left in the field to
 * LoginNetLogic, from the button and Return alike.
 */
#include "screens/frontend/login/LoginView.h"

#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "engine/base/Strings.h"
#include "engine/widgets/controls/InputField.h"
#include "net/NetLogicManager.h"
#include "services/logic/LoginNetLogic.h"
#include "ui/PopUIManager.h"

namespace lodestep {

void LoginView::Init() {
    m_inputAccount = GetChild<InputField>("Image/Inpu_Account");
    m_inputAccount->SetText(GamePlayer::PlayerAccount());
    m_inputAccount->m_OnSubmit.AddListener(*this, [this](const auto&) { OnBtnLoginClick(); });
    OnClickWithSound("Image/But_Login", [this] { OnBtnLoginClick(); });
}

void LoginView::OnShow() {
    m_inputAccount->Focus();
}

void LoginView::OnBtnLoginClick() {
    // White space is dropped only here, so the field still shows what was typed, and an account of
    // blanks alone counts as empty and sends nothing.
    const std::string account = WithoutWhiteSpace(m_inputAccount->GetText());
    if (!account.empty()) {
        NetLogic<LoginNetLogic>().EnterLoginServer(account, CommonDefine::PlaceholderPassword);
    } else {
        // Return has taken the keys from the field: give them back, and say what is missing.
        m_inputAccount->Focus();
        PopUIManager::Instance().ShowFloat("请先输入账号");
    }
}

}  // namespace lodestep
