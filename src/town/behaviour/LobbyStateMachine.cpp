/*
 * Swaps the running component only if it permits the next one; forcing the default skips that
 * question.
 */
#include "town/behaviour/LobbyStateMachine.h"

namespace lodestep {

bool CLobbyStateMachine::TransferToState(CLobbyComponent& next) {
    if (!CanAct(next)) {
        return false;
    }
    // Between two moves Stop is left out, so a walker that receives another relayed position keeps
    // the ones still queued.
    if (GetCurrentState() != eStateDefine::MOVE || next.GetState() != eStateDefine::MOVE) {
        m_stCurrent->Stop();
    }
    m_stPrevious = std::exchange(m_stCurrent, &next);
    return true;
}

void CLobbyStateMachine::ForceToDefaultState() {
    if (m_stCurrent != m_stDefault) {
        m_stCurrent->Stop();
        TransferToDefaultState();
    }
}

void CLobbyStateMachine::Update(float fDeltaTime) {
    if (!m_stCurrent->IsFinished()) {
        m_stCurrent->Update(fDeltaTime);
    }
}

}  // namespace lodestep
