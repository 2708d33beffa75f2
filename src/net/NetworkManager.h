// Owns the two connections and drives them, always the login connection first.
#pragma once

#include "net/connection/ServerConnects.h"

namespace lodestep {

class NetworkManager {
public:
    static NetworkManager& Instance();

    // Makes both connections anew. Until then they exist but have never been connected.
    void Init();
    bool IsInit() const { return m_IsInit; }

    LoginNetConnect& LoginNet() { return *m_LoginNet; }
    GameNetConnect& GameNet() { return *m_GameNet; }

    void Update() { ForBoth(&INetwork::Update); }
    void Disconnect() { ForBoth(&INetwork::Disconnect); }
    void OnPauseBackground() { ForBoth(&INetwork::OnPauseBackground); }
    void OnResumeBackground() { ForBoth(&INetwork::OnResumeBackground); }
    void ExitGame() { ForBoth(&INetwork::ExitGame); }

private:
    void ForBoth(void (INetwork::*operation)());

    bool m_IsInit = false;
    std::unique_ptr<LoginNetConnect> m_LoginNet = std::make_unique<LoginNetConnect>();
    std::unique_ptr<GameNetConnect> m_GameNet = std::make_unique<GameNetConnect>();
};

// Sends on the game connection: a message under its own id, or an id and a message.
void SendToGameServer(const auto&... idAndMessage) {
    NetworkManager::Instance().GameNet().Send(idAndMessage...);
}

}  // namespace lodestep
