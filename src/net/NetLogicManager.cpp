/*
 * Holds the net logics in order of creation, finds them by type and updates them in turn.
 */
#include "net/NetLogicManager.h"

#include "engine/base/Immortal.h"
#include "net/NetMessageDispatcher.h"

namespace lodestep {

NetLogicManager& NetLogicManager::Instance() {
    static Immortal<NetLogicManager> instance;
    return instance.m_Value;
}

BaseNetLogic* NetLogicManager::Find(const std::type_info& type) const {
    for (const std::unique_ptr<BaseNetLogic>& entry : m_NetLogicList) {
        BaseNetLogic& logic = *entry;
        // Compares the object's dynamic type, so a class derived from T is not found as T.
        if (typeid(logic) == type) {
            return &logic;
        }
    }
    return nullptr;
}

// By index, because an update may be the first to use another logic.
void NetLogicManager::Update() {
    // The size is read on each pass, so a logic added meanwhile is updated in the same run.
    for (size_t i = 0; i < m_NetLogicList.size(); ++i) {
        m_NetLogicList[i]->Update();
    }
}

void NetLogicManager::Reset() {
    // Handlers go first, so none stays registered for a destroyed logic.
    NetMessageDispatcher::Instance().Clear();
    m_NetLogicList.clear();
}

}  // namespace lodestep
