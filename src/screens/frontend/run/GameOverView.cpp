/*
 * Fills one panel for two situations, a stage about to be entered and a run that has ended, and
 * routes its buttons accordingly. A logic event arrives in OnReceiveLogicEvent, which stores the
 * chosen stage or hands on the balance, and one of the three Show methods then sets heading,
 * conditions, awards and height. SetHeading also records which use is current, and the buttons,
 * Escape and Return go by that flag later. The stage fields must therefore be set before a stage
 * is shown, since the main button sends them on when pressed.
 */
#include "screens/frontend/run/GameOverView.h"

#include <fmt/format.h>

#include "content/tables/DataManager.h"
#include "content/tables/progress/MapDropDesc.h"
#include "core/GamePlayer.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/objects/BattleObjPool.h"
#include "protocol/scene/SceneMessages.h"
#include "services/logic/BattleNetLogic.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

// The values of m_iGameResult that the code tells apart. Any other value shows neither the success
// nor the failure image, and ShowResult and ResultHeight treat it as not defeated.
constexpr int kWin = 1;
constexpr int kDefeat = 2;
constexpr int kAwardSlots = 6;
constexpr std::string_view kMainButton = "Img_Bg/Image/Img_BtnBg/Btn_Battle";

// The panel's heights, by what it holds.
constexpr float kFullHeight = 533;
constexpr float kConditionsHeight = 381;
constexpr float kAwardsHeight = 348;
constexpr float kMainDefeatHeight = 382;
constexpr float kBareHeight = 195;

// May yield null, and the callers rely on that: without a row the title stays empty and the
// conditions are hidden.
const MapDropDesc* MainStageRow(int chapter, int index) {
    return DataManager::Instance().MapDropContianer().GetMapDropDescInfo(chapter, index);
}

// Elite and chieftain stages live in separate tables but share the columns needed here, so one
// pointer type serves both. Every kind other than Elite is looked up among the chieftains.
const BossStageColumns* TeamStageRow(eSceneType kind, int index) {
    const Tables& tables = DataManager::Instance();
    if (kind == eSceneType::Elite) {
        return tables.EliteMapDropContianer().GetMapDropDescInfo(index);
    }
    return tables.ChieftainMapDropContianer().GetMapDropDescInfo(index);
}

// Works on what ShowResult has put on the panel, so hasAwards must be the outcome of filling the
// slots. A defeat gives 382 on a main map and 195 elsewhere. Without a defeat, no awards gives
// 381; with awards, a team run whose star mask is 0 gives 348 and the rest 533.
float ResultHeight(const NotifyGameBalance& balance, bool hasAwards) {
    const bool isMain = balance.m_iMapType == eSceneType::Common;
    if (balance.m_iGameResult == kDefeat) {
        return isMain ? kMainDefeatHeight : kBareHeight;
    }
    if (!hasAwards) {
        return kConditionsHeight;
    }
    // A main map shows its three condition rows above the awards even when no star was earned.
    return isMain || balance.m_iStarMask != 0 ? kFullHeight : kAwardsHeight;
}

}  // namespace

void GameOverView::Init() {
    m_objAward = GetChild("Img_Bg/Image/Obj_Award");
    m_awards.Init(*this, "Img_Bg/Image/Obj_Award/Image/Img_Award", kAwardSlots);
    OnClick(kMainButton, [this] { OnBtnEnterClick(); });
    OnClickWithSound("Img_Bg/Btn_Close", [this] { OnBtnCloseClick(); });
}

// SelectCheckPoint carries chapter, scene type and map index, plus a cleared flag that is read for
// a main stage only. GameOver carries the balance as its first argument.
void GameOverView::OnReceiveLogicEvent(const EventPackage& package) {
    const Args& args = package.EventObject;
    const auto* balance = args[0].Get<NotifyGameBalance>();
    if (package.EventType == LogicEventType::SelectCheckPoint) {
        m_iChapterId = args[0].Int();
        m_iTog = args[1].Enum<eSceneType>();
        m_iMapIdx = args[2].Int();
        if (m_iTog == eSceneType::Common) {
            ShowMainStage(args[3].Bool());
        } else {
            ShowTeamStage();
        }
    } else if (package.EventType == LogicEventType::GameOver && balance) {
        // The result is drawn from the balance alone; the stage fields keep what the last
        // selection stored.
        ShowResult(*balance);
    } else {
        // Everything else, a GameOver without a balance included, changes only the height and
        // leaves contents and button behaviour as they were.
        SetHeight(kConditionsHeight);
    }
}

void GameOverView::ShowMainStage(bool isCleared) {
    const MapDropDesc* row = MainStageRow(m_iChapterId, m_iMapIdx);
    SetHeading(true, row ? row->m_mapName : "", "挑战");
    ShowConditions(row, StageCatalog::EarnedStars(m_iChapterId, m_iMapIdx));
    // The order of the operands matters: Show fills the slots and reports whether there is
    // something to see, and it is skipped for a missing row or a cleared stage, whose awards stay
    // hidden.
    const bool hasAwards = row && !isCleared && m_awards.Show(row->m_awardProp);
    m_objAward->SetActive(hasAwards);
    SetHeight(hasAwards ? kFullHeight : kConditionsHeight);
}

// A team stage always lists its awards; a row without any shows no empty award block.
void GameOverView::ShowTeamStage() {
    const BossStageColumns* row = TeamStageRow(m_iTog, m_iMapIdx);
    SetHeading(true, row ? row->m_mapName : "", "开始组队");
    // Team stages have no star conditions to list, so the null row switches all the condition
    // lines off.
    ShowConditions(nullptr, {});
    m_objAward->SetActive(row && m_awards.Show(row->m_awardProp));
    SetHeight(kAwardsHeight);
}

void GameOverView::ShowResult(const NotifyGameBalance& balance) {
    // Passes the finished map's type to the battle data before the panel is filled.
    BattleData::Instance().GameOverInit(balance.m_iMapType);
    SetHeading(false, "", "返回城镇");
    GetChild("Img_Bg/Node_Over/Img_Succ")->SetActive(balance.m_iGameResult == kWin);
    GetChild("Img_Bg/Node_Over/Img_Fail")->SetActive(balance.m_iGameResult == kDefeat);

    // Only main maps have a row with star conditions. For other types the null row hides the
    // conditions and also keeps the star update below from running.
    const MapDropDesc* row = balance.m_iMapType == eSceneType::Common
                                 ? MainStageRow(balance.m_iChapterID, balance.m_iMapIndex)
                                 : nullptr;
    const int mask = balance.m_iStarMask;
    // One bit a star, lowest first: a mask of 5 is 1 + 4, so the first and third stars are earned
    // and the second is not.
    const StageStars stars{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
    ShowConditions(row, stars);
    // Puts the new stars into the local account data too. It takes both an account and a main map
    // row.
    if (GameChar* account = GamePlayer::Instance(); account && row) {
        account->UpdateMapStarInfo(balance.m_iChapterID, balance.m_iMapIndex, stars[0], stars[1],
                                   stars[2]);
    }

    const bool hasAwards =
        balance.m_iGameResult != kDefeat && m_awards.Show(balance.m_listMoney, balance.m_listProp);
    m_objAward->SetActive(hasAwards);
    SetHeight(ResultHeight(balance, hasAwards));
}

void GameOverView::SetHeading(bool isStageInfo, const std::string& title,
                              const std::string& buttonLabel) {
    // OnBtnEnterClick, OnBtnCloseClick and OnEscape all branch on this flag, so it has to change
    // together with the label on the button.
    m_bIsSelectCheckPoint = isStageInfo;
    GetChild("Img_Bg/Node_Over")->SetActive(!isStageInfo);
    GetChild("Img_Bg/Img_TitlePlate")->SetActive(isStageInfo);
    GetChild("Img_Bg/Txt_Title")->SetActive(isStageInfo);
    GetChild<Text>("Img_Bg/Txt_Title")->SetText(title);
    GetChild<Text>("Img_Bg/Image/Img_BtnBg/Btn_Battle/Text")->SetText(buttonLabel);
}

void GameOverView::ShowConditions(const MapDropDesc* row, const StageStars& stars) {
    for (size_t star = 0; star < stars.size(); ++star) {
        // Stars count from 0 and the nodes from 1, so star 0 is shown in Img_Conf1. A row must
        // bring a description for each star.
        const std::string path = fmt::format("Img_Bg/Image/Img_Conf{}", star + 1);
        GetChild(path)->SetActive(row != nullptr);
        if (row) {
            GetChild(path + "/Img_Finish")->SetActive(stars[star]);
            GetChild<Text>(path + "/Text")->SetText(row->m_listStarDesc.at(star));
        }
    }
}

void GameOverView::OnBtnEnterClick() {
    if (!m_bIsSelectCheckPoint) {
        ReturnLobby();
    } else if (m_iTog == eSceneType::Common) {
        NetLogic<BattleNetLogic>().RequestCommonChallenge(m_iChapterId, m_iMapIdx);
    } else {
        // A team stage is not requested from here; the team view gets its type and index and takes
        // over.
        SendLogicEventForce(ViewId::TeamView, LogicEventType::OrganizeTeam, {m_iTog, m_iMapIdx});
    }
}

void GameOverView::OnBtnCloseClick() {
    if (m_bIsSelectCheckPoint) {
        Hide();
    } else {
        ReturnLobby();
    }
}

// A result stays until the town takes over, as it holds the only way there.
EscapeState GameOverView::OnEscape() {
    // Closing leaves the flag untouched, so it can still choose the answer afterwards.
    OnBtnCloseClick();
    return m_bIsSelectCheckPoint ? EscapeState::Hide : EscapeState::Wait;
}

bool GameOverView::OnConfirmKey(Key key) {
    const Handle<Button> button = GetChild<Button>(kMainButton);
    // The key obeys the same limits as a click: a button that is missing, hidden or disabled
    // leaves the key unhandled for the caller.
    if (key != Key::Return || !button || !button->GetNode().ActiveInScene() ||
        !button->Interactable()) {
        return false;
    }
    OnBtnEnterClick();
    return true;
}

void GameOverView::ReturnLobby() {
    // The pooled battle objects are cleared before the request to leave the scene goes out.
    BattleObjPool::ClearPool();
    NetLogic<BattleNetLogic>().CSReqLeaveScene();
}

}  // namespace lodestep
