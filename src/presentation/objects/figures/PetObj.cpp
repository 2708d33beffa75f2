/*
 * Records each state the pet is given, and fires an animator trigger for Idle alone.
 */
#include "presentation/objects/figures/PetObj.h"

#include "presentation/objects/ViewParts.h"

namespace lodestep {

void PetObj::UpateState(ActionState state, std::optional<StateArgs> /*args*/) {
    m_eCurrentState = state;
    if (state == ActionState::Idle) {
        FireTrigger(m_Animator, "Idle");
    }
}

}  // namespace lodestep
