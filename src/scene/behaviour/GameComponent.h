// One job of a dungeon entity: it is updated every frame and reacts to dispatched actions.
// Components never place their host; they add to its movement, which the host then applies.
#pragma once

#include "scene/behaviour/ComponentBase.h"

namespace lodestep {

class CGameXEntity;

class CGameComponent : public ComponentBase {
public:
    using ComponentBase::ComponentBase;

    virtual void OnAttachToHost(CGameXEntity& host) {
        m_stEntity = &host;
        ActionSubscribe();
    }

    virtual void OnDetachFromHost() {
        ActionUnsubscribe();
        m_stEntity = nullptr;
    }

    // False spares the host a call of Update in every frame.
    virtual bool IsUpdatedByHost() const { return true; }

    CGameXEntity* GetEntity() const { return m_stEntity; }

protected:
    CGameXEntity* m_stEntity = nullptr;
};

}  // namespace lodestep
