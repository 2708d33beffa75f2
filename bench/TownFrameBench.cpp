// A whole frame of the shipped town with its HUD, up to the point where triangles go to SDL. The
// other players walk about in sight, each with a pet and a name.
#include <benchmark/benchmark.h>

#include "MeasuredGame.h"
#include "StandingFlow.h"
#include "SteadyFrames.h"
#include "app/Client.h"
#include "content/loading/DownloadManager.h"
#include "core/components/TimerDriver.h"
#include "core/math/CGameRandom.h"
#include "engine/graphics/Batcher.h"
#include "engine/rendering/Camera.h"
#include "engine/templates/Templates.h"
#include "presentation/Presentation.h"
#include "presentation/builders/town/HallMain.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/lobby/TownMessages.h"
#include "scene/SceneLogicManager.h"
#include "support/TableFixture.h"
#include "town/LobbyLogic.h"
#include "ui/GUIManager.h"
#include "ui/UiDriver.h"

namespace lodestep {
namespace {

constexpr int kSelf = 1;
constexpr int kCharacters = 6;
constexpr int kFirstPet = 2001;
constexpr int kFramesBetweenReports = 30;
// Ten full rounds of reports at 30 frames a round, so all the other players have been sent walking
// before measuring starts.
constexpr int kWarmUpFrames = 300;
const Vector2 kSquare{9.1f, 5.8f};

class CrowdedTown {
public:
    // The town logic is installed first and the roster comes last, after the views and HallMain
    // have been added and the engine has stepped once.
    explicit CrowdedTown(int others) : m_others(others) {
        StartMeasuredGame(kSelf);
        Simulation().SetTown(std::make_unique<CLobbyLogic>());

        Templates::LoadScene("GameMenu");
        Node& camera = Camera::Main()->GetNode();
        camera.AddComponent<TimerDriver>();
        camera.AddComponent<UiDriver>();
        // The loading screen that the town opens follows the downloads.
        camera.AddComponent<DownloadManager>();
        GUIManager::Instance().ShowView(ViewId::BattleView);
        camera.AddComponent<HallMain>();
        m_app.Step();
        Simulation().OnEnterLobby(Roster());
    }

    // Runs while the application and the tables, which are members, still exist.
    ~CrowdedTown() { EndMeasuredGame(); }

    // The reports go in first, so the same frame's update already moves players towards their new
    // spots and the engine then draws the result.
    void Step() {
        RelayReports();
        Simulation().Update(Application::kUsualFrame);
        m_app.Step();
        m_app.GatherFrame();
    }

    const Batcher& Frame() const { return m_app.LastFrame(); }

private:
    static SceneLogicManager& Simulation() { return SceneLogicManager::Instance(); }

    static Vector2 SpotInSight() {
        CGameRandom& random = CGameRandom::Instance();
        // Spots lie around the own player's place, from 7.3 to 10.9 across and from 5.1 to 6.8 in
        // depth.
        return kSquare + Vector2(random.RandFloat(-1.8f, 1.8f), random.RandFloat(-0.7f, 1));
    }

    CResponseRoomPlayer Roster() const {
        CResponseRoomPlayer room;
        for (int16_t id = kSelf; id <= kSelf + m_others; ++id) {
            // Ids start with the own player, so 100 others take 2 to 101. Id 7 gets pet 2002 and
            // template 1 + 7 % 6 = 2. The last id must fit in 16 bits.
            room.m_stPlayerList.push_back({.m_iUin = id,
                                           .m_shPlayerID = id,
                                           .m_strName = "矿工" + std::to_string(id),
                                           .m_vPos = id == kSelf ? kSquare : SpotInSight(),
                                           .m_iPetID = kFirstPet + id % 2,
                                           .m_iTemplateID = 1 + id % kCharacters});
        }
        return room;
    }

    void RelayReports() {
        // The list is a member that is cleared and refilled, so its storage can serve again in the
        // next frame.
        m_reports.m_stEventList.clear();
        const int turn = m_frame++ % kFramesBetweenReports;
        // Spreads the reports evenly: with 100 others, turn 0 covers ids 2, 32, 62 and 92 and turn
        // 10 covers 12, 42 and 72. Each player reports once in 30 frames, and a frame carries
        // three or four reports.
        for (int id = kSelf + 1 + turn; id <= kSelf + m_others; id += kFramesBetweenReports) {
            m_reports.m_stEventList.push_back(
                {eEventType::eEventUpdatePlayer, static_cast<int16_t>(id), SpotInSight()});
        }
        Simulation().OnLobbyEvent(m_reports);
    }

    // Built before the application and destroyed after it.
    TableFixture m_tables{TableFixture::Base::Shipped};
    Application m_app{{.headless = true}};
    StandingFlow m_flow{GameStateId::GameMenu};
    CNotifyLobbyEvent m_reports;
    int m_others;
    int m_frame = 0;
};

void TownFrame(benchmark::State& state) {
    CrowdedTown town(static_cast<int>(state.range(0)));
    StepSteadily(state, town, kWarmUpFrames);
    ReportDrawing(state, town.Frame());
}
// The row with no others gives the cost of the town and its HUD alone.
BENCHMARK(TownFrame)->ArgName("others")->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lodestep
