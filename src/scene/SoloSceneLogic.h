// A solo run: the client simulates everything and reports it, and the server answers with what it
// owns: hit points, deaths and drops.
#pragma once

#include "scene/ActionQueue.h"
#include "scene/SceneLogic.h"

namespace lodestep {

class CSoloSceneLogic final : public CSceneLogic {
public:
    eSceneLogicMode GetSceneMode() const override { return eSceneLogicMode::Solo; }

    void Initialize(const NotifyStartLoadScene& load) override;
    void Update(float elapsed) override;

    void OnSoloAction(const CSoloSceneAction& stAction) override;
    void OnDelayAction(const CSoloSceneAction& stDelayAction, float fDelayTime) override;
    CGameXBullet* CreateBullet(int iTemplateID, const Vector3& vBulletPos, CGameXEntity* stHost,
                               const Vector3& vFireDir) override;
    void OnSceneObjectDeath(CGameXSceneObject& object) override;

private:
    struct DelayedAction {
        CSoloSceneAction m_action;
        float m_fRemaining = 0;
    };

    void ClearObject() override;
    void UpdateCurrentRoom(float dt);
    void CheckDelayAction(float fDeltaTime);
    void SendSoloAction() { m_astAction.Flush(Host()); }
    void CheckSpawnSceneObject(int64_t lWaveID, int iTemplateID);

    int64_t m_lLastWaveID = 0;  // the own role's room at the end of the previous frame
    float m_fWaitStartTime = 0;
    ActionQueue<CSoloSceneAction> m_astAction{CRequestSoloAction::kId};
    std::vector<DelayedAction> m_stDelayActionDict;  // at most one of each type
};

}  // namespace lodestep
