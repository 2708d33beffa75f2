// Turns a player's command in a dungeon into a move of the own role, or a request to the server.
// Nothing is checked first: the server knows the keys, the gold and the distances.
#pragma once

#include "protocol/NetMessageID.h"
#include "scene/UserActions.h"

namespace lodestep {

class CSceneLogic;

class UserActionHandler {
public:
    explicit UserActionHandler(CSceneLogic& scene) : m_scene(scene) {}

    void Apply(CUserAction& action);

private:
    void OnUserCastSkill(CUserCastSkillAction& action);
    void OnUserInteract(const CUserInteractAction& action);
    void UseKey(NetMessageID id, int entityID);

    CSceneLogic& m_scene;
};

}  // namespace lodestep
