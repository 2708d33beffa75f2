/*
 * Plays the states of a ground hazard and keeps it beneath the figures. UpateState hands a state
 * that EnterState accepts to SetTrigger, which drives the main animator, the weapon and the mark.
 */
#include "presentation/objects/props/GeologyObj.h"

#include "content/tables/room/GeologyDesc.h"
#include "core/Debuger.h"
#include "presentation/objects/ViewParts.h"

namespace lodestep {

void GeologyObj::OnBind() {
    m_aniMark = ComponentOf<Animator>(GetNode().Find("Mark"));
}

bool GeologyObj::IsFlat() const {
    return m_desc->m_iType == eGeologyType::Oil || m_desc->m_iType == eGeologyType::Fire;
}

void GeologyObj::UpateState(ActionState state, std::optional<StateArgs> /*args*/) {
    if (EnterState(state)) {
        SetTrigger(state);
    }
}

void GeologyObj::SetTrigger(ActionState state) {
    const bool isOil = m_desc->m_iType == eGeologyType::Oil;
    // Oil has no attack: the old triggers are reset, but nothing is fired and the weapon stays as
    // it was.
    const bool attacks = state == ActionState::Attack && !isOil;
    ResetTriggers(m_Animator);
    if (attacks || state == ActionState::Idle || state == ActionState::Death) {
        FireTrigger(m_Animator, TriggerOf(state));
        ShowPart(m_objWeapon, attacks);
    }
    if (state == ActionState::Death) {
        FireTrigger(m_aniMark, "Death");
        Debuger::Log("---死亡---{}  {}", m_iTemplateID, m_iEntityID);
        if (isOil) {
            DeleteSelf();
        }
    }
}

void GeologyObj::SortLayer() {
    TakeServerPosFromNode();
    const bool standsUp = m_desc->m_iType == eGeologyType::Trap && m_desc->m_res == "Quiver";
    // Only a quiver trap keeps the order it already has; every other hazard is put at 0.
    if (!standsUp) {
        SetSpriteOrder(m_spRenderer, 0);
    }
}

}  // namespace lodestep
