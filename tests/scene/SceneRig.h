// A dungeon run without a screen or a server: recorders on both sides, a seeded random source and
// tables that each test fills.
//
//     rig.m_tables.Set("MonsterConfig", R"(<MonsterDesc id="1001" radius="0.1" skills="0"/>)");
//     rig.Start();
//     rig.AddMonster(7, 1001, {1, 0, 1});
//     rig.Run(0.5f);
//     EXPECT_THAT(rig.m_host.Actions<CSoloSceneTakeDamage>(), SizeIs(1));
#pragma once

#include <gmock/gmock.h>

#include "protocol/CodeEngine.h"
#include "protocol/scene/SceneEventBatch.h"
#include "scene/SceneHost.h"
#include "scene/SceneLogic.h"
#include "scene/SceneLogicManager.h"
#include "scene/entities/roles/GameXRole.h"
#include "support/IsAt.h"
#include "support/RecordingView.h"
#include "support/TableFixture.h"

namespace lodestep {

// Decodes what is sent, as a server would.
class RecordingHost : public SceneHost {
public:
    struct Message {
        NetMessageID m_id;
        Bytes m_body;
    };

    std::vector<Message> m_sent;
    std::vector<CSoloSceneAction> m_soloActions;
    std::vector<CServerSceneAction> m_serverActions;
    std::vector<std::string> m_flow;  // every other call, by name
    bool m_isRecording = true;

    // The solo or server actions of one kind.
    template <class Action>
    std::vector<Action> Actions() const {
        if constexpr (std::is_same_v<decltype(Action::kType), const eSoloSceneAction>) {
            return OfKind<Action>(m_soloActions);
        } else {
            return OfKind<Action>(m_serverActions);
        }
    }

    template <class Request>
    std::vector<Request> Requests(NetMessageID id = Request::kId) const {
        std::vector<Request> requests;
        for (const Message& message : m_sent) {
            if (message.m_id == id) {
                requests.push_back(CodeEngine::decode<Request>(message.m_body).value());
            }
        }
        return requests;
    }

    // The target of each reported hit, in order.
    std::vector<int> Hurt() const;
    void Clear();

    void Send(NetMessageID id, ByteSpan body) override;
    void StartLoadScene() override { m_flow.push_back("StartLoadScene"); }
    void RefuseLoadScene() override { m_flow.push_back("RefuseLoadScene"); }
    void NotifySceneEnter(int id) override {
        m_flow.push_back(fmt::format("NotifySceneEnter {}", id));
    }
    void NotifyGameCancel() override { m_flow.push_back("NotifyGameCancel"); }
    void EnterRoomReq(int id) override { m_flow.push_back(fmt::format("EnterRoomReq {}", id)); }
    void UpdateAttrDefine(const CResponseGetAttrInfo&) override {
        m_flow.push_back("UpdateAttrDefine");
    }

private:
    template <class Action>
    static std::vector<Action> OfKind(const auto& all) {
        std::vector<Action> found;
        for (const auto& action : all) {
            if (const Action* kind = std::get_if<Action>(&action)) {
                found.push_back(*kind);
            }
        }
        return found;
    }
};

class SceneRig {
public:
    static constexpr int kSelf = 1;
    static constexpr int kUin = 500;
    static constexpr int kTerrain = 10001;
    static constexpr int kRoomColumns = 22;  // so a room is 4.4 by 2.4, from (-0.1, -0.1)
    static constexpr int kRoomRows = 12;
    static constexpr float kFrame = 1.0f / 60;

    // One room of bare floor in chapter 1, with the own role at (2, 0, 1) facing right. Change the
    // tables and the two messages, then Start.
    SceneRig();
    ~SceneRig();

    // Paints kTerrain: the first text is row 0, '#' a wall, 'o' a pit, and the rest floor.
    void Paint(const std::vector<std::string>& rows);
    GamePlayBase& AddRoom(int x, int z);
    GameEntity& Self() { return m_enter.m_astPlayer.front(); }
    static GameEntity Player(int id, const Vector3& position);

    // Loads and enters, and forgets what that recorded.
    void Start(eSceneLogicMode mode = eSceneLogicMode::Solo);
    void Step(int frames = 1);
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }
    void ClearRecords();

    // Through the codec, as from the server.
    template <class Message>
    void Receive(const Message& message, NetMessageID id = Message::kId) {
        m_manager.OnMessage(id, CodeEngine::encode(message).value());
    }
    // Straight to the scene logic, so that positions stay exact.
    void Event(CSceneEvent event);
    void Cast(int skillID);

    CSceneLogic& Scene() { return *m_manager.GetDungeon(); }
    CGameXRole& Role() { return Scene().GetSelfRole(); }
    void MoveRole(const Vector3& position) { Role().ResetPosition(position); }

    // As the server announces them. Each throws when the scene refuses it.
    CGameXMonster& AddMonster(int id, int templateID, const Vector3& position);
    CGameXItem& AddItem(int id, int templateID, const Vector3& position, float lifeTime = 60);
    CGameXChest& AddChest(int id, int templateID, const Vector3& position);
    CGameXSceneObject& AddObject(int id, int templateID, const Vector3& position);
    CGameXGeology& AddHazard(int id, int templateID, const Vector3& position);
    static GameEntity Record(int id, int templateID, const Vector3& position);

    TableFixture m_tables;
    RecordingView m_view;
    RecordingHost m_host;
    SceneLogicManager m_manager;
    NotifyStartLoadScene m_load;
    NotifyEnterScene m_enter;
};

}  // namespace lodestep
