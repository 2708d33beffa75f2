#include "screens/frontend/ScreenRig.h"

#include <filesystem>

#include "content/loading/DownloadManager.h"
#include "engine/assets/Assets.h"
#include "protocol/lobby/PlayerMessages.h"
#include "scene/SceneLogicManager.h"
#include "screens/frontend/FrontendScreens.h"
#include "services/stores/TaskManager.h"
#include "ui/ViewRegistry.h"

namespace lodestep {

namespace {

std::vector<std::string> g_forwarded;

// Notes the event that it was handed.
struct ScreenStandIn : IView {
    ScreenStandIn() { m_StackMode = StackMode::Overlay; }
    void OnReceiveLogicEvent(const EventPackage& package) override {
        g_forwarded.push_back(
            fmt::format("{} {}", Id().Name(), static_cast<int>(package.EventType)));
        Hide();
    }
    EscapeState OnEscape() override { return EscapeState::Ignore; }
};

constexpr ViewId kStandIns[] = {ViewId::TeamView, ViewId::BattleView};

std::string MainStage(int chapter, int index, int level, std::string_view awards) {
    return fmt::format(
        R"(<MapDropDesc chapterId="{0}" mapIndex="{1}" mapName="第{0}章第{1}关" level="{2}"
            awardDesc="{3}" star1_desc="通关" star2_desc="三分钟内通关" star3_desc="剩余生命过半"/>)",
        chapter, index, level, awards);
}

}  // namespace

ScreenRig::ScreenRig() {
    m_entry.AddComponent<DownloadManager>();
    RegisterFrontendScreens();
    for (const ViewId id : kStandIns) {
        m_content.Add(fmt::format("UI/View/{}.xml", id.Name()), "<Node/>");
        ViewRegistry::Register(
            id, []() -> std::unique_ptr<IView> { return std::make_unique<ScreenStandIn>(); });
    }
    m_content.FillInShipped();

    m_tables.Set("MapDropConfig", MainStage(1, 1, 1, "20001=2|20002=1") +
                                      MainStage(1, 2, 1, "20001=3") + MainStage(1, 3, 1, "") +
                                      MainStage(1, 4, 3, "") +
                                      MainStage(2, 1, kChapterTwoLevel, "20001=1"));
    m_tables.Set("EliteMapDropConfig", R"(
        <EliteMapDropDesc mapIndex="1" mapName="虫穴" res="elite_1" level="1" awardDesc="20001=1|20002=2"/>
        <EliteMapDropDesc mapIndex="2" mapName="蛛巢" res="" level="1" awardDesc="20002=1"/>)");
    // Chapter 1 has four stages with three stars apiece, so the last reward, at 12, needs the full
    // 4 * 3.
    m_tables.Set("StarRewardConfig", R"(
        <StarRewardDesc chapterId="1" rewardIndex="1" starCount="3" prop="20001=1"/>
        <StarRewardDesc chapterId="1" rewardIndex="2" starCount="6" prop="20001=2"/>
        <StarRewardDesc chapterId="1" rewardIndex="3" starCount="12" prop="20002=1"/>)");

    // The player must exist before SetProgress, because Account() dereferences the instance.
    GamePlayer::CreateInstance();
    GamePlayer::SetPlayerID(1);
    SetProgress(1, {});
    // Listening starts after the first SetProgress, so nothing raised by that call is recorded.
    // The loop covers the numbers from 0 up to the count, which lets Take() ask for an event type
    // without subscribing first.
    for (int type = 0; type < kLogicEventTypeCount; ++type) {
        LogicEventDispatcher::Instance().AddListener(
            static_cast<LogicEventType>(type), &m_listener, [this](const EventPackage& event) {
                m_events[event.EventType].push_back(event.EventObject);
            });
    }
}

ScreenRig::~ScreenRig() {
    Views().Release();
    SceneLogicManager::Instance().Reset();
    TaskManager::Instance().Reset();
    // The list is not a member, so entries left here would show up in the next test.
    g_forwarded.clear();
}

// Progress goes in as a server response would, through the account's Init. Calling it again in a
// test hands the account a new snapshot.
void ScreenRig::SetProgress(int level, std::vector<CMapStarInfo> chapters, int eliteCleared,
                            int eliteUsed) {
    CResponseGetGameData snapshot;
    snapshot.m_iTemplateID = 1;
    snapshot.m_iLevel = level;
    snapshot.m_iEliteMapIndex = eliteCleared;
    snapshot.m_iEliteUsedCount = eliteUsed;
    snapshot.m_listMapStar = std::move(chapters);
    Account().Init(snapshot);
}

std::vector<std::string> ScreenRig::TakeForwarded() {
    return std::exchange(g_forwarded, {});
}

}  // namespace lodestep
