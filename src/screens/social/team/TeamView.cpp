/*
 * Runs the team screen, which has two pages: the list of open teams and the player's own team.
 * Nearly all control comes in through OnReceiveLogicEvent, while the buttons mostly send requests
 * and let the answering event change the screen. The stage in m_iMapType and m_iMapIndex is shared
 * by both pages: it orders the team list, names the stage button and is sent when a team is
 * created. It must therefore be stored before anything that draws from it. The function button
 * acts on m_iStateBtnFun, which the member slots set while UpdateTeamInfo draws them.
 */
#include "screens/social/team/TeamView.h"

#include <fmt/format.h>

#include "content/tables/DataManager.h"
#include "content/tables/progress/MapDropDesc.h"
#include "content/tables/settings/GlobalDesc.h"
#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "protocol/scene/SceneTypes.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/ChatManage.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"

namespace lodestep {

namespace {

// The same numbers travel as the map type in the team records and requests, so they are compared
// as plain ints.
constexpr int kElite = static_cast<int>(eSceneType::Elite);
constexpr int kChieftain = static_cast<int>(eSceneType::Chieftain);
constexpr int kPointPitch = 61;
constexpr int kPointGap = 5;
constexpr int kPointsInView = 8;
constexpr float kTallestPoints = 408;

std::string_view FunctionLabel(TeamView::FunctionState state) {
    switch (state) {
        case TeamView::FunctionState::Start:
            return "开始游戏";
        case TeamView::FunctionState::CancelReady:
            return "取消准备";
        case TeamView::FunctionState::Ready:
            return "准备";
        // Stands for Create, the state of a player without a team.
        default:
            return "创建队伍";
    }
}

// Any other type has no stages, which leaves the list of stages empty.
int StageCount(int mapType) {
    const DataManager& tables = DataManager::Instance();
    if (mapType == kElite) {
        return tables.EliteMapDropContianer().HaveCheckPoint();
    }
    return mapType == kChieftain ? tables.ChieftainMapDropContianer().HaveCheckPoint() : 0;
}

}  // namespace

// Null for any type but the two, and for an index without a row; callers have to test for it.
const BossStageColumns* TeamView::StageRow(int mapType, int mapIndex) {
    const DataManager& tables = DataManager::Instance();
    if (mapType == kElite) {
        return tables.EliteMapDropContianer().GetMapDropDescInfo(mapIndex);
    }
    if (mapType == kChieftain) {
        return tables.ChieftainMapDropContianer().GetMapDropDescInfo(mapIndex);
    }
    return nullptr;
}

void TeamView::Init() {
    for (const LogicEventType type :
         {LogicEventType::ResTeamList, LogicEventType::ResJoinTeam, LogicEventType::LeaveTeam,
          LogicEventType::BeKickTeam, LogicEventType::NotifyTeamInfo, LogicEventType::OrganizeTeam,
          LogicEventType::NotifyTeamEvent, LogicEventType::UpdateMapPoint,
          LogicEventType::UpdateTeamChat, LogicEventType::NotifyTeamTalk}) {
        AddLogicEventListener(type);
    }
    OnClick("Btn_Return", [this] { OnBtnReturnClick(); });
    OnClick("Btn_Function", [this] { OnBtnFunctionClick(); });
    OnClick("Img_CountNum/Btn_Add", [] { PopUIManager::Instance().ShowFloat("此功能在未开放!"); });
    // The button is kept because SetStageChangeable locks it for members who do not lead the team.
    m_btnSelectPoint = OnClick("Btn_SelectPoint", [this] { OnBtnSelectPointClick(); });
    OnClick("Btn_HidePoint", [this] { ClosePoints(); });
    OnClick("Bottom/Btn_Friend", [] { GUIManager::Instance().ShowView(ViewId::FriendView); });
    OnClick("Bottom/Btn_Chat",
            [] { SendLogicEventForce(ViewId::WorldChatView, LogicEventType::ShowTeamChatBtn); });
    OnClick("Bottom/Btn_Expression", [] {});
    m_objPoints = GetChild("Btn_SelectPoint/Img_Items");

    m_listTeams.Init(*this, "Node_Team/ScrollView/List/Obj_Team");
    for (size_t slot = 0; slot < kSlots; ++slot) {
        m_listPlayer[slot] = CreateGroup<TemplatePlayer>(
            fmt::format("Node_CreatTeam/Node_Player/Obj_Player{}", slot + 1));
        // Follows the creation of the slot, since the binding uses the image that the slot's Init
        // looked up. Slots count from 1 here, as in the node names.
        m_listPlayer[slot]->SetEmojiId(static_cast<int>(slot) + 1);
    }
    m_listPoint.Init(*this, "Btn_SelectPoint/Img_Items/ScrollView/List/Item");
}

void TeamView::OnShow() {
    // Opens on the list of teams; an event with the player's own team turns to the other page.
    ShowOwnTeamPage(false);
    // The line is fetched here so that it is up to date on opening, and UpdateTeamChat replaces it
    // afterwards.
    GetChild<Text>("Bottom/Btn_Chat/Image/Text")
        ->SetText(ChatManage::Instance().GetTeamChatContent());
}

void TeamView::OnReceiveLogicEvent(const EventPackage& package) {
    const Args& args = package.EventObject;
    switch (package.EventType) {
        case LogicEventType::ResTeamList:
            if (const auto* list = args[0].Get<std::vector<COtherTeam>>()) {
                UpdateTeamList(*list);
            }
            break;
        case LogicEventType::ResJoinTeam:
            // Only turns the page. The members are drawn by the events that carry a CSelfTeam.
            ShowOwnTeamPage(true);
            break;
        case LogicEventType::LeaveTeam:
        case LogicEventType::BeKickTeam:
            LeftTeam();
            break;
        case LogicEventType::GetSelfTeam:
            if (const auto* team = args[0].Get<CSelfTeam>()) {
                OnSelfTeam(*team);
            }
            break;
        case LogicEventType::NotifyTeamInfo:
            // Only a member hears of a team: it is the player's own, shown even where the screen
            // opened on the list, as it does for a stage after Escape has kept the team.
            if (const auto* team = args[0].Get<CSelfTeam>()) {
                ShowOwnTeamPage(true);
                UpdateTeamInfo(*team);
            }
            break;
        case LogicEventType::InviteNotifyTeamInfo:
            if (const auto* team = args[0].Get<CSelfTeam>()) {
                // An invitation can lead to a team of another kind than the screen was on, so the
                // count and the list of stages are redrawn too. UpdateTeamInfo has already done
                // the stage button.
                ShowOwnTeamPage(true);
                UpdateTeamInfo(*team);
                SetCountNum();
                SetPointData();
            }
            break;
        case LogicEventType::OrganizeTeam:
            StartOrganizing(args[0].Int(), args[1].Int());
            break;
        case LogicEventType::NotifyTeamEvent:
            if (const auto* events = args[0].Get<std::vector<CTeamEvent>>()) {
                OnTeamEvents(*events);
            }
            break;
        case LogicEventType::UpdateMapPoint:
            // The answer to the captain's choice. Both numbers are stored first because the count
            // and the button are drawn from them.
            m_iMapType = args[0].Int();
            m_iMapIndex = args[1].Int();
            SetCountNum();
            SetPointPageData();
            ClosePoints();
            break;
        case LogicEventType::UpdateTeamChat:
            GetChild<Text>("Bottom/Btn_Chat/Image/Text")->SetText(args[0].Text());
            break;
        case LogicEventType::NotifyTeamTalk:
            if (const auto* info = args[0].Get<ChatInfo>()) {
                ShowMemberEmoji(*info);
            }
            break;
        default:
            break;
    }
}

// Back in the town after a team run: the team, when it still stands, or else the page to make
// or join one, for the stage that the answer names.
void TeamView::OnSelfTeam(const CSelfTeam& team) {
    // The reply is ordered against the stage stored just below, so that the teams of this stage
    // come first.
    NetLogic<PlayerNetLogic>().RequestGetTeamList();
    m_iMapType = team.m_iMapType;
    m_iMapIndex = team.m_iMapIndex;
    // An id of 0 or less means that the player has no team.
    if (team.m_iTeamID > 0) {
        ShowOwnTeamPage(true);
        UpdateTeamInfo(team);
    } else {
        LeftTeam();
    }
    // Needed after both branches: LeftTeam draws nothing of the stage, and UpdateTeamInfo only its
    // button.
    RefreshStage();
}

// Prepares the screen for creating a team for the given stage. It sends no creation yet; that
// waits for the function button.
void TeamView::StartOrganizing(int mapType, int mapIndex) {
    NetLogic<PlayerNetLogic>().RequestGetTeamList();
    m_iMapType = mapType;
    m_iMapIndex = mapIndex;
    SetFunction(FunctionState::Create);
    RefreshStage();
}

// Over the member who said it.
void TeamView::ShowMemberEmoji(const ChatInfo& info) {
    for (const Handle<TemplatePlayer>& slot : m_listPlayer) {
        // An emptied slot keeps the id of its last member, so the id counts only where a member is
        // shown.
        if (slot->ShowsMember() && slot->Uin() == info.m_iUid) {
            slot->SetEmojiImg(info);
            return;
        }
    }
}

// Exactly one of the two pages is on, and the bottom bar goes with the own team. OnBtnReturnClick
// reads the page back from Node_CreatTeam.
void TeamView::ShowOwnTeamPage(bool isShown) {
    GetChild("Node_Team")->SetActive(!isShown);
    GetChild("Node_CreatTeam")->SetActive(isShown);
    GetChild("Bottom")->SetActive(isShown);
}

// A member's slot made the stage button fixed; out of the team the player chooses again.
void TeamView::LeftTeam() {
    SetFunction(FunctionState::Create);
    SetStageChangeable(true);
    ShowOwnTeamPage(false);
}

// State and label change together, so that a press does what the button says. TemplatePoint also
// reads the state to tell the captain from the others.
void TeamView::SetFunction(FunctionState state) {
    m_iStateBtnFun = state;
    GetChild<Text>("Btn_Function/Text")->SetText(FunctionLabel(state));
}

void TeamView::SetStageChangeable(bool isChangeable) {
    m_btnSelectPoint->SetInteractable(isChangeable);
}

void TeamView::RefreshStage() {
    SetCountNum();
    SetPointPageData();
    SetPointData();
}

// An elite team has two places, a chieftain team three; slots beyond stay hidden.
void TeamView::UpdateTeamInfo(const CSelfTeam& team) {
    m_iMapType = team.m_iMapType;
    m_iMapIndex = team.m_iMapIndex;
    SetPointPageData();
    if (m_iMapType == kElite) {
        // Indices 2 and 3 are the third and fourth slots. The first two are left alone, as both
        // kinds of team use them.
        m_listPlayer[2]->Hide();
        m_listPlayer[3]->Hide();
    } else if (m_iMapType == kChieftain) {
        m_listPlayer[2]->Show();
        m_listPlayer[3]->Hide();
    }
    const std::vector<CTeamPlayer>& members = team.m_playerList;
    // The first member in the list is the captain. The -1 only fills the argument for slots that
    // get no member.
    const int captain = members.empty() ? -1 : members.front().m_iUin;
    // Goes over all slots, not just the members, so that a place whose member has left is drawn as
    // free.
    for (size_t slot = 0; slot < kSlots; ++slot) {
        m_listPlayer[slot]->SetData(slot < members.size() ? &members[slot] : nullptr,
                                    slot < members.size() ? captain : -1);
    }
}

void TeamView::SetCountNum() {
    const GlobalDescContianer& globals = DataManager::Instance().GlobalDescContainer();
    const GameChar& account = *GamePlayer::Instance();
    int perDay = 0;
    int used = 0;
    if (m_iMapType == kChieftain) {
        perDay = globals.GetChieftainCountNum();
        used = account.ChieftainUsedCount();
    } else if (m_iMapType == kElite) {
        perDay = globals.GetEliteCountNum();
        used = account.EliteUsedCount();
    } else {
        // Other types have no daily count, so the text stays as it was.
        return;
    }
    // Shows what is left, not what is used: with 3 a day and 1 used it reads 2/3.
    GetChild<Text>("Img_CountNum/Txt_Num")->SetText(fmt::format("{}/{}", perDay - used, perDay));
}

void TeamView::SetPointPageData() {
    // Any type but elite is looked up among the chieftain stages, so the button can be drawn even
    // before a proper type is known.
    const int type = m_iMapType == kElite ? kElite : kChieftain;
    // Without a row the button keeps its last icon and name.
    if (const BossStageColumns* row = StageRow(type, m_iMapIndex)) {
        UIHelper::SetImage(GetChild<Image>("Btn_SelectPoint/Img_MapIcon"), "Point_Icon",
                           fmt::format("world_icon_{}", row->m_chapterId));
        GetChild<Text>("Btn_SelectPoint/Label")->SetText(row->m_mapName);
    }
}

// The highest stage first; stages above the player's level are left out.
void TeamView::SetPointData() {
    const int rows = StageCount(m_iMapType);
    m_listPoint.Reserve(static_cast<size_t>(rows));
    size_t listed = 0;
    // Stage indices start at 1, and the count itself is a valid index.
    for (int index = rows; index >= 1; --index) {
        const BossStageColumns* row = StageRow(m_iMapType, index);
        if (!row || row->m_level > GamePlayer::Instance()->PlayerLv()) {
            continue;
        }
        // The cell number grows only for a stage that is listed, so skipped ones leave no holes.
        TemplatePoint& cell = m_listPoint[listed++];
        cell.Show();
        // The cell turns its toggle on by comparing with the view's stage, so that stage has to be
        // set before this runs.
        cell.SetData(m_iMapType, row->m_mapIndex, row->m_chapterId, row->m_mapName);
    }
    // A former listing may have filled more cells than this one.
    m_listPoint.HideFrom(listed);
    const int count = static_cast<int>(listed);
    // Three stages give a panel of 61 * 3 + 5 = 188 around a list of 61 * 3 - 5 = 178. From eight
    // on the panel height is fixed while the list goes on growing.
    const float panel = count < kPointsInView ? static_cast<float>(kPointPitch * count + kPointGap)
                                              : kTallestPoints;
    GetChild("Btn_SelectPoint/Img_Items/ScrollView")->SetHeight(panel);
    GetChild("Btn_SelectPoint/Img_Items/ScrollView/List")
        ->SetHeight(static_cast<float>(kPointPitch * count - kPointGap));
}

// Changes the stage on this screen alone, without asking the server. The daily count depends on
// the kind of stage only, so it is not redrawn here.
void TeamView::TakeStage(int mapType, int mapIndex) {
    m_iMapType = mapType;
    m_iMapIndex = mapIndex;
    SetPointPageData();
    ClosePoints();
}

void TeamView::OnBtnReturnClick() {
    // On the own team's page the player is asked first. The page does not turn until the LeaveTeam
    // event, so a cancelled dialog changes nothing.
    if (GetChild("Node_CreatTeam")->Active()) {
        PopUIManager::Instance().ShowDialog(
            "确认离开队伍吗?", [] { NetLogic<PlayerNetLogic>().RequestLeaveTeam(); },
            PopUIManager::Callback());
    } else {
        NetLogic<PlayerNetLogic>().RequestCloseTeamEvent();
    }
}

void TeamView::OnBtnFunctionClick() {
    PlayerNetLogic& net = NetLogic<PlayerNetLogic>();
    switch (m_iStateBtnFun) {
        case FunctionState::Create:
            // Sends the stage now shown, whether it came from an event or was picked by the
            // player.
            net.RequestCreateTeam(m_iMapType, m_iMapIndex);
            break;
        case FunctionState::Start:
            net.RequestTeamStartGame();
            break;
        case FunctionState::CancelReady:
            // False takes the readiness back. The button changes only when the team is drawn again
            // with the new state.
            net.RequestUpdateTeamState(false);
            break;
        case FunctionState::Ready:
            net.RequestUpdateTeamState(true);
            break;
    }
}

void TeamView::OnBtnSelectPointClick() {
    if (!m_objPoints->Active()) {
        m_objPoints->SetActive(true);
        // Goes on and off together with the list of stages, since a click on Btn_HidePoint is what
        // closes the list.
        GetChild<Image>("Btn_HidePoint")->SetEnabled(true);
    }
}

// Also called when a stage is taken or pushed by the server, so it has to work with the list
// already closed; it then changes nothing.
void TeamView::ClosePoints() {
    m_objPoints->SetActive(false);
    GetChild<Image>("Btn_HidePoint")->SetEnabled(false);
}

}  // namespace lodestep
