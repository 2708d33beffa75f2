// A connection over TCP.
#pragma once

#include "net/connection/INetwork.h"

#include <memory>

namespace lodestep {

class TcpClient;

class NetworkConnect : public INetwork {
public:
    explicit NetworkConnect(std::string name);
    ~NetworkConnect() override;

    void ConnectToServer(const NetworkAdresss& netAdress, CommonVoidDelegate connected) override;
    void ConnectToServer(const std::string& ip, int port, CommonVoidDelegate connected);
    void ReConnectToServer(CommonVoidDelegate connected) override;
    // Also gives up a connect or a series of reconnects under way.
    void Disconnect() override;
    void ExitGame() override;
    // Drops the socket as if its connect had failed, which starts the reconnection.
    void MyDisconnect();

protected:
    void PollTransport() override;
    void Write(ByteSpan packet) override;
    void OnDisconnect() override;

    bool m_IsForceDisconnect = false;  // the client itself closed the connection

private:
    void PollConnect();
    bool Receive();
    void ReportLoss();
    void CloseSocket();

    NetworkAdresss m_NetworkAdress;
    std::unique_ptr<TcpClient> m_TcpSockect;  // from the start of a connect
};

}  // namespace lodestep
