/*
 * Walks another player along relayed positions. OnUpdateEvent turns each into a move action and
 * holds it back unless the player is already moving; Update counts that wait down and then
 * applies, unchecked, the movement that the components gathered.
 */
#include "town/objects/LobbyXOther.h"

#include "protocol/lobby/TownMessages.h"
#include "town/ground/Shapes.h"
#include "town/objects/LobbyReporter.h"

namespace lodestep {

void CLobbyXOther::Initialize(const CLobbyPlayer& stPlayer) {
    m_stDelayAction.reset();
    CLobbyXPlayer::Initialize(stPlayer);
}

void CLobbyXOther::OnUpdateEvent(const CLobbyEvent& stEvent) {
    const CLobbyOtherMoveAction move{OnGround(stEvent.m_vPos)};
    // The held move goes out before the state is read: it came first, and if it starts the walk,
    // the new one can follow at once.
    if (m_stDelayAction) {
        DispatchHeldMove();
    }
    if (GetState() == eStateDefine::MOVE) {
        DispatchAction(move);
    } else {
        m_stDelayAction = move;
        m_fDelayTime = LobbyReporter::kInterval;
    }
}

void CLobbyXOther::Update(float fDeltaTime) {
    CLobbyXPlayer::Update(fDeltaTime);
    CheckDelayDispatchAction(fDeltaTime);
    SyncEntityState();
    m_vPos += TakeMovement();
    LeadPet();
    SyncEntityPosition();
}

void CLobbyXOther::CheckDelayDispatchAction(float fDeltaTime) {
    if (!m_stDelayAction) {
        return;
    }
    m_fDelayTime -= fDeltaTime;
    if (m_fDelayTime < 0) {
        DispatchHeldMove();
    }
}

void CLobbyXOther::DispatchHeldMove() {
    DispatchAction(*m_stDelayAction);
    m_stDelayAction.reset();
}

}  // namespace lodestep
