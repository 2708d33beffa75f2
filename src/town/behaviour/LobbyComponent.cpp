/*
 * Starts and ends a component's turn as the object's state; m_isFinished makes Cancel or Cease run
 * at most once per turn, even if they lead back here.
 */
#include "town/behaviour/LobbyComponent.h"

#include "town/objects/LobbyXObject.h"

namespace lodestep {

bool CLobbyComponent::TakeOver() {
    if (!m_stObject.GetMachine().TransferToState(*this)) {
        return false;
    }
    m_isFinished = false;
    return true;
}

void CLobbyComponent::Stop() {
    if (!std::exchange(m_isFinished, true)) {
        Cancel();
    }
}

void CLobbyComponent::Finish() {
    if (!std::exchange(m_isFinished, true)) {
        Cease();
    }
}

void CLobbyComponent::Cease() {
    // The default state comes first, so that a delayed action finds the machine free.
    m_stObject.GetMachine().ForceToDefaultState();
    m_stObject.CheckDelayAction();
}

}  // namespace lodestep
