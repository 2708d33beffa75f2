/*
 * Stores action handlers in order of registration and searches them from the front; an action that
 * has no handler is dropped silently.
 */
#include "scene/behaviour/ComponentBase.h"

namespace lodestep {

void ComponentBase::OnReceiveAction(CComponentAction action) const {
    for (const auto& [id, handler] : m_stActionHandlerDict) {
        if (id == action.actionDefine()) {
            handler(action);
            return;
        }
    }
}

void ComponentBase::RegisterAction(eComponentAction id, ComponentActionHandler handler) {
    m_stActionHandlerDict.emplace_back(id, std::move(handler));
}

}  // namespace lodestep
