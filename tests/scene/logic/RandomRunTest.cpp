// Long runs of random commands and random well-formed events. Their worth is under the sanitizers.
#include "core/Debuger.h"
#include "core/math/CGameRandom.h"
#include "scene/SampleRows.h"
#include "scene/UserActions.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/hazards/GameXGeology.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"

namespace lodestep {
namespace {

constexpr int kFrames = 100'000;
// The scene is loaded anew after this many frames, which makes 25 reloads in a test.
constexpr int kFramesARun = 4000;
// Ids are drawn from a small range so that random events often hit entities that exist. The same
// number caps the monsters alive.
constexpr int kHighestID = 40;

// Fills a record through its own field list, with values that are likely to mean something.
class Scrambler {
public:
    static constexpr bool kReading = true;

    explicit Scrambler(uint64_t seed) : m_random(seed) {}

    int Below(int bound) { return m_random.RandInt(bound); }
    // Reaches a little beyond two rooms side by side, so that some places lie outside the grid.
    // Three in four are on the ground.
    Vector3 Position() {
        return {m_random.RandFloat(-0.5f, 9), Below(4) == 0 ? m_random.RandFloat() : 0,
                m_random.RandFloat(-0.5f, 2.8f)};
    }

    // Turns an index known at run time into a type: the call compares it with Index and passes it
    // on to the next alternative until they match. The last alternative is taken without a
    // comparison, which ends the recursion.
    template <size_t Index = 0>
    CSceneEvent Event(size_t index) {
        if constexpr (Index + 1 < std::variant_size_v<CSceneEvent>) {
            if (index != Index) {
                return Event<Index + 1>(index);
            }
        }
        std::variant_alternative_t<Index, CSceneEvent> event;
        Fill(event);
        // Must follow Fill, which would overwrite the template ids chosen here with arbitrary
        // numbers.
        Refine(event);
        return event;
    }

    void operator()(auto&&... fields) { (Fill(fields), ...); }

    template <class Count, class Entry>
    void Counted(std::vector<Entry>& list, auto each) {
        list.resize(Below(4));
        std::ranges::for_each(list, each);
    }

private:
    template <class T>
    void Fill(T& field) {
        // The order of the branches matters. Records go first and are filled through their own
        // Fields, which calls back into operator(). bool has to come before the integral branch,
        // since it is an integral type too. Strings match no branch and stay empty.
        if constexpr (requires { field.Fields(*this); }) {
            field.Fields(*this);
        } else if constexpr (std::is_same_v<T, Vector3>) {
            field = Position();
        } else if constexpr (std::is_same_v<T, float>) {
            field = Below(8) == 0 ? 0 : m_random.RandFloat(0, 3);
        } else if constexpr (std::is_same_v<T, bool>) {
            field = Below(2) == 0;
        } else if constexpr (std::is_integral_v<T>) {
            // Codes are bytes; wider numbers are ids, and often a player's.
            field = sizeof(T) == 1 ? Below(15) : Below(3) == 0 ? 1 + Below(4) : Below(kHighestID);
        } else if constexpr (!std::is_same_v<T, std::string>) {
            // What is left are containers: they get up to three entries, each filled by the same
            // rules.
            field.resize(Below(4));
            for (auto& entry : field) {
                Fill(entry);
            }
        }
    }

    // Templates from the rows that exist, and the gaps between them.
    void Refine(auto&) {}
    // Draws 1001 to 1057, while the table below ends at 1056, so an unknown template turns up now
    // and then.
    void Refine(CSceneEventAddMonster& event) {
        event.m_stMonster.m_iTemplateID = 1001 + Below(57);
    }
    void Refine(CSceneEventUpdateTemplateID& event) { event.m_iTemplateID = 1001 + Below(57); }
    void Refine(CSceneEventAddGameItem& event) {
        event.m_stItem.m_iTemplateID = 4000 + Below(7);
        event.m_stItem.m_shOwnerID = kNoEntity;
    }
    void Refine(CSceneEventAddSceneObject& event) {
        event.m_stSceneObject.m_iTemplateID = 2008 + Below(14);
    }
    void Refine(CSceneEventAddGameGeology& event) {
        event.m_stGameGeology.m_iTemplateID = 7001 + Below(30);
    }
    void Refine(CSceneEventAddBullet& event) { event.m_iTemplateID = 3001 + Below(16); }
    // Role ids stay within 1 to 4, the range that LostEntity looks through.
    void Refine(CSceneEventAddRole& event) {
        event.m_stRole.m_iEntityID = 1 + Below(4);
        event.m_stRole.m_shPetTemplateID = 2000 + Below(3);
    }
    void Refine(CSceneEventRevive& event) { event.m_stRole.m_shPetTemplateID = 2000 + Below(3); }
    void Refine(CSceneEventAddRelic& event) {
        event.m_iRelicID = Below(2) == 0 ? 1056 : 1014 + Below(40);
    }
    void Refine(CSceneEventPetAttack& event) { event.m_shSkillID = 100 + Below(12); }

    CGameRandom m_random;
};

class RandomRun : public SampleScene, public testing::WithParamInterface<eSceneLogicMode> {
protected:
    RandomRun() {
        AddFightingMonsters();
        Paint({"######....########", "#", "#...oo.....#", "#...oo.....#", "", "",
               "#.............ooo"});
        AddRoom(1, 0).m_ListGameDoors = {{30, 3, {4.4f, 0, 1.1f}, eDoorState::Closed}};
        m_load.m_iBomb = 1000;
        m_enter.m_astPlayer.push_back(Player(2, {1, 0, 1}));
        // Pet ids follow from the player's: player 2 gets pet 4 with template 2002, for which
        // PetConfig has a row.
        for (GameEntity& player : m_enter.m_astPlayer) {
            player.m_shPetObjectID = player.m_iEntityID + 2;
            player.m_shPetTemplateID = 2000 + player.m_iEntityID;
        }
        m_view.m_isRecording = m_host.m_isRecording = false;
    }
    ~RandomRun() override { Debuger::EnableLog = m_wasLogging; }

    // Every monster that has an AI, each with three of the skills, which cover every phase.
    void AddFightingMonsters() {
        // The position in this list gives the skill id, 100 + i. Monsters draw on the first ten;
        // the eleventh, PickUp, is skill 110 and goes to pet 2001.
        const char* phases[] = {
            R"(<Hit triggerTime="0.1" effect="0" hitShape="0" hitPointSize="0.4,60" beHitType="1" beHitLevel="1"/>)",
            R"(<Bullet triggerTime="0.1" bulletId="3016" degree="-20,20"/><Bullet triggerTime="0.2" bulletId="3004"/>)",
            R"(<Bullet triggerTime="0.1" bulletId="3012"/><Bullet triggerTime="0.2" bulletId="3013" posRef="2"/>)",
            R"(<Bullet triggerTime="0.1" bulletId="3014" height="1" posRef="1"/><Bullet triggerTime="0.2" bulletId="3005"/>)",
            R"(<Summon triggerTime="0.1" monsterId="9001" displacement="0.2,0"/>)",
            R"(<JumpHit triggerTime="0.1" effect="0" jumpSpeed="1.5" gravityRate="4" hitShape="1" hitPointSize="0.3"/>)",
            R"(<DashHit triggerTime="0.1" dashSpeed="2" hitRadius="0.2" beHitType="2" beHitLevel="2"/>)",
            R"(<BombHit triggerTime="0.1" effect="0" hitShape="1" hitPointSize="0.5"/>)",
            R"(<StabHit triggerTime="0.1" endTime="0.3" moveSpeed="1" hitShape="2" hitPointSize="0.4,0.2"/>)",
            R"(<Invisible triggerTime="0.1"/><Treat triggerTime="0.2"/>)",
            R"(<PickUp triggerTime="0.1" moveSpeed="1" restTime="0.2"/>)",
        };
        std::string skills;
        for (size_t i = 0; i < std::size(phases); ++i) {
            skills += fmt::format(
                R"(<SkillDesc id="{}" timeDuration="0.5" attackedR="1" cdTime="3" percentAttack="1">{}</SkillDesc>)",
                100 + i, phases[i]);
        }
        m_tables.Add("SkillConfig", skills);
        std::string monsters;
        // Spreads the skills so that each of 100 to 109 has several users. Monster 1001 gets 101,
        // 104 and 106, and flies at 0.2 because 1001 is a multiple of 7.
        for (int id = 1001; id <= 1056; ++id) {
            monsters += fmt::format(
                R"(<MonsterDesc id="{}" hp="9" radius="0.08" speed="0.4" traceSpeed="0.6" thinkTime="0.4" getTarget="2" lostTarget="3" beHitType="3" beHitLevel="3" flyHeight="{}" skills="{}|{}|{}"/>)",
                id, id % 7 == 0 ? 0.2 : 0, 100 + id % 10, 100 + (id + 3) % 10, 100 + (id + 5) % 10);
        }
        // 9001 is the monster that the Summon phase calls. It is given none of the skills above,
        // so a summoned monster cannot summon others.
        m_tables.Set("MonsterConfig",
                     monsters + R"(<MonsterDesc id="9001" radius="0.05" skills="0"/>)");
        m_tables.Set(
            "PetConfig",
            R"(<PetDesc id="2001" speed="1" skills="110" getTarget="2"/><PetDesc id="2002" speed="1" skills="101"/>)");
    }

    void PlayAtRandom() {
        // Steering changes in about one frame in 20 and is held in between, so the role covers
        // some ground. One change in four lets go of it.
        if (m_dice.Below(20) == 0) {
            const Vector3 toward = m_dice.Position() - Role().GetPosition();
            m_view.m_steering = m_dice.Below(4) == 0
                                    ? std::nullopt
                                    : std::optional(Normalized(Vector2(toward.x, toward.z)));
        }
        // Values from 5 up press nothing, so about 95 frames in 100 pass without a command.
        switch (const int press = m_dice.Below(100)) {
            case 0:
                return m_manager.OnUserAction(CUserAction::Shared<CUserJumpAction>());
            case 1:
            case 2:
            case 3:
                return Cast(press);
            case 4:
                return m_manager.OnUserAction(CUserAction::Shared<CUserCancelStunAction>());
        }
    }

    void HearAtRandom() {
        CNotifySceneEvent batch;
        // Each further event has a chance of one in four, so most batches are empty and a few hold
        // several events.
        while (m_dice.Below(4) == 0) {
            batch.m_SceneEvent.push_back(
                m_dice.Event(m_dice.Below(std::variant_size_v<CSceneEvent>)));
        }
        // Nothing else would ever kill what the client has summoned.
        if (Scene().GetMonsterDict().size() > kHighestID) {
            batch.m_SceneEvent.push_back(
                CSceneEventDeleteEntity{Scene().GetMonsterDict().begin()->first});
        }
        Receive(batch);
        if (m_dice.Below(3000) == 0) {
            Receive(NotifyGameReplay{.m_astPlayer = m_enter.m_astPlayer});
        }
    }

    // The id of an entity that has no finite position, or kNoEntity.
    int LostEntity() {
        // Keeps the last offender found, which is enough, as any id other than kNoEntity fails the
        // test.
        int lost = kNoEntity;
        const auto check = [&lost](const CGameXEntity& entity) {
            if (!IsFinite(entity.GetPosition())) {
                lost = entity.GetObjectID();
            }
        };
        for (int id = 1; id <= 4; ++id) {
            if (const CGameXPlayer* player = Scene().GetPlayer(id)) {
                check(*player);
            }
        }
        if (const CGameXPet* pet = Scene().GetSelfPet()) {
            check(*pet);
        }
        Scene().GetMonsterDict().ForEach(check);
        Scene().GetBulletDict().ForEach(check);
        Scene().GetItemDict().ForEach(check);
        Scene().GetGeologyDict().ForEach(check);
        Scene().GetSceneObjectDict().ForEach(check);
        return lost;
    }

    // The fixed seed makes a run repeatable, so the frame number in a failure can be reached
    // again.
    Scrambler m_dice{2026};
    // Switches logging off and remembers the old value in one step. Member initializers run before
    // the constructor's body, so the setup is silent too; the destructor puts the global flag
    // back.
    bool m_wasLogging = std::exchange(Debuger::EnableLog, false);
};

TEST_P(RandomRun, KeepsEveryPositionFinite) {
    Start(GetParam());
    for (int frame = 1; frame <= kFrames; ++frame) {
        if (frame % kFramesARun == 0) {
            // Events may also come while the scene loads.
            m_load.m_iChapterID = m_dice.Below(2);
            // Half of the reloads cancel the run first; the others load on top of a run still
            // going.
            if (m_dice.Below(2) == 0) {
                Receive(NotifyGameCancel{});
            }
            Receive(m_load);
            // No Update comes between the load and the enter message, so these events and commands
            // meet a scene that is not yet entered.
            for (int i = 0; i < 200; ++i) {
                HearAtRandom();
                PlayAtRandom();
            }
            Receive(m_enter);
        }
        HearAtRandom();
        PlayAtRandom();
        // About one frame in 50 has an odd length, from 0 to 0.09 seconds, to cover both a
        // standing clock and a long hitch.
        m_manager.Update(m_dice.Below(50) == 0 ? 0.01f * m_dice.Below(10) : kFrame);
        ASSERT_EQ(LostEntity(), kNoEntity) << "in frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomRun,
                         testing::Values(eSceneLogicMode::Solo, eSceneLogicMode::Server),
                         [](const auto& info) {
                             return info.param == eSceneLogicMode::Solo ? "Solo" : "Server";
                         });

}  // namespace
}  // namespace lodestep
