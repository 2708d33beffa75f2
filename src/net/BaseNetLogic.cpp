/*
 * Tracks whether a net logic is loaded, so that OnLoad runs once until the next Unload.
 */
#include "net/BaseNetLogic.h"

#include "core/Debuger.h"
#include "engine/base/Guard.h"
#include "net/NetMessageDispatcher.h"

namespace lodestep {

void BaseNetLogic::Load() {
    if (m_IsInit) {
        return;
    }
    Debuger::Log("NetLogic: load net logic@ {}", TypeName(typeid(*this)));
    // Set before OnLoad, so a nested Load from there returns at once.
    m_IsInit = true;
    OnLoad();
}

void BaseNetLogic::Unload() {
    m_IsInit = false;
    NetMessageDispatcher::Instance().UnRegisterMsgHandlers(this);
}

}  // namespace lodestep
