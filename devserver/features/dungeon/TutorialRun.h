// The tutorial's run: seven fixed rooms of chapter 0 in lesson order, each with a door on to the
// next. The client's tutorial closes a room behind the player and opens it when its lesson is
// done, so here the doors stay open. A fallen role lives again where it fell, the box of the bomb
// lesson grows again where it stood, and the last room holds the portal home. The run ends by
// leaving the scene, with no balance.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "devserver/features/dungeon/SoloRun.h"

namespace lodestep::devserver {

// The rooms in lesson order: the start, two fights, the box and the wall, gold, a relic, the way
// home. Nothing when the tables lack one of them; the missing room is logged.
std::optional<std::vector<LaidRoom>> LayOutTutorial(const Tables& tables,
                                                    const std::function<int()>& nextId);

class TutorialRun : public SoloRun {
public:
    static constexpr Stage kStage{eSceneType::Guide, 0, 0};
    static constexpr int kPortal = 2046;
    static constexpr Vector3 kPortalPos{-3.5f, 0.0f, -0.9f};

    TutorialRun(const Tables& tables, Dice dice, int sceneId, const Runner& runner,
                std::vector<LaidRoom> rooms, int firstFreeId);

    bool HasBalance() const override { return false; }
    std::optional<std::string> UsePortal() override;

private:
    void OnFilled(size_t room) override;
    void Revive(const CSoloSceneRevive& revive) override;
    Vector3 SpawnSpotOf(size_t room, int templateId) const override;
};

}  // namespace lodestep::devserver
