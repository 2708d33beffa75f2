// A headless game without a scene builder, in which a test makes views and drives the facade.
#pragma once

#include <gmock/gmock.h>

#include "core/GameFlow.h"
#include "presentation/BattleData.h"
#include "presentation/BattleManager.h"
#include "presentation/ViewFactory.h"
#include "presentation/objects/player/Player.h"
#include "support/TempFolder.h"
#include "support/UiFixture.h"

namespace lodestep {

class ViewRig : public UiFixture {
protected:
    static constexpr int kSelf = 7;
    static constexpr int kOther = 8;

    ViewRig();
    ~ViewRig() override;

    static BattleManager& Facade() { return BattleManager::Instance(); }
    static BattleData& Data() { return BattleData::Instance(); }

    // Makes a view with a function of the `ViewFactory`, and registers it.
    template <class View>
    static View& Add(View* (*make)(const AddSceneObjectEvent&), const AddSceneObjectEvent& record) {
        const Handle<View> view = make(record);
        Data().AddBattleObj(record.m_iEntityID, *view, true);
        return *view;
    }
    static AddSceneObjectEvent Record(int id, int templateID, Vector2 at = {1, 1});
    static Player& AddPlayer(int id = kSelf, Vector2 at = {3, 1}, int templateID = 1);
    // Rooms are 4 wide and 2 high, side by side. The first becomes the current one.
    static RoomInfo& AddRoom(int column, eRoomType type = eRoomType::CommonRoom);

    // Moves the own player and runs a frame.
    void WalkTo(Vector2 at);
    // The payloads of the events of that type since the last call.
    std::vector<Args> Take(LogicEventType type) { return std::exchange(m_events[type], {}); }
    // The text of the one prompt raised since the last call, if any.
    std::string TakePrompt();
    // What the simulation has been asked since the last call.
    std::vector<std::string> TakeCommands() { return std::exchange(m_commands, {}); }

    struct Flow : GameFlow {
        void EnterGameState(GameStateId state) override { m_state = state; }
        bool IsGameState(GameStateId state) const override { return state == m_state; }
        bool IsLoadFinished(GameStateId) const override { return true; }
        void ConnectGameServer() override {}
        void ResetGame() override {}
        void ReloginGame() override {}
        void QuitApplication() override {}

        GameStateId m_state = GameStateId::GameBattle;
    } m_flow;
    Node& m_cameraRig = Node::Create("Rig");

private:
    Object m_listener;
    std::map<LogicEventType, std::vector<Args>> m_events;
    std::vector<std::string> m_commands;
};

// The same with bare templates and rows of its own, whose animators have a state for each trigger.
class BareViewRig : public ViewRig {
protected:
    BareViewRig();

    // A sprite and an animator that starts in "Rest"; "Death" ends after 0.3 s.
    static std::string Animated(std::string_view name, std::string_view triggers,
                                std::string_view children = "");
    void AddTemplate(std::string_view path, std::string_view children);
    // After a frame.
    std::string StateOf(const BattleObj& view);

    TempContent m_content;
};

}  // namespace lodestep
