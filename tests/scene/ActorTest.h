// A scene rig with a small cast of table rows, for tests of roles, monsters, pets and skills.
#pragma once

#include "scene/SceneRig.h"
#include "scene/UserActions.h"
#include "scene/entities/monsters/GameXMonster.h"

namespace lodestep {

struct RunOptions {
    bool team = false;  // with one team-mate
    ePetID pet{};       // of each player
    bool pit = false;
    bool nextRoom = false;  // to the right
};

// The blows last half a second and strike at 0.1 s, 0.4 far. A bullet's id is its type.
class ActorTest : public testing::Test {
protected:
    static constexpr float kFrame = SceneRig::kFrame;
    static constexpr int kSelf = SceneRig::kSelf;
    static constexpr int kMate = 2;
    static inline const Vector3 kHome{2, 0, 1};
    static inline const Vector3 kPit{1, 0, 0.4f};
    static inline const Vector3 kRight{1, 0, 0};

    // How far the reactions of level 1 carry.
    static constexpr float kKnockBack = 0.15f;
    static constexpr float kKnockUp = 0.5f;

    // Scene objects by rising hardness, sea weed, and items.
    static constexpr int kPot = 1, kRock = 2, kPillar = 3, kWeed = 4;
    static constexpr int kGold = 1, kFood = 2;

    ActorTest();

    // Rows are added before Start. The attributes given override those of a plain monster.
    void MonsterRow(eMonsterID species, const std::string& attributes = "");
    void SkillRow(int id, const std::string& attributes, const std::string& phases = "");
    void HazardRow(int id, int type);
    TableFixture& Tables() { return m_rig.m_tables; }

    // May be called again for the next case.
    void Start(const RunOptions& options = {});
    void Step(int frames = 1) { m_rig.Step(frames); }
    // Both return the frames that it took. Running out of frames fails the test, unless a limit
    // is given.
    int StepUntil(const std::function<bool()>& done, int limit = 0);
    int StepUntilIdle(const CGameXEntity& entity);

    CSceneLogic& Scene() { return m_rig.Scene(); }
    CSceneCollide& Grid() { return Scene().GetSceneCollide(); }
    CGameXRole& Role() { return m_rig.Role(); }
    // A zero direction releases the stick.
    void Steer(const Vector3& direction);
    void Press(eCharacterSkill skill, const Vector3& direction = kRight);
    void GiveBonus(eSpecialAttrID attribute, int percent);

    // Each takes the next free id.
    GameEntity Record(int templateID, const Vector3& position);
    CGameXMonster& AddMonster(eMonsterID species, const Vector3& position);
    int AddItem(int templateID, const Vector3& position);
    int AddObject(int templateID, const Vector3& position);
    static GameEntity PlayerRecord(int id, ePetID pet = {});

    // What has been sent and shown since Start.
    template <class Action>
    std::vector<Action> Reported() const {
        return m_rig.m_host.Actions<Action>();
    }
    template <class Request>
    std::vector<Request> Sent() const {
        return m_rig.m_host.Requests<Request>();
    }
    std::vector<int> Hurt() const { return m_rig.m_host.Hurt(); }
    int Shown(std::string_view call) const { return std::ssize(m_rig.m_view.Calls(call)); }
    std::vector<eStateDefine> ShownStates(int id) const;

    // Of the skill that is being cast.
    static Vector3 AimOf(const CGameXEntity& caster);

private:
    SceneRig m_rig;
    int m_lastID = 100;
};

}  // namespace lodestep
