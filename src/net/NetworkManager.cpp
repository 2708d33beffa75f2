/*
 * Holds the single manager and applies one INetwork operation to both connections.
 */
#include "net/NetworkManager.h"

#include "engine/base/Immortal.h"

namespace lodestep {

NetworkManager& NetworkManager::Instance() {
    static Immortal<NetworkManager> instance;
    return instance.m_Value;
}

// Replaces both connection objects, so references taken earlier from LoginNet or GameNet dangle.
void NetworkManager::Init() {
    *this = NetworkManager();
    // Must follow the assignment, which resets the flag.
    m_IsInit = true;
}

void NetworkManager::ForBoth(void (INetwork::*operation)()) {
    (LoginNet().*operation)();
    (GameNet().*operation)();
}

}  // namespace lodestep
