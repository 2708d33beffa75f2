/*
 * Shows one character model at a time and sends the shown one's id, with the nickname, to the
 * server. The departure starts only when CreatRoleSucc comes back. From then on m_isDeparting
 * shuts off the keys and the back button while a repeating timer darkens the screen, and the
 * timer's end asks for the game data.
 */
#include "screens/frontend/login/SelectRoleView.h"

#include "content/AudioManager.h"
#include "content/ResDef.h"
#include "content/ResourcesManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/battle/CharacterDesc.h"
#include "core/CommonDefine.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Toggle.h"
#include "net/NetLogicManager.h"
#include "services/logic/PlayerNetLogic.h"

namespace lodestep {

namespace {

// Starts the timer and also destroys it, so both calls must use the same name.
constexpr const char* kDepartureTimer = "CreatRoleSucc";
constexpr float kDepartureTick = 0.01f;
constexpr float kDepartureSeconds = 1.0f;
// Added once per tick and not scaled by time: about 100 ticks in the second move the background
// some 170 units.
constexpr Vector2 kBackgroundStep{0.0f, -1.7f};

}  // namespace

void SelectRoleView::Init() {
    AddLogicEventListener(LogicEventType::CreatRoleSucc);
    m_objNode = GetChild("Node");
    m_imgBg = GetChild("Img_Bg");
    m_imgMask = GetChild<Image>("Img_Mask");
    m_sexes[0] = OnToggle("Node/Tog_Boy", [this](bool isOn) { OnSexToggle(true, isOn); });
    m_sexes[1] = OnToggle("Node/Tog_Girl", [this](bool isOn) { OnSexToggle(false, isOn); });
    OnClickWithSound("Node/Btn_Left", [this] { ShowCharacter(m_idx - 1); });
    OnClickWithSound("Node/Btn_Right", [this] { ShowCharacter(m_idx + 1); });
    OnClick("Node/Btn_Go", [this] { OnBtnGoClick(); });
    OnClickWithSound("Node/Btn_Back", [this] {
        if (!m_isDeparting) {
            Hide();
        }
    });
    BuildModels();
    ShowCharacter(0);
}

bool SelectRoleView::OnConfirmKey(Key key) {
    if (key != Key::Return || m_isDeparting) {
        return false;
    }
    OnBtnGoClick();
    return true;
}

bool SelectRoleView::OnStepKey(int step) {
    return !m_isDeparting && StepByKey(m_sexes, step);
}

bool SelectRoleView::OnSideStepKey(int step) {
    if (m_isDeparting) {
        return false;
    }
    AudioManager::Instance().Play2DSound("click");
    ShowCharacter(m_idx + step);
    return true;
}

// The first boy is part of the template, and marks the place of the others.
void SelectRoleView::BuildModels() {
    const CharacterDescContainer& table = DataManager::Instance().CharacterContainer();
    Node& first = *GetChild("Player1_M_1");
    m_shownModel = first;
    // The template's node stands for the first boy, so no prefab is created for that row. The
    // other rows get models of their own, hidden until chosen.
    for (const CharacterDesc* row : table.ListCharacterBoy()) {
        m_boys.push_back({row->m_id, m_boys.empty() ? m_shownModel : BuildModel(*row, first)});
    }
    for (const CharacterDesc* row : table.ListCharacterGirl()) {
        m_girls.push_back({row->m_id, BuildModel(*row, first)});
    }
}

Handle<Node> SelectRoleView::BuildModel(const CharacterDesc& row, const Node& place) {
    const Handle<Node> model =
        ResourcesManager::Instance().CreatePrefab(row.m_res, RES_DEF::RESPATH_UI_PREFABS);
    if (model) {
        model->SetParent(GetNode(), Keep::Local);
        model->SetPosition(place.Position());
        model->SetLocalScale(place.LocalScale());
        model->SetActive(false);
        // Puts the model ahead of the mask among the siblings, so that the mask can cover it as
        // the screen darkens.
        model->SetSiblingIndex(m_imgMask->GetNode().SiblingIndex() - 1);
    }
    return model;
}

// Only the toggle that was turned on acts. Choosing the current sex again plays the sound but
// keeps the character; a real change starts from the first of the other list.
void SelectRoleView::OnSexToggle(bool isBoy, bool isOn) {
    if (!isOn) {
        return;
    }
    AudioManager::Instance().Play2DSound("page");
    if (std::exchange(m_bIsBoy, isBoy) != isBoy) {
        ShowCharacter(0);
    }
}

void SelectRoleView::ShowCharacter(int index) {
    if (m_shownModel) {
        m_shownModel->SetActive(false);
    }
    const int count = static_cast<int>(Choices().size());
    // Adding count keeps the remainder from going negative: with three characters, -1 gives 2 and
    // 3 gives 0. This holds for an index down to -count. An empty list gives index 0 and no model,
    // and OnBtnGoClick then sends nothing.
    m_idx = count > 0 ? (index + count) % count : 0;
    m_shownModel = count > 0 ? Choices()[m_idx].m_model : nullptr;
    if (m_shownModel) {
        m_shownModel->SetActive(true);
    }
}

void SelectRoleView::OnBtnGoClick() {
    if (!Choices().empty()) {
        NetLogic<PlayerNetLogic>().ReqCreateRole(Choices()[m_idx].m_id, CommonDefine::NICK_NAME);
    }
}

void SelectRoleView::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType == LogicEventType::CreatRoleSucc) {
        Depart();
    }
}

// Once the role exists there is no name left to change.
EscapeState SelectRoleView::OnEscape() {
    return m_isDeparting ? EscapeState::Wait : HideOnEscape();
}

void SelectRoleView::Depart() {
    m_isDeparting = true;
    if (const auto animator = UIHelper::GetChild<Animator>(m_shownModel, "Player")) {
        animator->SetTrigger("Go");
    }
    // The toggles, arrows and buttons are children of this node and go with it.
    m_objNode->SetActive(false);
    AddTimerRepeat(kDepartureTimer, kDepartureTick,
                   [this](float seconds, const Args&) { OnDepartureTick(seconds); });
}

void SelectRoleView::OnDepartureTick(float seconds) {
    m_imgBg->SetAnchoredPosition(m_imgBg->AnchoredPosition() + kBackgroundStep);
    // The elapsed seconds serve as the alpha: 0.5 is half dark, and from 1 on the mask is fully
    // black, which is when the check below ends the run.
    m_imgMask->SetColor({0.0f, 0.0f, 0.0f, Clamp01(seconds)});
    if (seconds > kDepartureSeconds) {
        // The timer repeats until it is destroyed; stopping it here lets the request go out once.
        TimerManager::Instance().Destroy(kDepartureTimer);
        NetLogic<PlayerNetLogic>().ReqGameDate();
    }
}

}  // namespace lodestep
