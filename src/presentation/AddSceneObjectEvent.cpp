/*
 * Copies a simulation entity's fields into the record from which its view is made. The state is
 * cast by number, so the entity's state values and ActionState have to agree.
 */
#include "presentation/AddSceneObjectEvent.h"

#include "protocol/scene/SceneRecords.h"

namespace lodestep {

AddSceneObjectEvent AddSceneObjectEvent::From(const GameEntity& entity) {
    return {.m_iUid = entity.m_iUin,
            .m_strName = entity.m_strName,
            .m_iEntityID = entity.m_iEntityID,
            .m_iTotalHP = entity.m_iTotalHP,
            .m_iCurHP = entity.m_iCurHP,
            .m_vPos = entity.m_vPos,
            .m_iFacing = entity.m_cFacing,
            .m_iTemplateID = entity.m_iTemplateID,
            .m_iState = static_cast<ActionState>(entity.m_cState),
            .m_bExclusivity = entity.m_isExclusivity};
}

}  // namespace lodestep
