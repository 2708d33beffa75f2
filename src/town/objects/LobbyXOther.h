// Another player in the town, who follows the positions that the server relays and collides with
// nothing.
#pragma once

#include "town/behaviour/LobbyWalks.h"
#include "town/objects/LobbyXPlayer.h"

namespace lodestep {

struct CLobbyEvent;

class CLobbyXOther final : public CLobbyXPlayer {
public:
    CLobbyXOther() { AttachComponent(m_stMove); }

    void Initialize(const CLobbyPlayer& stPlayer) override;
    void Update(float fDeltaTime) override;

    // A standing player's first move is held until the next is about due, so that the walk that
    // follows does not stall between reports.
    void OnUpdateEvent(const CLobbyEvent& stEvent);

private:
    void CheckDelayDispatchAction(float fDeltaTime);
    void DispatchHeldMove();

    CLobbyOtherMoveComponent m_stMove{*this};
    std::optional<CLobbyOtherMoveAction> m_stDelayAction;
    float m_fDelayTime = 0;
};

}  // namespace lodestep
