// Scene events as a team run takes them: they also drive the team-mates and the puppets.
#pragma once

#include "scene/events/SceneEventHandler.h"

namespace lodestep {

class CServerSceneLogic;

class ServerEventHandler final : public SceneEventHandler {
public:
    explicit ServerEventHandler(CServerSceneLogic& scene);

private:
    void OnAddRoleEvent(const CSceneEventAddRole& event) override;
    void OnDeleteEntityEvent(const CSceneEventDeleteEntity& event) override;
    void OnReviveEvent(const CSceneEventRevive& event) override;
    void OnUpdateStateEvent(const CSceneEventUpdateState& event) override;
    void OnUpdatePositionEvent(const CSceneEventUpdatePosition& event) override;
    void OnStartleEvent(const CSceneEventStartle& event) override;
    void OnPetAttackEvent(const CSceneEventPetAttack& event) override;

    CGameXEntity* FindPuppet(int id) const;

    CServerSceneLogic& m_scene;
};

}  // namespace lodestep
