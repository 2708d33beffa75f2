#include "HudFixture.h"

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/widgets/text/Text.h"
#include "presentation/Presentation.h"
#include "presentation/ViewFactory.h"
#include "protocol/CodeEngine.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/lobby/TownMessages.h"
#include "scene/SceneLogicManager.h"
#include "scene/TownLogic.h"
#include "scene/UserActions.h"
#include "services/guide/GuideManager.h"
#include "services/stores/ChatManage.h"
#include "services/stores/TaskManager.h"
#include "support/InjectedInput.h"

namespace lodestep {
namespace {

// Global to the file because the recorders are made by factories and by the engine, without a link
// to the fixture.
Lines g_calls;

struct CommandRecorder : TownLogic {
    void OnUserAction(CUserAction& action) override {
        if (const auto* cast = action.As<CUserCastSkillAction>()) {
            // Directions are rounded to whole numbers, so (0, -1) reads "0,-1" and a slanting
            // (0.6, 0.8) would read "1,1".
            g_calls.push_back(fmt::format("cast {} {:.0f},{:.0f}", cast->m_iSkillID,
                                          cast->m_vCastDirect.x, cast->m_vCastDirect.y));
        } else if (const auto* drink = action.As<CUserUsePotionAction>()) {
            g_calls.push_back(fmt::format("drink {}", drink->m_iPotionID));
        } else {
            // Action ids start at 1, so id 1 is "jump" and 13 is "leave". An id outside that range
            // makes at() throw instead of logging a wrong name.
            g_calls.emplace_back(kNames.at(static_cast<size_t>(action.m_eActionID) - 1));
        }
    }
    void OnEnterLobby(const CResponseRoomPlayer&) override {}
    void Update(float) override {}
    void NavigateToPositon(Vector2) override {}
    void OnLobbyEvent(const CNotifyLobbyEvent&) override {}

    // The order is that of the action ids. "cast" and "drink" hold their places although both are
    // written out above, since the names after them would shift otherwise.
    static constexpr std::array kNames{"jump", "cast", "chest",  "door",  "drink",  "lock", "pick",
                                       "buy",  "pray", "portal", "break", "bubble", "leave"};
};

struct BuilderRecorder : SceneBuilder {
    void GoToAccepteTask(int npcId) override { g_calls.push_back(fmt::format("walk {}", npcId)); }
    void GuideCameraMove() override { g_calls.emplace_back("pan"); }
};

// Notes that it opened, or the number of the event that it was handed, and gets out of the way.
struct ScreenRecorder : IView {
    ScreenRecorder() { m_StackMode = StackMode::Overlay; }
    void OnShow() override { g_calls.emplace_back(Id().Name()); }
    void OnReceiveLogicEvent(const EventPackage& package) override {
        // An event that comes right after the opening replaces its line: "WorldChatView" becomes
        // "WorldChatView 170". A further event adds a line of its own.
        if (!g_calls.empty() && g_calls.back() == Id().Name()) {
            g_calls.pop_back();
        }
        g_calls.push_back(fmt::format("{} {}", Id().Name(), static_cast<int>(package.EventType)));
    }
    EscapeState OnEscape() override { return EscapeState::Ignore; }
};

constexpr ViewId kScreens[] = {
    ViewId::GuideView,        ViewId::TalkView,    ViewId::PackView,       ViewId::MailView,
    ViewId::FriendView,       ViewId::PrayView,    ViewId::WorldChatView,  ViewId::DailyTaskView,
    ViewId::PersonalInfoView, ViewId::UpgradeView, ViewId::SelectWorldView};

}  // namespace

HudFixture::HudFixture() {
    RegisterPresentation();
    NetworkManager::Instance().Init();
    for (const ViewId id : kScreens) {
        m_content.Add(fmt::format("UI/View/{}.xml", id.Name()), "<Node/>");
        ViewRegistry::Register(
            id, []() -> std::unique_ptr<IView> { return std::make_unique<ScreenRecorder>(); });
    }
    m_content.Add("Prefabs/Effect/WalkEffect.xml", "<Node/>");
    m_content.FillInShipped();
    Node::Create("Builder").AddComponent<BuilderRecorder>();
    GamePlayer::CreateInstance();
    GamePlayer::SetPlayerID(1);
    m_tables.Set("PotionConfig", R"(<ItemDesc id="101" strId="rage" name="狂怒药水" res="RagePotion"
        desc="30秒内攻击提高8点，回旋镖伤害提高6点"/>)");
    // The buff of relic 201 matches the strId of the buffer row below, while "none" matches no
    // row.
    m_tables.Set("RelicConfig", R"(
        <ItemDesc id="201" strId="goldApple" name="金苹果" res="Apple" desc="own" buff="rage"/>
        <ItemDesc id="202" strId="silverFish" name="银鱼" res="Fish" desc="plain" buff="none"/>)");
    m_tables.Set("CurseConfig", R"(<ItemDesc id="301" strId="c" name="饥饿" res="Bread"/>)");
    m_tables.Set("BufferConfig", R"(<BufferDesc id="7" level="1" strId="rage" icon="rage"
        desc="每次命中都有机会恢复少量生命，连击时效果翻倍"/>)");
}

HudFixture::~HudFixture() {
    // The views go first, so that none is left to react while the managers are reset.
    Views().Release();
    NetworkManager::Instance().ExitGame();
    NetLogicManager::Instance().Reset();
    SceneLogicManager::Instance().Reset();
    GuideManager::Instance().Reset();
    TaskManager::Instance().Reset();
    ChatManage::Instance().Reset();
    ForgetPresentation();
    // Last, so that lines logged during the teardown do not reach the next test.
    g_calls.clear();
}

void HudFixture::UseShippedScreen(ViewId id, ViewRegistry::Factory factory) {
    const std::filesystem::path file =
        std::filesystem::path("Resources/UI/View") / fmt::format("{}.xml", id.Name());
    std::filesystem::remove(m_content.Path() / file);
    std::filesystem::create_symlink(Assets::DefaultFolder() / file, m_content.Path() / file);
    ViewRegistry::Register(id, factory);
}

void HudFixture::EnterTown(int level) {
    Account().UpdateLvAndExp(level, 0);
    Enter(GameStateId::GameMenu);
}

void HudFixture::EnterDungeon(const NotifyStartLoadScene& start) {
    // The start goes in as an encoded message, so the run gets its potions, relics and curses
    // through the message handler; value() throws if the encoding failed.
    SceneLogicManager::Instance().OnMessage(start.kId, CodeEngine::encode(start).value());
    Enter(GameStateId::GameBattle);
}

void HudFixture::Enter(GameStateId state) {
    // Set first, because RebuildHud chooses by it how to open the HUD.
    m_flow.m_state = state;
    // Commands go to the recorder in a dungeon too.
    SceneLogicManager::Instance().SetTown(std::make_unique<CommandRecorder>());
    SceneLogicManager::Instance().OnEnterLobby({});
    CResponseGetGameData snapshot;
    snapshot.m_iTemplateID = 1;
    // Init loads a fresh snapshot into the account, so the level that EnterTown or the test chose
    // is read before and put back after.
    const int level = Account().PlayerLv();
    Account().Init(snapshot);
    Account().UpdateLvAndExp(level, 0);
    // The entity id is the player id from the constructor, which makes this the own player. Self()
    // may be used only from here on.
    ViewFactory::MakePlayer(
        {.m_iEntityID = 1, .m_iTotalHP = 100, .m_iCurHP = 80, .m_iTemplateID = 1}, {});
    Self().m_fHP = 100;
    Self().m_fCurrenHP = 80;
    RebuildHud();
}

void HudFixture::RebuildHud() {
    Views().Release();
    Step();
    if (m_flow.IsGameState(GameStateId::GameMenu)) {
        Views().ShowView(ViewId::BattleView);
    } else {
        // In a dungeon the HUD is opened by an event forced on it instead of by ShowView.
        SendLogicEventForce(ViewId::BattleView, LogicEventType::UpdateItemNum);
    }
    Step();
}

RoomInfo& HudFixture::AddRoom(Vector2Int position, eRoomType type, std::array<int, 4> doors) {
    RoomInfo room;
    room.m_vecViewPos = position;
    room.m_iRoomType = type;
    room.m_quaDoor = doors;
    return *Data().AddRoomInfo(room);
}

void HudFixture::MoveToRoom(RoomInfo& room) {
    // Moving from room A to B leaves A as the last room and B as the current one; the map is told
    // only once both are set.
    Data().m_LastRoomInfo = std::exchange(Data().m_CurrentRoomInfo, room);
    SendLogicEvent(LogicEventType::UpdateMiniMap);
}

void HudFixture::PressDown(const Node& node) {
    // Runs a frame before the centre is worked out, so that pending layout changes are in; the
    // Step after the press delivers it. The pointer stays down until Release.
    Step();
    PostPress(node.LocalToWorld().Point(node.LocalRect().Center()));
    Step();
}

void HudFixture::Release() {
    // Lets go where the pointer was last moved to, so a drag keeps its end point.
    PostRelease(Input::MousePosition());
    Step();
}

std::vector<Node*> HudFixture::Cells(const std::string& path) {
    const Node& first = Hud(path);
    std::vector<Node*> cells;
    for (int i = 0; i < first.Parent()->ChildCount(); ++i) {
        Node& cell = first.Parent()->Child(i);
        // The cells of a pool are siblings with the template's name; those not in use are inactive
        // and left out. The result keeps the order of the children.
        if (cell.Name() == first.Name() && cell.ActiveInScene()) {
            cells.push_back(&cell);
        }
    }
    return cells;
}

Lines HudFixture::Texts(const std::string& path, const std::string& child) {
    Lines texts;
    for (const Node* cell : Cells(path)) {
        texts.push_back(cell->Find(child)->GetComponent<Text>()->GetText());
    }
    return texts;
}

Lines HudFixture::TakeCalls() {
    for (const ViewId id : kScreens) {
        // Closing the screens lets the next opening be logged again. It is done before the log is
        // taken, so nothing that it logs is left for the next call.
        if (Views().IsViewEnabled(id)) {
            Views().HideView(id);
        }
    }
    return std::exchange(g_calls, {});
}

}  // namespace lodestep
