// What the net logics, the stores and the tutorial ask of the presentation above them.
#pragma once

#include "engine/base/Handle.h"
#include "protocol/scene/SceneTypes.h"

#include <memory>
#include <optional>
#include <string>

namespace lodestep {

struct TaskData;

// This base shows nothing, and serves while no other is connected.
class ServicePresenter : public Object {
public:
    static ServicePresenter& Instance();
    // `presenter` serves until it is destroyed or another is connected.
    static void Connect(ServicePresenter& presenter);

    // Resets the view-side state of the run or the town.
    virtual void InitBattleData() {}
    // Forgets which kind of dungeon was played last.
    virtual void ClearMapType() {}
    virtual void NotifyPlayerEmoji(int /*uin*/, const std::string& /*emojiKey*/) {}

    // The first task that the selected town object offers; null unless that is an NPC with one.
    virtual std::shared_ptr<TaskData> FirstTaskOfSelectedNpc() const { return nullptr; }
    // The task that the player picked in the task list, if any.
    virtual std::shared_ptr<TaskData> SelectedTask() const { return nullptr; }
    virtual void ClearSelectedTask() {}
    virtual void GoToAccepteTask(int /*npcId*/) {}
    // The tab that the world selection opens next.
    virtual void SetEnterFBType(eSceneType /*mapType*/) {}

    // The own player as it is drawn.
    struct OwnPlayer {
        float m_fX = 0;
        float m_fHP = 0;
        float m_fMaxHP = 0;
    };
    virtual OwnPlayer GetOwnPlayer() const { return {}; }
    virtual std::optional<int> CurrentTerrainId() const { return std::nullopt; }
};

}  // namespace lodestep
