// What is known of an object whose view is to be made.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "presentation/objects/ViewTypes.h"

namespace lodestep {

struct GameEntity;

struct AddSceneObjectEvent {
    static AddSceneObjectEvent From(const GameEntity& entity);

    int m_iUid = 0;  // a player's account
    std::string m_strName{};
    int m_iEntityID = 0;
    int m_iTotalHP = 0;
    int m_iCurHP = 0;
    Vector3 m_vPos{};   // in the simulation
    int m_iFacing = 0;  // a face index; 0 leaves the view as its template has it
    int m_iTemplateID = 0;
    ActionState m_iState = ActionState::Idle;
    bool m_bExclusivity = false;
};

}  // namespace lodestep
