// Gates the tutorial: a room shuts its doors when it is first entered, and opens the way on once
// its lesson is done.
#pragma once

#include <cstdint>
#include <vector>

namespace lodestep {

class CSceneLogic;

class CGuideSceneAssist {
public:
    explicit CGuideSceneAssist(CSceneLogic& scene) : m_stScene(scene) {}

    void Initialize();
    void OnTransmitEnd(int64_t lWaveID);

    // The last monster of the whole scene is gone.
    void OnMonsterDead() { Learn(Lesson::Fight); }
    void OnDestorySceneObject() { Learn(Lesson::Break); }
    void OnPickedGold() { Learn(Lesson::Gold); }
    void OnPickedRelic() { Learn(Lesson::Relic); }

private:
    enum class Lesson { Fight, Break, Gold, Relic };

    void Learn(Lesson lesson);
    void OpenDoor(int64_t lWaveID);
    void CloseConnectedDoor(int64_t lWaveID);
    bool IsVisited(int64_t lWaveID) const;

    CSceneLogic& m_stScene;
    std::vector<int64_t> m_lVisitList;
};

}  // namespace lodestep
