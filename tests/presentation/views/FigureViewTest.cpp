/*
 * Checks how monsters, NPCs and effects look and behave as the facade's calls reach them. The
 * fixture registers small templates and table rows, the tests create views from them, drive these
 * through Facade() by id and read back materials, animator states, nodes and sent events. Views
 * and effects are pooled, so several tests ask whether a reused object comes back clean and
 * whether something still running touches what is gone. Flashes, outlines and effects run on time,
 * so a check depends on the waits before it.
 */
#include "content/tables/progress/TaskDesc.h"
#include "engine/assets/Assets.h"
#include "engine/objects/World.h"
#include "presentation/effects/Effects.h"
#include "presentation/objects/BattleObjPool.h"
#include "presentation/objects/figures/Monster.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/views/ViewRig.h"
#include "services/ServicePresenter.h"
#include "services/stores/TaskManager.h"

namespace lodestep {

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Adds to the bare rig one monster template, one NPC template and short ways to create and inspect
// views.
class FigureView : public BareViewRig {
protected:
    // The body has a state named 1002 but none named 1003, though each monster row lists both
    // skills. That gives the tests one skill with its own animation and one that has to make do
    // with another. The rows differ in nothing but their id, so any difference between monsters
    // comes from rules tied to the template id.
    FigureView() {
        AddTemplate("BreakItemTop/Monster/Blob",
                    R"(<Node name="Shadow"/>)" + Animated("Weapon", "Attack") +
                        Animated("Body", "Idle 1002 Attack AttackOver Run"));
        for (const int id : {1002, 1009, 1011, 1012, 1014, 1016, 1054}) {
            m_tables.Add(
                "MonsterConfig",
                fmt::format(R"(<MonsterDesc id="{}" res="Monster/Blob" skills="1002|1003"/>)", id));
        }
        AddTemplate("Npc/Clerk", R"(<Node name="Body"/>)");
    }

    static Monster& AddMonster(int id, int templateID = 1002, Vector2 at = {1, 1}) {
        return Add(ViewFactory::MakeMonster, Record(id, templateID, at));
    }
    // Writes a new table row under the same id as the view, so a test that creates several NPCs
    // has to give each its own id.
    Npc& AddNpc(int id, NpcType type, std::string_view size = "") {
        m_tables.Add("NpcConfig",
                     fmt::format(R"(<NpcDesc id="{}" name="Ann" res="Clerk" type="{}" size="{}"/>)",
                                 id, static_cast<int>(type), size));
        return Add(ViewFactory::MakeNpc, Record(id, id));
    }
    // Looks the material up on each call. Effects may swap the renderer's material, so ask again
    // after a change instead of keeping the reference.
    static const Look& LookOf(const BattleObj& view) {
        return view.m_spRenderer->GetMaterial().GetLook();
    }
    // Null for a node that is missing and also for one that exists but is inactive, so a pooled,
    // hidden effect counts as not shown.
    static Handle<Node> Shown(std::string_view name) {
        const Handle<Node> node = World::Current().Find(name);
        return node && node->ActiveInScene() ? node : nullptr;
    }
};

TEST_F(FigureView, AMonsterShowsAnAttackByTheRuleOfItsTemplate) {
    const struct {
        int monster;
        int skill;
        const char* state;
        bool warns;
    } cases[] = {
        {1011, 1015, "AttackOver", true}, {1011, 1012, "Attack", true},
        {1012, 1012, "Run", true},        {1002, 1002, "1002", true},
        {1002, 1003, "Attack", true},     {1016, 1002, "1002", false},
        {1016, 1003, "Rest", false},      {1054, 1003, "Attack", false},
        {1014, 1003, "Attack", false},
    };
    int id = 20;
    // The id is raised before use, so the first case gets 21 and the fourth 24; the checks after
    // the loop rely on these two. Skill 1002 plays the state of its own name, while 1003 on the
    // same monster falls back to Attack.
    for (const auto& c : cases) {
        const Monster& monster = AddMonster(++id, c.monster);
        Facade().UpdateState(id, eStateDefine::ATTACK, c.skill, 0);
        EXPECT_EQ(StateOf(monster), c.state) << c.monster;
        EXPECT_EQ(LookOf(monster).outlineColor == colors::kRed, c.warns) << c.monster;
    }
    EXPECT_TRUE(Shown("Mark")) << "the bomb's";
    Wait(0.3);
    // The red outline was only a warning; after 0.3 seconds it is fully transparent again.
    EXPECT_EQ(LookOf(*Data().GetBattleObjByID(21)).outlineColor.a, 0);

    // An angle of 0 points up, and the expected value has the sign of its cosine: 45 still gives
    // 1, 90 gives 0 and -135 gives -1.
    for (const auto& [angle, directY] :
         {std::pair{10.f, 1}, {90, 0}, {180, -1}, {-135, -1}, {45, 1}}) {
        Facade().UpdateState(24, eStateDefine::ATTACK, 1003, angle);
        EXPECT_EQ(Data().GetBattleObjByID(24)->m_aniWeapon->GetFloat("DirectY"), directY) << angle;
    }
}

TEST_F(FigureView, ADeadMonsterDeletesItselfAndComesBackFromThePoolAsNew) {
    Monster& first = AddMonster(20);
    // Each call up to the death leaves a different trace on the view: a buff node, a lifted body,
    // a flash and a doubled animator speed. The second monster below must show none of them.
    Facade().AddBuffer(20, eBufferResID::AddHP);
    Facade().UpdatePosition(20, {1, 0.5, 1});
    Facade().UpdateObjectHP(20, eDamageType::Normal, -40, 0);
    Facade().ShowState(20, eStateDefine::DEATH);
    Facade().UpdateAnimatorScale(20, 2);
    Wait(0.25);
    EXPECT_FALSE(Data().GetBattleObjByID(20));
    EXPECT_THAT(Data().m_ListBattleObjs, IsEmpty());

    Monster& second = AddMonster(21);
    // Ends the test if the pool gave out another object, because the checks that follow would then
    // prove nothing about reuse.
    ASSERT_EQ(&second, &first);
    EXPECT_EQ(second.BodyLift(), 0);
    EXPECT_EQ(second.m_Animator->Speed(), 1);
    EXPECT_EQ(LookOf(second).flash, 0);
    EXPECT_TRUE(Shown("21/Shadow"));
    EXPECT_FALSE(Shown("21/Body/AddHP"));
}

TEST_F(FigureView, AViewMadeUnderATakenIdDoesNotDeleteTheHolder) {
    const Monster& holder = AddMonster(20);
    // The id is taken, so the lookup keeps the first monster.
    Monster& stray = AddMonster(20);
    // Called on the view itself, since the facade finds views by id and would reach the holder
    // instead.
    stray.ShowState(ActionState::Death);
    Wait(0.4);
    EXPECT_EQ(Data().GetBattleObjByID(20), &holder);
    EXPECT_FALSE(stray.GetNode().Active());
}

TEST_F(FigureView, AHitFlashesAndReportsHealthEvenWithoutAMaximum) {
    Monster& monster = AddMonster(20);
    Facade().UpdateObjectHP(20, eDamageType::HPRecover, 5, 10);
    EXPECT_EQ(LookOf(monster).tint, colors::kGreen);
    const Args report = Take(LogicEventType::UpdateMonsterHP).at(0);
    // 10 of 40 is 0.25; the same two numbers stand in the text of the report.
    EXPECT_EQ(report[0].Float(), 0.25f);
    EXPECT_EQ(report[1].Text() + " " + report[3].Text(), "10/40 Blob");

    // With a maximum of zero, 5 of 0 has no meaningful share; the report must carry 0 and not the
    // result of a division by zero.
    monster.m_fHP = 0;
    Facade().UpdateObjectHP(20, eDamageType::Normal, -5, 5);
    EXPECT_EQ(Take(LogicEventType::UpdateMonsterHP).at(0)[0].Float(), 0);
    Wait(0.1);
    EXPECT_EQ(LookOf(monster).tint, colors::kWhite);
    // The flash is about half spent after 0.1 seconds and has to be over by 0.25.
    EXPECT_NEAR(LookOf(monster).flash, 0.5, 0.15);
    Wait(0.15);
    EXPECT_EQ(LookOf(monster).flash, 0);
}

TEST_F(FigureView, ASlimeTakesTheLookOfItsTemplate) {
    const Animator& animator = *AddMonster(20, 1009).m_Animator;
    EXPECT_EQ(animator.GetInteger("Type"), 2);
    // The constructor adds no row for 1010; the next change must still bring the look for 1011.
    Facade().UpdateTemplateId(20, 1010);
    Facade().UpdateTemplateId(20, 1011);
    EXPECT_EQ(animator.GetInteger("Type"), 3);
}

TEST_F(FigureView, LightningLinksTwoViewsWhileBothLastAndItsShocksAddUp) {
    Monster& source = AddMonster(20);
    // The two stand at (1, 1) and (1, 3), so the bolt points straight up, hence 90 degrees, and is
    // 2 long.
    CommonHelper::ShowLightningEffect(source, AddMonster(21, 1002, {1, 3}));
    const Node& bolt = *Shown("LightningEffect/Body");
    EXPECT_FLOAT_EQ(bolt.LocalRotation(), 90);
    EXPECT_FLOAT_EQ(bolt.GetComponent<SpriteRenderer>()->Size().x, 2);
    // Only one end goes, and that is enough to hide the bolt. Its node is still read afterwards,
    // so it is switched off and not destroyed.
    Facade().DeletObject(21);
    Step();
    EXPECT_FALSE(bolt.ActiveInScene());

    Wait(0.5);
    // The second shock comes half a second after the lightning. The effect still shows at 1.8
    // seconds from the start and is gone by 2.1, so the new shock lengthens the old one.
    source.AddEffect(eEffectID::ELECTRIFICEFFECT);
    Wait(1.3);
    EXPECT_TRUE(Shown("20/ElectrificEffect"));
    Wait(0.3);
    EXPECT_FALSE(Shown("20/ElectrificEffect"));
    // The pool can hand out a lightning effect, which means the used one has gone back to it.
    EXPECT_TRUE(
        BattleObjPool::GetBattleObjById(eBattleObjType::EFFECT, eEffectID::LIGHTNINGEFFECTID));
}

// A warning that cannot load its outline changes nothing on the sprite: the hit flash running on
// it runs its course, and no fresh flash material follows.
TEST_F(FigureView, AWarningWithoutItsOutlineLeavesTheSpriteAlone) {
    // Removed before the warning asks for it, so that loading the outline fails.
    std::filesystem::remove(Assets::ResourceFolder() / "Material" / "SpriteOutLine.xml");
    Monster& monster = AddMonster(20);
    Facade().UpdateObjectHP(20, eDamageType::Normal, -5, 35);
    // Only the hit flash's own copy of its material has this.
    monster.m_spRenderer->GetMaterial().SetFloat("_Marked", 1);
    // Comes while the hit flash is still running, the moment at which a swapped material would cut
    // the flash short.
    CommonHelper::WarningAttack(monster);
    EXPECT_THAT(TakeProblems(), HasSubstr("SpriteOutLine"));
    Wait(0.1);
    EXPECT_NEAR(LookOf(monster).flash, 0.5, 0.15) << "the hit flash goes on";
    Wait(0.3);
    EXPECT_EQ(LookOf(monster).flash, 0);
    // The mark was set on the material in use during the flash; finding it again shows that this
    // material was never replaced.
    EXPECT_EQ(monster.m_spRenderer->GetMaterial().GetFloat("_Marked"), 1);
    EXPECT_EQ(LookOf(monster).outlineColor.a, 0);
}

TEST_F(FigureView, EffectsAreReusedAndNoneOutlivesItsScene) {
    Facade().CreateEffect(eEffectID::JUMPDOWNEFFECTID, {1, 2, 3}, 2);
    const Handle<Node> dust = Shown("JumpDownEffect");
    // The third coordinate is height and is added to the second: 2 + 3 gives 5, and depth becomes
    // 0.
    EXPECT_EQ(dust->Position(), Vector3(1, 5, 0));
    EXPECT_EQ(dust->LocalScale().x, 2);
    // The handle from the first use turns active again each time, so the same node is reused and
    // no new one is made.
    for (int use = 0; use < 2; ++use) {
        Wait(0.6);
        EXPECT_FALSE(dust->Active());
        Facade().CreateEffect(eEffectID::JUMPDOWNEFFECTID, {}, 1);
        EXPECT_TRUE(dust->Active());
    }

    // Before the scene changes, the dust has finished and lies idle in the pool, while the hit
    // effect and the warning are still running. Both situations have to survive the change.
    Wait(0.6);
    Facade().CreateEffect(eEffectID::NEARHITEFFECTID, {}, 1);
    CommonHelper::WarningAttack(AddMonster(20));
    World::Current().BeginScene("Next");
    // Gives anything left over from the old scene time to run, which must not reach for nodes that
    // are gone.
    Wait(0.5);
    Facade().CreateEffect(eEffectID::JUMPDOWNEFFECTID, {}, 1);
    Facade().CreateEffect(eEffectID::NEARHITEFFECTID, {}, 1);
    EXPECT_TRUE(Shown("JumpDownEffect") && Shown("NearHitEffect"));
}

TEST_F(FigureView, WhatHasNoRowTemplateOrBuilderIsNotMade) {
    Facade().AddMonster(20, 10, {}, 1002);
    // At this point there is no row for pet 9, so the call reports it by number. The rows set
    // below then lead to a template that does not exist and to one that is empty.
    Facade().AddPet(21, {}, 9, 1);
    EXPECT_THAT(TakeProblems(), HasSubstr("------添加的宠物不存在！-----9"));
    AddTemplate("Pet/Hollow", "");
    m_tables.Set("PetConfig", R"(<PetDesc id="1" res="Nowhere"/><PetDesc id="2" res="Hollow"/>)");
    Facade().AddPet(21, {}, 1, 1);
    Facade().AddPet(22, {}, 2, 1);
    EXPECT_THAT(TakeProblems(), testing::AllOf(HasSubstr("Nowhere"), HasSubstr("Hollow")));
    // A failed creation must not leave an entry under its id either.
    EXPECT_TRUE(Data().m_DicBattleObj.empty());
}

TEST_F(FigureView, AnNpcIsInReachByItsSizeAndKind) {
    AddPlayer();
    // Two numbers describe a box and one a circle, each with 0.2 added: half of 1.2 plus 0.2
    // reaches 0.8, so 0.79 is inside. For "0.3" the radius is 0.5, and (0.4, 0.4) lies about 0.57
    // away. An empty or unreadable size leaves just the 0.2. Two of the kinds are out of reach
    // even at distance zero.
    const struct {
        const char* size;
        Vector2 offset;
        NpcType type;
        bool inReach;
    } cases[] = {
        {"1.2,0.6", {0.79, -0.49}, NpcType::Mail, true},
        {"1.2,0.6", {0, 0.51}, NpcType::Mail, false},
        {"0.3", {0.49, 0}, NpcType::Mail, true},
        {"0.3", {0.4, 0.4}, NpcType::Mail, false},
        {"", {0, 0.19}, NpcType::Mail, true},
        {"wide", {0, 0.21}, NpcType::Mail, false},
        {"", {0, 0}, NpcType::Terminal, false},
        {"", {0, 0}, NpcType::Relicer, false},
    };
    int id = 20;
    for (const auto& c : cases) {
        AddNpc(++id, c.type, c.size);
        WalkTo(Vector2(1, 1) + c.offset);
        EXPECT_EQ(TakePrompt(), c.inReach ? "Ann" : "") << id;
        // The next NPC is created at the same spot, so this one has to go or its prompt could be
        // mistaken for the other's.
        Facade().DeletObject(id);
    }
}

TEST_F(FigureView, AnNpcOffersItsTasksUntilTheyAreAccepted) {
    Data().m_CurrentSelectObj = AddNpc(20, NpcType::Boss);
    // Sets the status before the event goes out, since the event carries only the task, and
    // returns what the selected NPC offers afterwards.
    const auto announce = [](const TaskPtr& task, eTaskStatus status) {
        task->m_eStatus = status;
        SendLogicEvent(LogicEventType::UpdateNPCTask, {task});
        return ServicePresenter::Instance().FirstTaskOfSelectedNpc();
    };
    TaskDesc row;
    // Ties the task to the NPC with id 20, the one selected above.
    row.m_task_npc = 20;
    const auto own = std::make_shared<TaskData>(
        TaskData{.m_iTaskType = eTaskType::Main, .m_id = 1, .m_taskDesc = &row});

    // This task has no description row and so names no NPC; it must not be offered.
    EXPECT_FALSE(announce(std::make_shared<TaskData>(), eTaskStatus::NotAccepted));
    EXPECT_EQ(announce(own, eTaskStatus::NotAccepted), own);
    EXPECT_FALSE(announce(own, eTaskStatus::Accepted));
    // A completed task comes back to the NPC, so the same task can be offered twice in its life.
    EXPECT_EQ(announce(own, eTaskStatus::Completed), own);

    Data().Init();
    EXPECT_FALSE(Data().m_CurrentSelectObj);
}

}  // namespace

}  // namespace lodestep
