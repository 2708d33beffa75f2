/*
 * Connects the portrait, the menu buttons and the slider to screens, server requests and the
 * camera, and shows the player's picture and level. The constructor binds them all and hides those
 * that do not fit the scene. Refresh fills in the portrait and level when the HUD is shown, while
 * a level event updates the number alone. HudGuide uses AllowBag to hold back the profile and the
 * pack.
 */
#include "presentation/hud/controls/MenuButtons.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/CharacterDesc.h"
#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "engine/platform/Desktop.h"
#include "engine/rendering/Camera.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "net/NetLogicManager.h"
#include "net/account/GameChar.h"
#include "presentation/SceneBuilder.h"
#include "services/logic/BattleNetLogic.h"
#include "services/stores/TaskManager.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {

namespace {

// Opens nothing yet, but returns a callback for later. It holds its own copy of `screen`, so it
// can outlive this call.
CommonVoidDelegate Opens(ViewId screen) {
    return [screen] { GUIManager::Instance().ShowView(screen); };
}

void OnBtnReturnLobbyClick() {
    // Only confirming sends the request; cancelling has no callback and leaves the run going.
    PopUIManager::Instance().ShowDialog(
        "确定离开关卡吗？", "SureChange", "CancelChange",
        [] { NetLogic<BattleNetLogic>().SceneGameBalance(); }, nullptr);
}

void OnSliderChange(float value) {
    if (const Handle<Camera> camera = Camera::Main()) {
        // A slider value of 0 still gives a size of 1, and 4 gives 5. At a size of 0 the camera
        // would have no view at all.
        camera->SetOrthographicSize(value + 1);
    }
    if (const Handle<SceneBuilder> town = SceneBuilder::Current()) {
        // Comes after the new size, so that the camera's range is set for the view as it now is.
        town->SetCameraMoveRang();
    }
}

}  // namespace

MenuButtons::MenuButtons(BattleView& hud) : HudPart(hud) {
    // The profile opens when the attributes that it shows have arrived.
    m_btnHeadBg =
        hud.OnPress("Top_Left/Btn_HeadBg", [] { NetLogic<BattleNetLogic>().RequestGetAttrInfo(); });
    hud.On(LogicEventType::GetAttrInfo, Opens(ViewId::PersonalInfoView));
    hud.On(LogicEventType::UpdatePlayerLv, [this] { ShowLevel(); });

    // Bound in both scenes and then hidden in the one where it has no use: this one in the town,
    // the friends button in a dungeon.
    hud.OnClick("Top_Left/Btn_Return", OnBtnReturnLobbyClick)->GetNode().SetActive(!InTown());
    hud.OnClick("Bottom/Btn_Friend", Opens(ViewId::FriendView))->GetNode().SetActive(InTown());
    hud.OnPress("Top_Right/Btn_Pack", Opens(ViewId::PackView));
    hud.OnClick("Top_Right/Btn_DailyTask", Opens(ViewId::DailyTaskView));
    hud.OnClickWithSound("Top_Right/Btn_Questionnaire",
                         [] { Browser::OpenUrl(CommonDefine::QuestionnaireUrl); });
    GetChild<Slider>("Slider")->m_OnValueChanged.AddListener(OnSliderChange);

    const GameChar* account = GamePlayer::Instance();
    // A missing account hides the button, just as too low a level does.
    ShowDailyTaskButton(InTown() && account && account->PlayerLv() >= kDailyTaskLevel);
}

void MenuButtons::Refresh() {
    const GameChar* account = GamePlayer::Instance();
    if (!account) {
        return;
    }
    const auto& characters = DataManager::Instance().CharacterContainer();
    // An id that is not in the table leaves the picture as it was; the level is still shown.
    if (const CharacterDesc* character = characters.GetCharacterDescByID(account->TemplateId())) {
        UIHelper::SetIcon(m_imgHead, character->m_res);
    }
    ShowLevel();
}

void MenuButtons::ShowLevel() {
    if (const GameChar* account = GamePlayer::Instance()) {
        m_txtPlayerLv->SetText(std::to_string(account->PlayerLv()));
    }
}

void MenuButtons::AllowBag(bool isAllowed) {
    // The portrait stays in sight, since it carries the level, and merely stops reacting. The pack
    // button disappears.
    m_btnHeadBg->SetEnabled(isAllowed);
    m_btnPack->SetActive(isAllowed);
}

}  // namespace lodestep
