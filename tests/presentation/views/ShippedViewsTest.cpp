// Holds the shipped templates to what the view objects ask of them, row by row. The fixture fails
// on any warning, so a missing template, part, sprite or sound shows by itself.
#include <cmath>

#include "content/tables/DataManager.h"
#include "content/tables/battle/BulletDesc.h"
#include "content/tables/battle/CharacterDesc.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/battle/PetDesc.h"
#include "content/tables/battle/SkillDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Sprites.h"
#include "engine/objects/World.h"
#include "engine/rendering/ParticleSystem.h"
#include "presentation/effects/Effects.h"
#include "presentation/objects/figures/Monster.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/objects/figures/PetObj.h"
#include "presentation/objects/props/BulletObj.h"
#include "presentation/objects/props/Chest.h"
#include "presentation/objects/props/Door.h"
#include "presentation/objects/props/GeologyObj.h"
#include "presentation/objects/props/Item.h"
#include "presentation/objects/props/SceneObj.h"
#include "presentation/views/ViewRig.h"
#include "scene/entities/EntityDefine.h"
#include "services/stores/ChatManage.h"
#include "services/stores/TaskManager.h"
#include "ui/UIHelper.h"

namespace lodestep {

namespace {

// Builds a view for each row of a shipped table, puts it through its states and lets it end. Many
// calls in the tests have no expectation of their own: they are made so that a missing resource
// raises a warning, and the warning fails the test.
class ShippedViews : public ViewRig {
protected:
    static const Tables& Rows() { return DataManager::Instance(); }

    // Gives the view its row's id as its entity id.
    template <class View>
    static View& AddRow(View* (*make)(const AddSceneObjectEvent&), int id) {
        // With the row's id as entity id, the ids that ExpectAllToDie prints on a failure are the
        // rows at fault.
        View& view = Add(make, Record(id, id));
        ExpectDrawn(view.GetNode(), id);
        return view;
    }

    // One visible part is enough: an active particle system, or a sprite renderer that has a
    // sprite to show. The shadow doesn't count, since it would hide the absence of the figure
    // above it.
    static void ExpectDrawn(const Node& root, int row) {
        bool isDrawn = false;
        root.Walk([&](const Node& part) {
            const auto sprite = part.GetComponent<SpriteRenderer>();
            isDrawn |= part.ActiveInScene() && part.Name() != "Shadow" &&
                       (part.GetComponent<ParticleSystem>() || (sprite && sprite->ShownSprite()));
        });
        EXPECT_TRUE(isDrawn) << "row " << row << " shows nothing";
    }

    static void ExpectParameters(const BattleObj& view, Handle<Animator> animator,
                                 std::string_view names) {
        for (const std::string_view name : SplitWords(names)) {
            // A missing animator fails for each name instead of being dereferenced, so the message
            // still tells which row and parameter were asked for.
            EXPECT_TRUE(animator && animator->HasParameter(name))
                << "row " << view.m_iTemplateID << " lacks the parameter " << name;
        }
    }
    static void ExpectParameters(const BattleObj& view, std::string_view names) {
        ExpectParameters(view, view.m_Animator, names);
    }
    static Handle<Animator> AnimatorAt(const BattleObj& view, std::string_view path) {
        return UIHelper::GetChild<Animator>(view.GetNode(), path);
    }

    static void AddEveryBuff(BattleObj& view) {
        // The loop takes the buffers to be numbered without gaps from 1 to AddAttackAndHP. One
        // numbered after that would not be tried until this bound is moved.
        for (int buff = 1; buff <= static_cast<int>(eBufferResID::AddAttackAndHP); ++buff) {
            view.AddOrDeleteBuffer(static_cast<eBufferResID>(buff), true);
        }
        // The effect, the hit and the sorting are run for the warnings they may raise; nothing
        // about their outcome is checked here.
        view.AddEffect(eEffectID::ELECTRIFICEFFECT);
        view.BeHit(eDamageType::Normal, -1);
        view.SortLayer();
    }

    static std::vector<int> Ids() {
        // Returns a copy because showing a state can remove an entity at once, as oil does on
        // DEATH, and that would change the map during a loop over it.
        std::vector<int> ids;
        for (const auto& [id, view] : Data().m_DicBattleObj) {
            ids.push_back(id);
        }
        return ids;
    }
    void ShowOnAll(eStateDefine state) {
        // Without this check an empty table would let the test pass with nothing tried. A failed
        // ASSERT leaves only this method, so the caller goes on.
        ASSERT_THAT(Ids(), testing::Not(testing::IsEmpty()));
        for (const int id : Ids()) {
            Facade().ShowState(id, state);
        }
    }
    void ExpectAllToDie() {
        ShowOnAll(eStateDefine::DEATH);
        // Three seconds is the limit for the slowest death. A row whose death animation never
        // ends, or never starts, is still in the map afterwards.
        WaitCoarsely(3);
        EXPECT_THAT(Ids(), testing::IsEmpty()) << "these rows stay on screen";
    }
    // In tenths of a second.
    void WaitCoarsely(double seconds) {
        // A part of a tenth counts as a whole one: 0.25 seconds make 3 steps. Long waits take far
        // fewer steps this way than frame by frame.
        const int tenths = static_cast<int>(std::ceil(seconds * 10));
        for (int tenth = 0; tenth < tenths; ++tenth) {
            m_app.Step(0.1);
        }
    }
};

TEST_F(ShippedViews, Characters) {
    for (const CharacterDesc& row : Rows().CharacterContainer().Rows()) {
        // Each row becomes the own player, so the view is deleted at the end of the loop to free
        // kSelf for the next.
        Player& player = AddPlayer(kSelf, {}, row.m_id);
        ExpectDrawn(player.GetNode(), row.m_id);
        ExpectParameters(player, "DirectX DirectY PrayDir Idle Move Jump Death Stun Roll");
        ExpectParameters(player, "AttackBullet Pray Relic Drink 1 4 5");
        // The weapon needs just the numbered attacks that it swings in. AttackBullet is asked of
        // the body and its Effect part, since that attack is a throw.
        ExpectParameters(player, player.m_aniWeapon, "DirectX DirectY Idle 1 4 5");
        ExpectParameters(player, AnimatorAt(player, "Body/Body/Effect"),
                         "DirectX DirectY AttackBullet");
        ExpectParameters(player, AnimatorAt(player, "Body/Body/Bind"), "Creat Death");
        EXPECT_TRUE(player.m_objShadow && player.GetNode().Find("Body/Body/Bind")->Active());
        AddEveryBuff(player);
        // Both kinds of attack are started with no frame in between, so the second also has to
        // cope with the first still pending.
        Facade().UpdateState(kSelf, eStateDefine::ATTACK, 1, 0);
        Facade().UpdateState(kSelf, eStateDefine::ATTACK, 2, 0);
        Facade().UpdateObjectHP(kSelf, eDamageType::Normal, -40, 0);
        Facade().ShowState(kSelf, eStateDefine::DEATH);
        // The death gets time to play out before the revival, so that Idle must be reachable from
        // its end and not just from its start.
        WaitCoarsely(2);
        Facade().ShowState(kSelf, eStateDefine::IDLE);
        Step();
        EXPECT_EQ(player.m_Animator->StateName(), "Idle") << "revived " << row.m_id;
        Facade().DeletObject(kSelf);
    }
}

TEST_F(ShippedViews, EveryEmojiPlaysTwiceAndHides) {
    const auto sprite =
        UIHelper::GetChild<SpriteRenderer>(AddPlayer().GetNode(), "Body/Body/Emoji");
    for (const auto& [key, frames] : ChatManage::DicEmoji()) {
        // The emoji is addressed to 100 + kSelf and not to the entity id, so the call also depends
        // on the rig's player carrying that number.
        Facade().NotifyPlayerEmoji(100 + kSelf, key);
        std::vector<std::string> shown;
        // A sprite stays up for several frames, so a name is noted only when it changes. The limit
        // of 100 frames keeps an emoji that never ends from hanging the test.
        for (int frame = 0; frame < 100 && sprite->IsRunning() && sprite->GetSprite(); ++frame) {
            if (shown.empty() || shown.back() != sprite->GetSprite()->Name()) {
                shown.push_back(sprite->GetSprite()->Name());
            }
            Step();
        }
        // The last picture of the second round is never seen, because the sprite hides on reaching
        // it. For pictures a, b, c the list is a, b, c, a, b. The end() - 1 needs at least one
        // picture per emoji.
        std::vector<std::string> expected = frames;
        expected.insert(expected.end(), frames.begin(), frames.end() - 1);
        EXPECT_EQ(shown, expected);
        EXPECT_FALSE(sprite->Enabled());
    }
}

TEST_F(ShippedViews, NpcsAndPets) {
    for (const NpcDesc& row : Rows().NpcContainer().Rows()) {
        const Npc& npc = AddRow(ViewFactory::MakeNpc, row.m_id);
        if (row.m_id == Npc::kCagedId) {
            ExpectParameters(npc, "Trapped");
        }
        // Reads as a rule for mail NPCs alone: any other type passes whether or not it has the
        // part.
        EXPECT_TRUE(npc.m_spHaveMail || npc.Type() != NpcType::Mail) << row.m_id;
        if (npc.Type() == NpcType::TaskBoard) {
            const auto mark = UIHelper::GetChild<SpriteRenderer>(npc.GetNode(), "Sp_Task");
            // One task object is sent twice with its status changed in between, so the board has
            // to look at the status again on each event and not just at whether the task is new.
            const auto task = std::make_shared<TaskData>();
            for (const auto& [status, name] :
                 {std::pair{eTaskStatus::NotAccepted, "Task_NotAccepted"},
                  {eTaskStatus::Completed, "Task_Competed"}}) {
                task->m_eStatus = status;
                SendLogicEvent(LogicEventType::UpdateNPCTask, {task});
                EXPECT_TRUE(mark->IsRunning() && mark->GetSprite() &&
                            mark->GetSprite()->Name() == name)
                    << name;
            }
        }
    }
    for (const PetDesc& row : Rows().PetContainer().Rows()) {
        AddRow(ViewFactory::MakePet, row.m_id);
    }
    // NPCs and pets aren't put to death like the monsters. Going to idle and running one frame is
    // enough to bring up warnings from their animators.
    ShowOnAll(eStateDefine::IDLE);
    Step();
}

TEST_F(ShippedViews, Monsters) {
    // Rows named here need parameters beyond Attack, which is asked of all monsters. A new monster
    // with a state of its own has to be added by hand, or the lack of it goes unnoticed.
    const std::map<int, std::string_view> kExtraParameters = {
        {1007, "AttackOver"}, {1011, "AttackOver"},  {1012, "Run"},         {1008, "Type"},
        {1009, "Type"},       {1010, "Type"},        {1021, "Type"},        {1052, "Type"},
        {1053, "Type"},       {1049, "Sleep Awake"}, {1050, "Sleep Awake"},
    };
    for (const MonsterDesc& row : Rows().MonsterContainer().Rows()) {
        const auto id = static_cast<eMonsterID>(row.m_id);
        Monster& monster = AddRow(ViewFactory::MakeMonster, row.m_id);
        ExpectParameters(monster, "Attack");
        if (const auto extra = kExtraParameters.find(row.m_id); extra != kExtraParameters.end()) {
            ExpectParameters(monster, extra->second);
        }
        for (const int skill : row.m_aiSkillList) {
            // These two have an animation per skill, and its parameter is the skill's id as text:
            // skill 12 would need a parameter called 12.
            if (id == eMonsterID::Pharaoh || id == eMonsterID::Slithice) {
                ExpectParameters(monster, std::to_string(skill));
            }
            Facade().UpdateState(row.m_id, eStateDefine::ATTACK, skill, 0);
        }
        // Only bombs need the LeadWire part; for other types the first half is already true.
        EXPECT_TRUE(monster.m_eType != eBattleObjType::BOMB || monster.m_objBody->Find("LeadWire"));
        AddEveryBuff(monster);
    }
    // Town birds never die.
    Facade().DeletObject(RowID(eMonsterID::LobbyBird));
    Step();
    ExpectAllToDie();
}

// A lurker that comes up elsewhere first heaves the ground there and throws up dust, for a while
// before its spit leaves.
TEST_F(ShippedViews, ABurrowerWarnsWhereItComesUpBeforeItSpits) {
    constexpr float kLeastWarning = 1.0f;  // seconds from the first dust to the spit
    for (const int id : {RowID(eMonsterID::Lurker), RowID(eMonsterID::EliteLurker)}) {
        SCOPED_TRACE(id);
        const MonsterDesc& row = *Rows().MonsterContainer().GetMonsterData(id);
        Monster& lurker = AddRow(ViewFactory::MakeMonster, id);
        const SkillDesc* spit = nullptr;
        for (const int skill : row.m_aiSkillList) {
            const SkillDesc* desc = Rows().SkillContainer().GetSkillDescInfoByID(skill);
            // Skills without a row or without bullets are passed over. There is no break, so if
            // several skills shoot, the last in the list is the one tested.
            if (desc && !desc->m_BulletList.empty()) {
                spit = desc;
            }
        }
        ASSERT_TRUE(spit);
        EXPECT_GE(spit->m_BulletList.front().m_fTriggerTime, kLeastWarning);

        Facade().UpdateState(id, eStateDefine::ATTACK, spit->m_id, 0);
        // 0.2 seconds is early in the warning, which lasts at least 1.0, so the dust must already
        // be flying and the body must show as a mound, with the spit still to come.
        Wait(0.2);
        const auto dust = UIHelper::GetChild<ParticleSystem>(lurker.m_objBody, "Dust");
        ASSERT_TRUE(dust);
        EXPECT_GT(dust->ParticleCount(), 0);
        EXPECT_EQ(lurker.m_spRenderer->ShownSprite()->Name(), "mound");
    }
}

TEST_F(ShippedViews, Bullets) {
    for (const BulletDesc& row : Rows().BulletContainer().Rows()) {
        const bool isBeam =
            row.m_iType == eBulletType::Laser || row.m_iType == eBulletType::WaterWave;
        // Beams are turned by -90, as in the test of their stretching, and other bullets fly at 0.
        Facade().CreatBullet(row.m_id, row.m_id, {}, isBeam ? -90 : 0);
        const Handle<BattleObj> bullet = Data().GetBattleObjByID(row.m_id);
        ExpectDrawn(bullet->GetNode(), row.m_id);
        AddEveryBuff(*bullet);
        if (isBeam) {
            // The beam began at the origin, so its head must now be at (1, 0, 0). Its length is
            // set through the sprite's size, and the draw mode is expected to be one other than
            // Simple.
            bullet->MovePostion({1, 0, 0});
            const Node& head = *UIHelper::GetChild(bullet->GetNode(), "BodyHead");
            EXPECT_TRUE(NearlyEqual(head.Position(), Vector3(1, 0, 0))) << row.m_id;
            EXPECT_NE(bullet->m_spRenderer->GetDrawMode(), DrawMode::Simple) << row.m_id;
        }
    }
    ExpectAllToDie();
}

TEST_F(ShippedViews, Hazards) {
    for (const GeologyDesc& row : Rows().GeologyContianer().Rows()) {
        AddRow(ViewFactory::MakeGeology, row.m_id).SortLayer();
    }
    // Attack comes before death and gets a frame of its own, so its trigger is tried on each
    // hazard and not overwritten by the next state.
    ShowOnAll(eStateDefine::ATTACK);
    Step();
    ExpectAllToDie();
}

TEST_F(ShippedViews, SceneObjects) {
    using enum eSceneObjectType;
    // Only types whose animators need certain parameters are listed. A type that is absent is
    // still checked for being drawn and for dying.
    const std::map<eSceneObjectType, std::string_view> kParameters = {
        {Torch, "Idle Open"},   {FireballPillar, "Attack"}, {LockedIronWall, "Open"},
        {Altar, "Idle Attack"}, {Portal, "Idle Open"},      {Bubble, "Idle Attack"},
    };
    const std::map<eSceneObjectType, std::string_view> kParts = {
        {Portal, "PortalEffect"}, {Bubble, "Weapon"}, {GoldMine, "Gold"}};
    // It only blocks the way, under a figure that its NPC draws.
    constexpr std::string_view kFooting = "Town/Footing";
    for (const SceneObjectDesc& row : Rows().SceneObjectContainer().Rows()) {
        // Rows with the footing template skip ExpectDrawn, which would fail on them because they
        // show nothing by design. They still take part in the checks that follow.
        SceneObj& object = row.m_res == kFooting
                               ? Add(ViewFactory::AddSceneObj, Record(row.m_id, row.m_id))
                               : AddRow(ViewFactory::AddSceneObj, row.m_id);
        AddEveryBuff(object);
        if (const auto needs = kParameters.find(row.m_iType); needs != kParameters.end()) {
            ExpectParameters(object, needs->second);
        }
        if (const auto needs = kParts.find(row.m_iType); needs != kParts.end()) {
            // The result isn't needed: a part that can't be found raises a warning, and that fails
            // the test.
            UIHelper::GetChild(object.GetNode(), needs->second);
        }
        // The pillar's four jets have animators of their own, so each is checked apart from the
        // pillar's.
        if (row.m_iType == FlamePillar) {
            for (const char* jet :
                 {"WeaponFire/Up", "WeaponFire/Down", "WeaponFire/Left", "WeaponFire/Right"}) {
                ExpectParameters(object, AnimatorAt(object, jet), "Idle Attack");
            }
        }
        // The cage would open the dialogue screen, which lies above this layer.
        if (row.m_iType == Cage) {
            // Setting the state and the trigger directly goes past ShowState, so the cage plays
            // its death without starting the rescue. When ExpectAllToDie shows DEATH later, the
            // state is already Death.
            object.m_eCurrentState = ActionState::Death;
            object.m_Animator->SetTrigger("Death");
        }
        // The town's scenery is never broken.
        if (row.m_res.starts_with("Town/")) {
            // Left in place, these rows would be reported by ExpectAllToDie as staying on screen.
            Facade().DeletObject(row.m_id);
        }
    }
    ExpectAllToDie();
}

// The match is exact and needs full opacity. A shade close to ink therefore counts as colour in
// HasKeyhole.
bool IsInk(Color32 pixel) {
    return pixel.a == 255 && pixel.r == 0x23 && pixel.g == 0x1a && pixel.b == 0x2e;
}

// Whether the opaque pixels of the stamp lie somewhere in the picture as they are.
bool Holds(const PixelBlock& picture, const PixelBlock& stamp) {
    // Compares the stamp at one offset and stops at the first mismatch. Transparent stamp pixels
    // match anything, so the padlock may lie on any background. The caller keeps the offset within
    // the picture.
    const auto fits = [&](int left, int top) {
        for (int y = 0; y < stamp.height; ++y) {
            for (int x = 0; x < stamp.width; ++x) {
                const Color32 want = stamp.At(x, y);
                const Color32 have = picture.At(left + x, top + y);
                if (want.a > 0 && (have.r != want.r || have.g != want.g || have.b != want.b ||
                                   have.a != want.a)) {
                    return false;
                }
            }
        }
        return true;
    };
    // The last offset tried is the one where the stamp touches the far edge: a stamp 4 wide in a
    // picture 10 wide goes from 0 to 6. A stamp larger than the picture is never tried, and the
    // answer is false.
    for (int top = 0; top + stamp.height <= picture.height; ++top) {
        for (int left = 0; left + stamp.width <= picture.width; ++left) {
            if (fits(left, top)) {
                return true;
            }
        }
    }
    return false;
}

// A keyhole: a slot of ink one or two pixels wide and two or more high, with colour on both
// sides of it in each row.
bool HasKeyhole(const PixelBlock& picture) {
    const auto isColour = [](Color32 pixel) { return pixel.a == 255 && !IsInk(pixel); };
    for (int width = 1; width <= 2; ++width) {
        // Starting at 1 and stopping before the last column keeps both neighbours inside the
        // picture. With width 2 in a picture 8 wide, x goes from 1 to 5 and the right neighbour
        // reaches column 7.
        for (int x = 1; x + width < picture.width; ++x) {
            int height = 0;
            for (int y = 0; y < picture.height; ++y) {
                // Ink that is wider than the slot has ink for a neighbour and fails here, so
                // outlines and dark areas don't pass for a keyhole.
                bool isSlot = isColour(picture.At(x - 1, y)) && isColour(picture.At(x + width, y));
                for (int i = 0; i < width; ++i) {
                    isSlot = isSlot && IsInk(picture.At(x + i, y));
                }
                // Counts rows in succession: one row that breaks the slot sets the count back to
                // zero, so two separate dots don't add up.
                height = isSlot ? height + 1 : 0;
                if (height >= 2) {
                    return true;
                }
            }
        }
    }
    return false;
}

// A chest that needs a key shows the padlock before it is opened, and one that opens without a
// key shows no lock at all.
TEST_F(ShippedViews, OnlyTheChestsThatNeedAKeyLookLocked) {
    // The padlock is looked for pixel by pixel, so a chest has to carry it unscaled and in the
    // same colours.
    const PixelBlock padlock = Sprites::Load("Sprites/Chests/Padlock")->GetPixels();
    for (const ChestDesc& row : Rows().ChestContainer().Rows()) {
        const Chest& chest = AddRow(ViewFactory::MakeChest, row.m_id);
        const PixelBlock idle = chest.m_spRenderer->ShownSprite()->GetPixels();
        if (row.m_type == Chest::kLockedType) {
            EXPECT_TRUE(Holds(idle, padlock)) << row.m_res << " needs a key";
        } else {
            // The search is for a keyhole and not for the padlock, so a lock drawn in another
            // style is caught as well.
            EXPECT_FALSE(HasKeyhole(idle)) << row.m_res << " opens without a key";
        }
    }
}

// The pixels of the frame that differ between two pictures of it.
std::vector<bool> Differences(const PixelBlock& a, const PixelBlock& b) {
    // Both pictures must have the same size, since the second is read at the indices of the first.
    // A change in alpha alone counts as a difference.
    std::vector<bool> differ(a.pixels.size());
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 p = a.pixels[i];
        const Color32 q = b.pixels[i];
        differ[i] = p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
    }
    return differ;
}

// Nothing of the portal is drawn over a hero who stands in front of it, not even what it shows
// once the hero is in its reach.
TEST_F(ShippedViews, NothingOfThePortalCoversAHeroInFrontOfIt) {
    constexpr int kPortal = 2046;
    constexpr Vector2 kAt = {1, 1};
    m_cameraRig.SetPosition({kAt.x, kAt.y, 0});
    SceneObj& portal = Add(ViewFactory::AddSceneObj, Record(3000, kPortal, kAt));
    const Player& hero = AddPlayer(kSelf, {kAt.x, kAt.y - 0.4f});
    WalkTo({kAt.x, kAt.y - 0.2f});  // in reach, and as close as the portal lets it come
    // The portal lights up only for a hero who stays, and half a second is too short, so the test
    // waits two and then makes sure that the effect is on.
    Wait(2);
    ASSERT_TRUE(portal.GetNode().Find("PortalEffect")->Active());

    // Three pictures are taken without a frame in between, so nothing moves and each differs from
    // the one before by a single thing. Hiding the effect marks the pixels it changes, and hiding
    // the hero then marks the hero's. An effect behind the hero changes none of those.
    const PixelBlock shown = m_app.Capture();
    portal.GetNode().Find("PortalEffect")->SetActive(false);
    const PixelBlock withoutEffect = m_app.Capture();
    hero.m_spRenderer->GetNode().SetActive(false);
    const std::vector<bool> isHero = Differences(withoutEffect, m_app.Capture());
    const std::vector<bool> isEffect = Differences(shown, withoutEffect);
    int heroPixels = 0;
    int covered = 0;
    for (size_t i = 0; i < isHero.size(); ++i) {
        heroPixels += isHero[i] ? 1 : 0;
        covered += isHero[i] && isEffect[i] ? 1 : 0;
    }
    // If the hero were off screen or hidden, no pixel could be covered and the next check would
    // mean nothing.
    EXPECT_GT(heroPixels, 0);
    EXPECT_EQ(covered, 0) << "of the hero's " << heroPixels << " pixels";
}

TEST_F(ShippedViews, ChestsAndDoors) {
    for (const ChestDesc& row : Rows().ChestContainer().Rows()) {
        const Chest& chest = AddRow(ViewFactory::MakeChest, row.m_id);
        ExpectParameters(chest, "Idle Open");
        EXPECT_TRUE(chest.m_rendBlocked) << row.m_id;
    }
    ExpectAllToDie();

    for (const DoorDesc& row : Rows().DoorContainer().Rows()) {
        const Handle<Door> door = ViewFactory::MakeDoor(row, nullptr, {});
        ExpectDrawn(door->GetNode(), row.m_id);
        ExpectParameters(*door, "Open Close");
        // A door that has just been made has no state yet, so the parts for the other states must
        // be hidden by the template itself.
        for (const char* part : {"NeedKey", "Hide", "Alpha", "Flash"}) {
            EXPECT_FALSE(IsPartShown(door->GetNode().Find(part))) << row.m_id << " shows " << part;
        }
        // Adding the mask wall must not leave the door with nothing to draw.
        door->SetMaskWall(2);
        ExpectDrawn(door->GetNode(), row.m_id);
    }
}

TEST_F(ShippedViews, Items) {
    for (const auto& [id, row] : Rows().ItemContainer().ItemDescDic()) {
        if (row->m_type == eItemType::Curse) {
            // A curse has no item to pick up, so its picture is tried on the flying curse instead.
            // The picture is set for the warning that a missing sprite would raise.
            UIHelper::SetSprite(Handle(ViewFactory::MakeFlyingCurse(*row, {}))->m_spRenderer,
                                row->m_res);
        } else {
            AddEveryBuff(AddRow(ViewFactory::MakeItem, id));
        }
    }
    ExpectAllToDie();
}

TEST_F(ShippedViews, Effects) {
    // The two monsters are the ends of the lightning. They are added before the children are
    // counted, so everything from index first onwards is an effect.
    Monster& source = AddRow(ViewFactory::MakeMonster, 1001);
    Monster& target = AddRow(ViewFactory::MakeMonster, 1002);
    const Node& scene = World::Current().Root();
    const int first = scene.ChildCount();
    // Runs through the effect ids as a range, so the total of 12 below has to be changed along
    // with the ids. That total also includes the lightning and the pickup effect, which are shown
    // by calls of their own.
    for (int id = eEffectID::POISONOUSFOG; id <= eEffectID::NEARHITEFFECTID; ++id) {
        Facade().CreateEffect(id, {}, 1);
    }
    CommonHelper::ShowLightningEffect(source, target);
    UIHelper::GetChild<SpriteRenderer>(
        CommonHelper::ShowEffect(eEffectID::PICKUPEFFECT, {}, "PickupEffect", 1), "Body");

    EXPECT_EQ(scene.ChildCount() - first, 12);
    for (int i = first; i < scene.ChildCount(); ++i) {
        SCOPED_TRACE(scene.Child(i).Name());
        // Effects have no row, so the 0 is just a filler; the trace above gives the name.
        ExpectDrawn(scene.Child(i), 0);
    }
    WaitCoarsely(5.2);
    // Finished effects are switched off but remain children of the scene, so the indices from the
    // first loop still point to them.
    for (int i = first; i < scene.ChildCount(); ++i) {
        EXPECT_FALSE(scene.Child(i).Active()) << scene.Child(i).Name();
    }
}

}  // namespace

}  // namespace lodestep
