// A whole frame of a solo run in a crowded room, with its HUD, up to the point where triangles go
// to SDL: the simulation, the views it drives and the drawing. Monsters come as the server
// announces them, and bullets are replaced as they end.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "MeasuredGame.h"
#include "StandingFlow.h"
#include "SteadyFrames.h"
#include "app/Client.h"
#include "core/LogicEventDispatcher.h"
#include "core/components/TimerDriver.h"
#include "core/math/CGameCommon.h"
#include "core/math/CGameRandom.h"
#include "engine/graphics/Batcher.h"
#include "engine/rendering/Camera.h"
#include "engine/templates/Templates.h"
#include "presentation/Presentation.h"
#include "presentation/builders/dungeon/BattleMain.h"
#include "protocol/CodeEngine.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/scene/SceneEventBatch.h"
#include "scene/SceneLogic.h"
#include "scene/SceneLogicManager.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "support/TableFixture.h"
#include "ui/GUIManager.h"
#include "ui/UiDriver.h"

namespace lodestep {
namespace {

constexpr int kSelf = 1;
constexpr int kTerrain = 10001;
constexpr int kLayout = 1000001;
// Pieces stand 0.2 apart, so a room of 24 by 12 covers 4.8 by 2.4, and its last column and row lie
// at 4.6 and 2.2.
constexpr int kColumns = 24;
constexpr int kRows = 12;
constexpr int kFirstMonster = 100;
constexpr int kMonsterHP = 1000;  // the server owns hit points, and this one takes none
constexpr int kShot = 3016;       // a stone, which breaks on what it meets
constexpr int kWarmUpFrames = 600;
// Chapter 1's common kinds: crawlers, a flyer and a slime, which all chase and strike.
constexpr int kSpecies[] = {1001, 1002, 1003, 1005, 1008};

class CrowdedDungeon {
public:
    // The tables, the application and the flow are members and already exist when this body runs.
    // The body then keeps a strict order: game types and tables, the load message, the scene with
    // its components, and last the player and the monsters.
    CrowdedDungeon(int monsters, size_t bullets) : m_bullets(bullets) {
        StartMeasuredGame(kSelf);
        FillTables();

        // The message names kTerrain and kLayout, so it has to follow FillTables, which writes the
        // rows with those ids.
        Receive(StartLoad());
        Templates::LoadScene("GameBattle");
        Node& camera = Camera::Main()->GetNode();
        camera.AddComponent<TimerDriver>();
        camera.AddComponent<UiDriver>();
        GUIManager::Instance().ShowView(ViewId::BattleView);
        camera.AddComponent<BattleMain>();
        m_app.Step();

        // The ids match the one given to StartMeasuredGame, which makes this the own player. The
        // position is about the middle of the start room.
        Receive(NotifyEnterScene{.m_astPlayer = {{.m_iEntityID = kSelf,
                                                  .m_iUin = kSelf,
                                                  .m_strName = "矿工",
                                                  .m_iTotalHP = 40,
                                                  .m_iCurHP = 40,
                                                  .m_vPos = {2.4f, 0, 1.1f},
                                                  .m_iTemplateID = 1,
                                                  .m_fMoveSpeed = 0.7f,
                                                  .m_fThrowGravity = 5,
                                                  .m_fThrowSpeed = 3}}});
        SendLogicEvent(LogicEventType::EnterBattleScene);
        CNotifySceneEvent arrivals;
        for (int i = 0; i < monsters; ++i) {
            // Species repeat in turn: monster 107 has i = 7, and 7 % 5 = 2 picks 1003. All
            // arrivals travel in one batch, which is sent empty when no monsters are asked for.
            arrivals.m_SceneEvent.push_back(
                CSceneEventAddMonster{{.m_iEntityID = kFirstMonster + i,
                                       .m_iTotalHP = kMonsterHP,
                                       .m_iCurHP = kMonsterHP,
                                       .m_vPos = SpotInRoom(),
                                       .m_iTemplateID = kSpecies[i % std::size(kSpecies)]}});
        }
        Receive(arrivals);
    }

    // The body of a destructor runs before the members go, so the views and the simulation are
    // released while the application and the tables still exist.
    ~CrowdedDungeon() { EndMeasuredGame(); }

    // Bullets are topped up before the simulation runs, so each update starts with at least the
    // wanted number. The engine steps after the simulation, and so draws what this frame has just
    // changed.
    void Step() {
        CSceneLogic& scene = *Simulation().GetDungeon();
        // With 97 of 100 bullets left, three are made. With a target of 0 the loop is never
        // entered, so the row without monsters does not look up a shooter that was never added.
        while (scene.GetBulletDict().size() < m_bullets) {
            const int direction = CGameRandom::Instance().RandInt(16);
            scene.CreateBullet(kShot, SpotInRoom(), scene.GetMonster(kFirstMonster),
                               CGameCommon::g_sixteenDirect[direction]);
        }
        Simulation().Update(Application::kUsualFrame);
        m_app.Step();
        // Frame() returns what the application last gathered, so this call belongs to the measured
        // work and must come after the step.
        m_app.GatherFrame();
    }

    const Batcher& Frame() const { return m_app.LastFrame(); }
    size_t Monsters() const { return Simulation().GetDungeon()->GetMonsterDict().size(); }
    size_t Bullets() const { return Simulation().GetDungeon()->GetBulletDict().size(); }

private:
    static SceneLogicManager& Simulation() { return SceneLogicManager::Instance(); }

    // Passes the message on in its encoded form under its own id, the way one from a server comes
    // in, instead of calling the scene's methods directly.
    template <class Message>
    static void Receive(const Message& message) {
        Simulation().OnMessage(Message::kId, *CodeEngine::encode(message));
    }

    // Within the ring of wall.
    static Vector3 SpotInRoom() {
        CGameRandom& random = CGameRandom::Instance();
        // The wall pieces stand at 0 and 4.6 across and at 0 and 2.2 in depth, so these ranges
        // keep 0.3 away from them on all four sides.
        return {random.RandFloat(0.3f, 4.3f), 0, random.RandFloat(0.3f, 1.9f)};
    }

    // The start room, and a room behind each of its two doors.
    static NotifyStartLoadScene StartLoad() {
        // x and z count whole rooms: the room at (-1, 0) has its lowest corner at (-4.8, 0) and
        // the one at (0, 1) at (0, 2.4). All rooms share one terrain and one layout.
        const auto room = [](int x, int z, eRoomType type, stGameDoor door) {
            return GamePlayBase{.m_iGamePlayID = kLayout,
                                .m_iTterrainId = kTerrain,
                                .m_iPosX = x,
                                .m_iPosZ = z,
                                .m_iRoomType = type,
                                .m_vecMinPos = {0.2f * kColumns * x, 0.2f * kRows * z},
                                .m_ListGameDoors = {door}};
        };
        // Doors pair up across a shared wall: 50 at depth 2.2 faces 52 at 2.4 in the room beyond,
        // and 51 at 0 faces 53 at -0.2 in the room beside it. The second number is the door's
        // direct value in the layout table.
        GamePlayBase start =
            room(0, 0, eRoomType::StartRoom, {50, 1, {2.3f, 0, 2.2f}, eDoorState::Closed});
        start.m_ListGameDoors.push_back({51, 3, {0, 0, 1.1f}, eDoorState::Closed});
        return {
            .m_iChapterID = 1,
            .m_iMapIndex = 1,
            .m_iBomb = 3,
            .m_listGamePlay = {
                start,
                room(0, 1, eRoomType::CommonRoom, {52, 2, {2.3f, 0, 2.4f}, eDoorState::Closed}),
                room(-1, 0, eRoomType::ShopRoom, {53, 4, {-0.2f, 0, 1.1f}, eDoorState::Closed})}};
    }

    // A room of floor tiles within a ring of wall, of the size that every room has.
    void FillTables() {
        std::string pieces;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Of the 288 pieces, the outer ring gives 68 of wall and the inside 220 of floor.
                const bool isWall =
                    row == 0 || column == 0 || row == kRows - 1 || column == kColumns - 1;
                // Dividing by 5.0 keeps the fraction: column 2 of row 1 stands at x 0.4, y 0.2.
                // Its floor number is 1 + (7 + 6) % 6 = 2, so neighbouring tiles differ without
                // using up random numbers.
                pieces += fmt::format(
                    R"(<TerrainDesc type="{}" x="{}" y="{}" rotate="0" scale="1" high="{}"
                       path="Prefabs/{}" sortingLayer=""/>)",
                    isWall ? "MapTexture" : "Background", column / 5.0, row / 5.0, isWall ? 100 : 0,
                    isWall ? "MapTexture/World1/Wall/Lower2"
                           : fmt::format("Background/World1/RandomRoad/Floor{}",
                                         1 + (row * 7 + column * 3) % 6));
            }
        }
        m_tables.SetTerrain(kTerrain, kColumns, kRows, pieces);
        // The door positions here must agree with those in StartLoad, which gives them again with
        // each room's own offset added.
        m_tables.Set("GamePlayConfig", fmt::format(R"(<GamePlayDesc id="{}" dropPos="0,0"
            door="1|0|1|0"> <Door pos="2.3,2.2" id="1" direct="1"/> <Door pos="2.3,0" id="2"
            direct="2"/> <Door pos="0,1.1" id="3" direct="3"/> <Door pos="4.6,1.1" id="4"
            direct="4"/> </GamePlayDesc>)",
                                                   kLayout));
    }

    // Members are destroyed in reverse order, so the tables outlive the application and the flow
    // that stand on them.
    TableFixture m_tables{TableFixture::Base::Shipped};
    Application m_app{{.headless = true}};
    StandingFlow m_flow{GameStateId::GameBattle};
    size_t m_bullets;
};

void DungeonFrame(benchmark::State& state) {
    CrowdedDungeon dungeon(static_cast<int>(state.range(0)), static_cast<size_t>(state.range(1)));
    StepSteadily(state, dungeon, kWarmUpFrames);
    ReportDrawing(state, dungeon.Frame());
    // These are the numbers alive after the last frame, so a run whose crowd has thinned out shows
    // up in the report.
    state.counters["live_monsters"] = static_cast<double>(dungeon.Monsters());
    state.counters["live_bullets"] = static_cast<double>(dungeon.Bullets());
}
// The empty room is the baseline: the difference between the two rows is what the crowd costs.
BENCHMARK(DungeonFrame)
    ->ArgNames({"monsters", "bullets"})
    ->Args({0, 0})
    ->Args({100, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lodestep
