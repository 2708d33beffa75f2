/*
 * Puts props, doors, hazards and bullets on a stage made of small templates and table rows written
 * in the tests, and walks the own player up to them. Views come from ViewFactory or the facade,
 * are addressed by entity id through the facade, and go back to a pool when deleted. Coming within
 * reach makes a prop the current selection in Data() and raises its prompt, and E then sends its
 * command. Many checks are about what must not survive a deletion: prompts, room counts, tweens,
 * outlines and late removals.
 */
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "core/CommonDefine.h"
#include "engine/tweens/Tween.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/objects/props/BulletObj.h"
#include "presentation/objects/props/Chest.h"
#include "presentation/objects/props/Door.h"
#include "presentation/objects/props/GeologyObj.h"
#include "presentation/objects/props/Item.h"
#include "presentation/objects/props/SceneObj.h"
#include "presentation/views/ViewRig.h"
#include "protocol/scene/SceneRequests.h"
#include "services/guide/GuideManager.h"
#include "support/InjectedInput.h"

namespace lodestep {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Props stand at (1, 1), and the own player begins far from them.
class PropView : public BareViewRig {
protected:
    // These ids have to match the ItemDesc rows set in the constructor.
    static constexpr int kPotion = 50;
    static constexpr int kFood = 51;

    // A view is built from its row and template, so both are put in place here before a test adds
    // one. The parts named in the templates are those that the tests look up or the views switch.
    PropView() {
        AddTemplate("Chest/Box",
                    R"(<SpriteRenderer name="Blocked"/>)" + Animated("Body", "Idle Open"));
        m_tables.Set("ChestConfig", R"(<ChestDesc id="1" type="1" res="Box"/>)");
        AddTemplate("Item/Loot", Animated("Body", "Idle"));
        m_tables.Set("ItemConfig", R"(<ItemDesc id="50" strId="a" type="4" name="Tonic" res="Loot"/>
                                      <ItemDesc id="51" strId="b" type="2" name="Bread" res="Loot"/>)");
        // One template serves the five scene object rows. PortalEffect starts hidden, so that a
        // lit portal can only come from the view.
        AddTemplate("BreakItemTop/Set/Thing",
                    R"(<Node name="PortalEffect" active="false"/>)" +
                        Animated("Body", "Idle Attack Open", "<Fracture/>"));
        // Each row's id equals its type, which lets AddObject pass the type as the template id.
        for (int type = 10; type <= 14; ++type) {
            m_tables.Add(
                "SceneObjectConfig",
                fmt::format(R"(<SceneObjectDesc id="{0}" type="{0}" res="Set/Thing" size="0.1"/>)",
                            type));
        }
        AddTemplate("Gate", Animated("Body", "Open Close") + R"(
            <SpriteRenderer name="NeedKey" active="false"/>
            <Node name="Hide" active="false"><SpriteRenderer name="DynamicBody"/></Node>
            <Node name="Alpha" active="false"/><Node name="Flash" active="false"/>)");
        m_doorRow.m_res = "Prefabs/Gate";
        AddPlayer();
    }

    static SceneObj& AddObject(int id, eSceneObjectType type) {
        return Add(ViewFactory::AddSceneObj, Record(id, static_cast<int>(type)));
    }
    // The door row is shared by the doors of a test and its side is rewritten for each. The room
    // is attached only after MakeDoor returns, so the tests drive the door's state from there on.
    Door& AddDoor(int side) {
        m_doorRow.m_direct = side;
        Door& door = *ViewFactory::MakeDoor(m_doorRow, nullptr, {1, 1});
        door.m_roomInfo = m_room;
        return door;
    }
    // Joins the names of the active parts in the order of the list, so "BodyNeedKey" means that
    // Body and NeedKey are on and the rest are off. It reads the part's own flag, not those of its
    // parents.
    static std::string PartsShown(const Door& door) {
        std::string shown;
        for (const char* part : {"Body", "NeedKey", "Hide", "Alpha", "Flash"}) {
            shown += door.GetNode().Find(part)->Active() ? part : "";
        }
        return shown;
    }
    // Registers an empty screen under the id, so that a view which opens it finds both content and
    // a factory. Call it before the step that opens the screen.
    void AddScreen(ViewId id) {
        struct Blank : IView {
            EscapeState OnEscape() override { return HideOnEscape(); }
        };
        m_content.Add(fmt::format("UI/View/{}.xml", id.Name()), "<Node/>");
        ViewRegistry::Register(
            id, []() -> std::unique_ptr<IView> { return std::make_unique<Blank>(); });
    }
    // Returns the commands not yet taken, so leftovers from before the key stroke would show up
    // here as well.
    std::vector<std::string> Interact() {
        PostKeyStroke(Key::E);
        Step();
        return TakeCommands();
    }

    // Member initializers run before the constructor's body, so the room exists by the time
    // AddPlayer is called there.
    RoomInfo& m_room = AddRoom(0);
    DoorDesc m_doorRow;
};

TEST_F(PropView, AChestSaysWhatItTakesAndIsWholeAgainFromThePool) {
    const Chest& chest = Add(ViewFactory::MakeChest, Record(20, 1));
    Facade().ShowState(20, kStateBlocked);
    // The reach is a box, not a circle. 0.26 across or 0.21 up is too far, but (0.24, 0.19) is
    // near enough although it is about 0.31 away in a straight line.
    WalkTo({1.26, 1});
    EXPECT_THAT(Interact(), IsEmpty());
    WalkTo({1, 1.21});
    EXPECT_THAT(Interact(), IsEmpty());
    WalkTo({1.24, 1.19});
    EXPECT_EQ(TakePrompt(), "需要炸弹炸开");
    Facade().ShowState(20, eStateDefine::IDLE);
    // The change of state takes the old prompt down, and the key prompt is raised in the frame
    // that this call runs. Only the second stroke of E finds something to open.
    EXPECT_THAT(Interact(), IsEmpty()) << "its prompt is down for this frame";
    EXPECT_EQ(TakePrompt(), "需要钥匙打开");
    EXPECT_THAT(Interact(), ElementsAre("chest"));
    EXPECT_EQ(m_room.ItemNum(RoomContent::Chest), 1);

    Facade().ShowState(20, kStateOpened);
    EXPECT_EQ(StateOf(chest), "Open");
    EXPECT_FALSE(Data().m_CurrentSelectObj);
    Facade().ShowState(20, eStateDefine::DEATH);
    Wait(0.4);
    EXPECT_EQ(m_room.ItemNum(RoomContent::Chest), 0);

    // The same address shows that the view came from the pool. It was opened and dead when it went
    // in, and must ask for a key like a new one.
    EXPECT_EQ(&Add(ViewFactory::MakeChest, Record(21, 1)), &chest);
    Step();
    EXPECT_EQ(TakePrompt(), "需要钥匙打开");
}

TEST_F(PropView, DeletingAnItemTakesBackItsPromptOutlineCountAndTweens) {
    Item& potion = Add(ViewFactory::MakeItem, Record(20, kPotion));
    Add(ViewFactory::MakeItem, Record(21, kFood));
    // The middle value is the height: at 0.1 the item is still in the air and can't be selected,
    // even with the player right below it.
    Facade().UpdatePosition(20, {1, 0.1, 1});
    WalkTo({1, 1});
    EXPECT_EQ(TakePrompt(), "") << "still falling";
    Facade().UpdatePosition(20, {1, 0, 1});
    Wait(0.1);
    EXPECT_EQ(TakePrompt(), "Tonic");
    EXPECT_THAT(m_room.m_arrItemNum, ElementsAre(0, 1, 0, 0, 1, 0, 0));

    // The fade and the twinkle are both under way when the item is deleted, so either could go on
    // changing the sprite of the view's next user.
    Tween::Fade(*potion.m_spRenderer, 0, 1);
    Facade().OnTwinkle(20);
    Wait(0.1);
    EXPECT_LT(potion.m_spRenderer->GetColor().a, 0.9f);
    Facade().DeletObject(20);
    EXPECT_EQ(Take(LogicEventType::HideTipNotice).size(), 1u);
    EXPECT_THAT(Interact(), IsEmpty());
    EXPECT_EQ(m_room.ItemNum(RoomContent::Potion), 0);

    // The new potion reuses the view behind the old reference, which is why potion can still be
    // read below. It lies one unit from the player, out of reach, so an outline could only be left
    // over from before.
    Add(ViewFactory::MakeItem, Record(22, kPotion, {2, 1}));
    Wait(0.1);
    EXPECT_EQ(potion.m_spRenderer->GetColor(), colors::kWhite);
    EXPECT_EQ(potion.m_spRenderer->GetMaterial().GetLook().outlineOpacity, 0);
}

TEST_F(PropView, LeavingOneThingKeepsTheSelectionOfAnother) {
    Add(ViewFactory::MakeItem, Record(20, kPotion));
    const Item& second = Add(ViewFactory::MakeItem, Record(21, kPotion, {1.3, 1}));
    // At 1.15 both items are 0.15 away. At 1.3 the first falls out of reach while the second is
    // underfoot, and the first one's leaving must not clear a selection that isn't its own.
    WalkTo({1.15, 1});
    WalkTo({1.3, 1});
    EXPECT_EQ(Data().m_CurrentSelectObj.Get(), &second);
}

TEST_F(PropView, EachKindOfSceneObjectHasItsPromptAndCommand) {
    const struct {
        eSceneObjectType type;
        float range;
        const char* prompt;
        std::vector<std::string> commands;
        bool isPromptKept;  // E does nothing there, and the button stays
    } cases[] = {
        {eSceneObjectType::LockedIronWall, 0.2f, "打开锁", {"lock"}, false},
        {eSceneObjectType::Bubble, 0.4f, "泡泡", {"interact"}, false},
        {eSceneObjectType::LobbyDoor, 0.4f, "开始探索", {}, true},
        {eSceneObjectType::Portal, 0.3f, "传送门", {"portal"}, false},
    };
    for (const auto& c : cases) {
        AddObject(20, c.type).ShowState(ActionState::Attack);
        // The two walks stop 0.01 outside and 0.01 inside the range: for the portal that is 1.31
        // without a prompt and 1.29 with one.
        WalkTo({1.01f + c.range, 1});
        EXPECT_EQ(TakePrompt(), "");
        WalkTo({0.99f + c.range, 1});
        EXPECT_EQ(TakePrompt(), c.prompt);
        EXPECT_EQ(Interact(), c.commands);
        EXPECT_EQ(TakePrompt(), c.isPromptKept ? c.prompt : "");
        Facade().DeletObject(20);
    }
}

TEST_F(PropView, OfTwoStatesWithinAFrameTheLaterStays) {
    const SceneObj& object = AddObject(20, eSceneObjectType::Bubble);
    // No frame runs between the two calls, so a trigger left over from ATTACK could still fire
    // during the wait and replace Idle.
    Facade().ShowState(20, eStateDefine::ATTACK);
    Facade().ShowState(20, eStateDefine::IDLE);
    Wait(0.1);
    EXPECT_EQ(StateOf(object), "Idle");
}

TEST_F(PropView, APortalLightsUpForWhoStaysAndHeedsTheTutorial) {
    const Node& light = *AddObject(20, eSceneObjectType::Portal).GetNode().Find("PortalEffect");
    // Half a second in reach is too short to light the portal, and walking off must stop the
    // count, or the light would come on during the second wait.
    WalkTo({1, 1});
    Wait(0.5);
    WalkTo({1.4, 1});
    Wait(0.5);
    EXPECT_FALSE(light.Active());

    CommonDefine::IsGuideMode = true;
    // The player still stands 0.4 from the portal, so here the light follows the guide row alone.
    // The rows go off, on, off, on, which also shows that the portal can go dark again.
    for (const auto& [row, isOpen] : {std::pair{42, false}, {43, true}, {49, false}, {50, true}}) {
        GuideManager::Instance().m_iGuideId = row;
        Wait(1);
        EXPECT_EQ(light.Active(), isOpen) << row;
    }
}

// The tutorial sends the player on a real stage too, whose portal must end the run with its
// result and award; only the tutorial's own dungeon leads straight home.
TEST_F(PropView, InTheTutorialOnlyItsOwnDungeonsPortalSkipsTheResult) {
    CommonDefine::IsGuideMode = true;
    GuideManager::Instance().m_iGuideId = 53;
    const struct {
        int chapter;
        std::vector<std::string> commands;
        bool leaves;  // asks the server to leave the scene at once
    } cases[] = {{1, {"portal"}, false}, {kTutorialChapter, {}, true}};
    for (const auto& c : cases) {
        Data().m_iChapterID = c.chapter;
        AddObject(20, eSceneObjectType::Portal);
        WalkTo({1.2f, 1});
        EXPECT_EQ(TakePrompt(), "传送门");
        EXPECT_EQ(Interact(), c.commands) << c.chapter;
        // There is no connection in this rig, so an attempt to leave shows itself as this reported
        // problem.
        EXPECT_EQ(TakeProblems().find("Connection is missing") != std::string::npos, c.leaves)
            << "the leave request";
        Facade().DeletObject(20);
    }
}

TEST_F(PropView, AUsedAltarLeavesTheMapAndServesAgainFromThePool) {
    m_room.m_iRoomType = eRoomType::AltarRoom;
    const SceneObj& altar = AddObject(20, eSceneObjectType::Altar);
    EXPECT_EQ(m_room.ItemNum(RoomContent::Altar), 1);
    // The altar is used while no own player exists, so its removal must not depend on one.
    Facade().DeletObject(kSelf);
    Step();
    SendLogicEvent(LogicEventType::AltarRoomPray, {ResponseAltarPray{}});
    Wait(0.4);
    EXPECT_FALSE(Data().GetBattleObjByID(20));
    EXPECT_EQ(m_room.ItemNum(RoomContent::Altar), 0);

    // This second prayer arrives while the altar rests in the pool. It must not count as a use, or
    // the altar would have no prompt when it is taken out again.
    SendLogicEvent(LogicEventType::AltarRoomPray, {ResponseAltarPray{}});
    EXPECT_EQ(&AddObject(21, eSceneObjectType::Altar), &altar);
    AddPlayer(kSelf, {1, 1});
    Step();
    EXPECT_EQ(TakePrompt(), "祭坛");
}

TEST_F(PropView, AnAltarOpensThePrayerScreenWhileThePlayerStays) {
    AddScreen(ViewId::PrayView);
    AddObject(20, eSceneObjectType::Altar);
    WalkTo({1.3, 1});
    Interact();
    EXPECT_TRUE(Views().IsViewEnabled(ViewId::PrayView));
    WalkTo({1.5, 1});
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::PrayView));
}

TEST_F(PropView, BreakingTheCageStartsTheRescueAndSilencesItsPrisoner) {
    AddScreen(ViewId::TalkView);
    m_tables.Add("SceneObjectConfig", R"(<SceneObjectDesc id="2136" type="22" res="Set/Thing"/>)");
    AddTemplate("Npc/Smith", Animated("Body", "Trapped"));
    m_tables.Set("NpcConfig", R"(<NpcDesc id="6" type="6" res="Smith"/>)");
    Add(ViewFactory::AddSceneObj, Record(20, 2136));
    const Npc& smith = Add(ViewFactory::MakeNpc, Record(21, Npc::kCagedId));
    WalkTo({1, 1});
    EXPECT_EQ(StateOf(smith), "Trapped");
    EXPECT_TRUE(smith.IsCanInteract());

    // Opening the dialogue and silencing the prisoner happen within this call; no frame runs
    // before the checks.
    Facade().ShowState(20, eStateDefine::DEATH);
    EXPECT_TRUE(Views().IsViewEnabled(ViewId::TalkView));
    EXPECT_FALSE(smith.IsCanInteract());
}

TEST_F(PropView, ADoorShowsItsStatesAndPromptsOnlyWhileLocked) {
    Door& door = AddDoor(3);
    WalkTo({1.3, 1});
    using enum eDoorState;
    // The rows must stay in order, since a state can depend on the one before it. Opened shows the
    // body after HalfOpened but nothing after HalfHided.
    const std::pair<eDoorState, const char*> steps[] = {
        {Locked, "BodyNeedKey"},
        {Closed, "Body"},
        {HalfOpened, "BodyAlpha"},
        {Opened, "Body"},
        {Hided, "Hide"},
        {HalfHided, "Alpha"},
        {Opened, ""},
        {Hided, "Hide"},
        {Tips, "HideFlash"},
        {Destory, ""},
    };
    for (const auto& [state, shown] : steps) {
        door.UpdateState(state);
        Step();
        EXPECT_EQ(PartsShown(door), shown);
        EXPECT_EQ(Data().m_CurrentSelectObj.Get() == &door, state == Locked) << shown;
    }
    // Side 3 is the third entry of m_quaDoor. Side 9 has no entry, so its update must leave all
    // four as they are.
    AddDoor(9).UpdateState(Destory);
    EXPECT_THAT(m_room.m_quaDoor, ElementsAre(0, 0, 3, 0));
}

TEST_F(PropView, AWallStretchesAwayFromTheRoom) {
    // Each wall is 0.6 long, so a centre 0.4 out covers 0.1 to 0.7 from the door. The first side
    // begins further out and covers 0.5 to 1.1.
    const Vector2 centres[] = {{0, 0.8}, {0, -0.4}, {-0.4, 0}, {0.4, 0}};
    for (int side = 1; side <= 4; ++side) {
        Door& door = AddDoor(side);
        door.SetMaskWall(3);
        const Node& wall = *door.GetNode().Find("Hide/DynamicBody");
        EXPECT_TRUE(NearlyEqual(Vector2(wall.LocalPosition()), centres[side - 1])) << side;
        // The comparison picks the axis: sides 1 and 2 give index 1, the height, and sides 3 and 4
        // give index 0, the width.
        EXPECT_FLOAT_EQ(wall.GetComponent<SpriteRenderer>()->Size()[side <= 2], 0.6f);
    }
}

TEST_F(PropView, OilGoesAtOnceAndOtherHazardsWithTheirMark) {
    AddTemplate("Geology/Puddle", R"(<SpriteRenderer name="Body"/>)" + Animated("Mark", ""));
    m_tables.Set(
        "GeologyConfig",
        R"(<GeologyDesc id="1" type="1" res="Puddle"/><GeologyDesc id="2" type="2" res="Puddle"/>)");
    // The number serves as both entity id and row id. Row 1 is gone as soon as DEATH is shown,
    // while row 2 stays until its mark has played out.
    for (const int id : {1, 2}) {
        Add(ViewFactory::MakeGeology, Record(id, id));
        Facade().ShowState(id, eStateDefine::DEATH);
    }
    EXPECT_FALSE(Data().GetBattleObjByID(1));
    EXPECT_TRUE(Data().GetBattleObjByID(2));
    Wait(0.4);
    EXPECT_FALSE(Data().GetBattleObjByID(2));
}

TEST_F(PropView, ABeamStretchesFromWhereItBegan) {
    AddTemplate("Summoned/Beam", Animated("Body", "") + Animated("BodyHead", ""));
    m_tables.Set(
        "BulletConfig",
        R"(<BulletDesc id="6" type="6" rotation="90" res="Beam"/><BulletDesc id="7" type="7" res="Beam"/>)");
    for (const int type : {6, 7}) {
        Facade().CreatBullet(20, type, {1, 0, 1}, -90);
        Facade().UpdatePosition(20, {3, 0, 1});
        const BattleObj& beam = *Data().GetBattleObjByID(20);
        // The beam runs from x = 1 to x = 3, so it is 2 long. Type 6 grows along the sprite's
        // width and type 7 along its height.
        EXPECT_FLOAT_EQ(beam.m_spRenderer->Size()[type == 7], 2);
        EXPECT_TRUE(NearlyEqual(beam.GetNode().Find("BodyHead")->Position(), Vector3(3, 1, 0)));
        EXPECT_EQ(Data().m_ListBattleObjs.back().Get() == &beam, type == 7);
        Facade().DeletObject(20);
    }
}

TEST_F(PropView, BulletsEndByEitherBodyAndAWiltingOneSparesItsSuccessor) {
    AddTemplate("Summoned/Shot", Animated("Body", "") + Animated("Body_2", ""));
    m_tables.Set(
        "BulletConfig",
        R"(<BulletDesc id="3009" type="2" res="Shot"/><BulletDesc id="3020" type="2" res="Shot"/>)");
    for (const auto& [templateID, angle] : {std::pair{3009, 180.f}, {3009, 90}, {3020, 0}}) {
        Facade().CreatBullet(20, templateID, {}, angle);
        // Of the three, only the bullet flying at 180 degrees hides m_objBody. The removal must
        // then come from the other body, or the bullet would stay.
        EXPECT_EQ(Data().GetBattleObjByID(20)->m_objBody->Active(), angle != 180);
        Facade().ShowState(20, eStateDefine::DEATH);
        Wait(0.4);
        EXPECT_FALSE(Data().GetBattleObjByID(20)) << angle;
    }
    // The new bullet takes over the id of the ones that have just ended. Two seconds are well past
    // the 0.4 in which they went, so a late removal aimed at that id would be seen.
    Facade().CreatBullet(20, 3020, {}, 0);
    Wait(2);
    EXPECT_TRUE(Data().GetBattleObjByID(20));
}

}  // namespace

}  // namespace lodestep
