/*
 * Runs the town scene together with its walking simulation and checks routes, collision, camera,
 * scenery and the handling of unknown content. Load builds the scene, Enter delivers the own
 * player as a lobby message, and Play advances the simulation before one world step brings the
 * views up to date. The views are then read from the same battle data that the dungeon uses.
 */
#include "presentation/builders/town/HallMain.h"

#include "content/tables/DataManager.h"
#include "content/tables/room/GamePlayDesc.h"
#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"
#include "engine/templates/Templates.h"
#include "presentation/builders/town/TownScenery.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/views/ViewRig.h"
#include "protocol/lobby/TownMessages.h"
#include "scene/SceneLogicManager.h"
#include "services/stores/TaskManager.h"
#include "town/LobbyLogic.h"

namespace lodestep {
namespace {

using namespace testing;

// The shipped town, with its simulation.
class Town : public ViewRig {
protected:
    Town() {
        m_flow.m_state = GameStateId::GameMenu;
        SceneLogicManager::Instance().SetTown(std::make_unique<CLobbyLogic>());
    }

    // Clearing the battle data first lets a test load the town more than once without keeping
    // objects of the previous visit.
    void Load() {
        Data().Init();
        Templates::LoadScene("GameMenu");
        m_hall = Camera::Main()->GetNode().AddComponent<HallMain>();
        Step();
        // That screen belongs to a layer above.
        EXPECT_THAT(TakeProblems(), HasSubstr("LoadingView"));
    }

    // The parameters name the character before the pet, while the structure takes the pet first;
    // swapping them would compile without complaint.
    static CLobbyPlayer Visitor(int id, Vector2 at, int character = 1, int pet = 0) {
        return {100 + id, static_cast<int16_t>(id), "p", at, 2, pet, character};
    }
    static void Enter(Vector2 at) {
        SceneLogicManager::Instance().OnEnterLobby({{Visitor(kSelf, at)}});
    }

    // Runs 60 updates for each second, so Play(1) makes 60 updates and a single world step. The
    // condition is asked before every update, so one that already holds lets none run.
    void Play(
        float seconds, const std::function<bool()>& until = [] { return false; }) {
        for (int frame = 0; frame < seconds * 60 && !until(); ++frame) {
            SceneLogicManager::Instance().Update(1.0f / 60);
        }
        Step();
    }

    Handle<HallMain> m_hall;
};

TEST_F(Town, EveryNpcAndTheGateCanBeWalkedToFromAllOverTheTown) {
    TaskManager::Instance().m_bFinishDrewRelic = true;  // or the relic keeper does not answer
    Load();
    const GamePlayDesc& layout =
        *DataManager::Instance().GamePlayContainer().GetGamePlayByID(GamePlayDesc::kTownId);
    std::vector<int> targets{kMineGateID};
    for (const GamePlayDesc::Npc& npc : layout.m_NpcList) {
        // NPCs without a task target cannot be walked to by this route and are left out. The size
        // check below keeps the test from passing on a nearly empty list.
        if (FindTaskTarget(npc.m_id)) {
            targets.push_back(npc.m_id);
        }
    }
    ASSERT_GE(targets.size(), 9);

    auto& town = static_cast<CLobbyLogic&>(*SceneLogicManager::Instance().GetTown());
    const auto hasStopped = [&] { return town.GetSelfRole().GetState() == eStateDefine::IDLE; };
    for (const Vector2 start :
         {Vector2(7.9f, 3.635f), {3.9f, 5.25f}, {9.1f, 9.6f}, {11.8f, 8.2f}}) {
        for (const int id : targets) {
            Enter(start);
            Play(0.1f);
            // The gate is asked for by 0 and not by its own id.
            m_hall->GoToAccepteTask(id == kMineGateID ? 0 : id);
            // At most 1200 updates. Standing still is not enough to pass: the target's m_bMsgView
            // must be set too, so a walk that ends early or never begins is caught.
            Play(20, hasStopped);
            EXPECT_TRUE(hasStopped() && FindTaskTarget(id)->m_bMsgView)
                << id << " from " << start.x << " ended at "
                << Data().m_PlayerSelf->ScreenPosition().x << ", "
                << Data().m_PlayerSelf->ScreenPosition().y;
        }
    }
    // Ids that belong to nobody must leave the player standing.
    m_hall->GoToAccepteTask(-1);
    m_hall->GoToAccepteTask(std::numeric_limits<int>::max());
    EXPECT_TRUE(hasStopped());
}

TEST_F(Town, NoWalkLeadsOutOfThePlaza) {
    Load();
    Enter({7.9f, 3.635f});
    const CLobbyCollide& shapes =
        static_cast<CLobbyLogic&>(*SceneLogicManager::Instance().GetTown()).GetLobbyCollide();
    constexpr float kPitch = 0.04f;
    // Cells are 0.04 wide, so the first one, 198 by 91, lies at 7.92 by 3.64, next to where the
    // player enters.
    OrderedMap<Vector2Int, bool> reached{{{198, 91}, true}};
    // A flood fill that uses the map as its own queue: it relies on OrderedMap visiting entries
    // added during the loop. The bounds check stops it at the first cell outside the plaza, where
    // the fill might otherwise spread without end.
    for (const auto& entry : reached) {
        const Vector2 at = Vector2(entry.first) * kPitch;
        ASSERT_TRUE(Rect::FromCorners({3, 2.5f}, {14, 10.2f}).Contains(at)) << at.x << ", " << at.y;
        for (const Vector2Int step : {Vector2Int(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            const Vector2Int next = entry.first + step;
            if (!reached.contains(next) &&
                shapes.CheckCollideDirect(OnGround(Vector2(next) * kPitch), 0, 0.05f).m_iCount ==
                    0) {
                reached.Add(next, true);
            }
        }
    }
    // Guards against a start that is walled in: 10000 cells of 0.04 by 0.04 are 16 square units of
    // walkable ground.
    EXPECT_GT(reached.size(), 10000);
}

// The boot reads the town's templates while it waits for the servers; the town then reads none.
TEST_F(Town, IsBuiltFromTheTemplatesReadBeforehand) {
    Data().Init();
    Templates::LoadScene("GameMenu");
    // Counted after the scene is loaded, so that the scene's own templates are not taken for
    // prepared ones.
    const Node& read = World::Current().Shelf();
    const int before = read.ChildCount();
    {
        const Object boot;
        PrepareTown(boot);
        for (int frame = 0; frame < 600; ++frame) {
            Step();
        }
    }
    const int prepared = read.ChildCount();
    EXPECT_GT(prepared, before + 10);

    m_hall = Camera::Main()->GetNode().AddComponent<HallMain>();
    Step();
    EXPECT_THAT(TakeProblems(), HasSubstr("LoadingView"));
    // An unchanged count shows that building the town found every template it needed on the shelf.
    EXPECT_EQ(read.ChildCount(), prepared);
    EXPECT_TRUE(FindTaskTarget(kMineGateID));
}

TEST_F(Town, UnknownRowsAreLoggedAndTheRestIsShownOnEveryVisit) {
    m_tables.Set("GamePlayConfig", R"(<GamePlayDesc id="1999901" terrainId="19999" dropPos="0,0"
        door="0"> <SceneObject pos="1,1" id="9998"/> <Npc pos="1,1" id="9997"/>
        <Npc pos="2,2" id="1"/> <Npc pos="3,3" id="1"/> </GamePlayDesc>)");
    // The first visitor has an unknown character and is not shown. The own player has an unknown
    // pet and appears without it, and the third comes with both.
    const CResponseRoomPlayer roster{{Visitor(kOther, {8, 4}, 999), Visitor(kSelf, {8, 4}, 1, 999),
                                      Visitor(2, {8, 4}, 2, 2001)}};
    std::vector<size_t> counts;
    for (int visit = 0; visit < 2; ++visit) {
        Load();
        SceneLogicManager::Instance().OnEnterLobby(roster);
        Play(1);
        EXPECT_THAT(TakeProblems(), HasSubstr("AddPlayer Is Null-----:999"));
        // Two NPCs, two players, a pet and two clouds; birds are not sorted.
        EXPECT_THAT(Data().m_ListBattleObjs, SizeIs(7));
        counts.push_back(Data().m_DicBattleObj.size());
    }
    // The second visit must register exactly as many objects as the first, so nothing is left over
    // or lost between them.
    EXPECT_THAT(counts, ElementsAre(Ge(17), counts[0]));
}

TEST_F(Town, WithoutItsLayoutThePlayerStillArrives) {
    m_tables.Set("GamePlayConfig", "");
    Load();
    Enter({8, 4});
    Play(1);
    EXPECT_TRUE(Data().m_PlayerSelf);
}

TEST_F(Town, TheCameraStaysOverTheMapExceptDuringTheTutorialsPan) {
    Load();
    Enter({0.5f, 11.5f});
    Camera& camera = *Camera::Main();
    camera.SetOrthographicSize(2);
    // The limits depend on the size of the view, so they are worked out again after the size has
    // changed.
    m_hall->SetCameraMoveRang();
    Play(0.1f);
    EXPECT_NEAR(camera.GetNode().Position().x, 3.457f, 0.002f);
    // The player stands at 11.5, but with a half height of 2 the camera stops at 9.9, which puts
    // the upper edge of the view at 11.9.
    EXPECT_NEAR(camera.GetNode().Position().y, 9.9f, 0.002f);

    m_hall->GuideCameraMove();
    Wait(1);
    EXPECT_NEAR(camera.OrthographicSize(), 6, 0.2f);
    EXPECT_NEAR(camera.GetNode().Position().x, 7.9f, 0.002f);
    Wait(4.1);
    // The pan ends at its own size of 1.1 and not at the 2 set above, and the camera is back on
    // the player's side of the map.
    EXPECT_EQ(camera.OrthographicSize(), 1.1f);
    EXPECT_THAT(Take(LogicEventType::GuideShowBut), SizeIs(1));
    EXPECT_LT(camera.GetNode().Position().x, 4);
}

TEST_F(Town, APlayerAloftIsDrawnThatHighAndTheCameraAboveIt) {
    Load();
    Facade().AddPlayer("other", 1, kOther, {9, 0.25f, 5}, 2, 1, 40, 40, 0.7f);
    Facade().AddPlayer("me", 2, kSelf, {8, 0.5f, 4}, 2, 1, 40, 40, 0.7f);
    // Height is added to depth on the screen: 5 + 0.25 = 5.25, and 4 + 0.5 = 4.5 for the own
    // player. The camera keeps 0.3 above that, at 4.8.
    EXPECT_EQ(Data().GetBattleObjByID(kOther)->ScreenPosition(), Vector2(9, 5.25f));
    EXPECT_EQ(Data().m_PlayerSelf->ScreenPosition(), Vector2(8, 4.5f));
    EXPECT_TRUE(NearlyEqual(Camera::Main()->GetNode().Position(), Vector3(8, 4.8f, 0)));
}

TEST_F(Town, PathArrowsAreReused) {
    Load();
    const Node& arrows = *World::Current().Root().Find("ArrowNode");
    SendLogicEvent(LogicEventType::ShowPathArrowTip, {std::vector<Vector3>(3, {1, 1, 0})});
    // The third number of a point is the arrow's angle and not a depth, so 90 turns up as the
    // rotation while the position keeps 0. The shorter path hides the third arrow instead of
    // destroying it.
    SendLogicEvent(LogicEventType::ShowPathArrowTip, {std::vector<Vector3>(2, {4, 5, 90})});
    ASSERT_EQ(arrows.ChildCount(), 3);
    EXPECT_EQ(arrows.Child(1).Position(), Vector3(4, 5, 0));
    EXPECT_EQ(arrows.Child(1).LocalRotation(), 90);
    EXPECT_TRUE(arrows.Child(1).Active());
    EXPECT_FALSE(arrows.Child(2).Active());
    SendLogicEvent(LogicEventType::HidePathArrowTip);
    EXPECT_FALSE(arrows.Child(0).Active());
}

}  // namespace
}  // namespace lodestep
