// The town without a screen or a server: its fixed walls, a few table rows and a recording view.
#pragma once

#include <gmock/gmock.h>

#include "core/GamePlayer.h"
#include "core/math/CGameRandom.h"
#include "protocol/CodeEngine.h"
#include "protocol/lobby/TownMessages.h"
#include "scene/SceneHost.h"
#include "scene/UserActions.h"
#include "support/IsAt.h"
#include "support/RecordingView.h"
#include "support/TableFixture.h"
#include "town/LobbyLogic.h"

namespace lodestep {

// The fixture is the town's host itself: what the town sends arrives in Send and is kept in
// m_reports.
class TownTest : public testing::Test, private SceneHost {
protected:
    static constexpr int kSelf = 1;
    static constexpr int kPet = 2001;
    static constexpr int kFacingRight = 4;
    static constexpr float kFrame = 1.0f / 60;

    TownTest() {
        // Birds, clouds and other random choices then come out the same in each run.
        CGameRandom::Instance().Seed(1);
        GamePlayer::SetPlayerID(kSelf);
        SetLayout("");
        m_tables.Set("GlobalConfig", R"(<GlobalDesc key="THROW_GRAVITY" value="8"/>)");
        m_tables.Set("BulletConfig", R"(<BulletDesc id="3001" type="1" speed="4"/>)");
        m_tables.Set("PetConfig", R"(<PetDesc id="2001" flyHeight="0.2" skills="0"/>)");
        // Skill 2 launches bullet 3001 after 0.1 s. Skills 1, 4 and 5 are the chain of blows, and
        // only the first has a cooldown.
        m_tables.Set("SkillConfig", R"(
            <SkillDesc id="1" timeDuration="0.4" cdTime="0.5"/>
            <SkillDesc id="4" timeDuration="0.4"/> <SkillDesc id="5" timeDuration="0.4"/>
            <SkillDesc id="3" timeDuration="0.4"/>
            <SkillDesc id="2" timeDuration="0.3" cdTime="0.3">
                <Bullet triggerTime="0.1" bulletId="3001"/></SkillDesc>)");
        m_town.Connect(m_view, *this);
    }
    // The player's id is global and would otherwise last into the next test.
    ~TownTest() override { GamePlayer::Reset(); }

    // Replaces the whole layout row. Call it before Enter, which is when the town takes it up.
    void SetLayout(const std::string& placements) {
        m_tables.Set("GamePlayConfig", R"(<GamePlayDesc id="1999901" dropPos="0,0" door="0">)" +
                                           placements + "</GamePlayDesc>");
    }

    // The first number is 100 above the id, so a test can tell the two apart in the view's calls.
    static CLobbyPlayer Record(int id, Vector2 position, int pet = 0) {
        return {100 + id, static_cast<int16_t>(id), "p", position, kFacingRight, pet, 1};
    }

    // By default on open ground. What the entry showed is forgotten.
    void Enter(Vector2 position = {8, 4.5f}, int pet = 0) {
        m_town.OnEnterLobby({{Record(kSelf, position, pet)}});
        Run(kFrame);
        m_view.Take();
    }

    void Run(float seconds) {
        // Rounds to whole frames, so division error cannot lose one: 0.5 s is 30 frames and 0.33 s
        // is 20. Less than half a frame runs nothing.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            m_town.Update(kFrame);
        }
    }

    void Steer(Vector2 direction, float seconds) {
        m_view.m_steering = direction;
        Run(seconds);
        // No frame runs after the release, so the role learns of it at the next Run; two Steer
        // calls in a row make one unbroken walk.
        m_view.m_steering.reset();
    }

    void Cast(int skillID) {
        auto& action = CUserAction::Shared<CUserCastSkillAction>();
        // Only the id is set; the aim fields keep what the last user of the shared action left in
        // them.
        action.m_iSkillID = skillID;
        m_town.OnUserAction(action);
    }
    void Roll() { m_town.OnUserAction(CUserAction::Shared<CUserJumpAction>()); }

    CLobbyXRole& Role() { return m_town.GetSelfRole(); }
    const Vector3& Position() { return Role().GetPosition(); }

    TableFixture m_tables;
    RecordingView m_view;
    // Declared after the tables and the view, so it is destroyed before them.
    CLobbyLogic m_town;
    std::vector<CRequestUpdateLobbyPos> m_reports;

private:
    void Send(NetMessageID id, ByteSpan body) override {
        EXPECT_EQ(id, NetMessageID::MSG_LOBBY_UPDATE_STATE);
        // A body that cannot be decoded throws here and fails the test.
        m_reports.push_back(CodeEngine::decode<CRequestUpdateLobbyPos>(body).value());
    }
};

}  // namespace lodestep
