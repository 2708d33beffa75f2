// Falling into a pit, which shrinks the host away, and a role's way back out.
#pragma once

#include "scene/behaviour/StateComponent.h"

namespace lodestep {

// A monster is gone after its fall; a role waits unseen for its CFallDownAction.
class CFallIntoPitComponent : public StateOnAction<CFallIntoPitAction> {
public:
    CFallIntoPitComponent()
        : StateOnAction(eComponentID::FALL_INTO_PIT, eStateDefine::FALL_INTO_PIT) {}

private:
    void Begin() override;
    void ActionUpdate(float fDeltaTime) override;
    void Cease() override;

    float m_fElapsed = 0;
    bool m_isWaitToFinish = false;
};

// The fall of an item, which has no state machine. Leaving the scene cuts it short.
class CItemFallIntoPitComponent : public CGameComponent {
public:
    CItemFallIntoPitComponent() : CGameComponent(eComponentID::FALL_INTO_PIT) {}

    void Update(float fDeltaTime) override;

private:
    void ActionSubscribe() override;
    void OnFallIntoPit(const CFallIntoPitAction&);
    void OnLeaveScene(const CLeaveSceneAction&) { m_isInPit = false; }

    bool m_isInPit = false;
    float m_fElapsed = 0;
};

// Glides a fallen role, unseen, to where it comes back.
class CFallDownComponent : public StateOnAction<CFallDownAction> {
public:
    CFallDownComponent() : StateOnAction(eComponentID::FALL_DOWN, eStateDefine::FALL_DOWN) {}

private:
    void Begin() override;
    void ActionUpdate(float fDeltaTime) override;
    void Cease() override;
};

}  // namespace lodestep
