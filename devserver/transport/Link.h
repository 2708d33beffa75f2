// One client's connection, as the game rules see it, and the service at the server's end of it.
#pragma once

#include "engine/base/Handle.h"
#include "protocol/Packet.h"

namespace lodestep::devserver {

class Link : public Object {
public:
    virtual void Send(NetMessageID id, ByteSpan body) = 0;
    // Once what was sent has gone out. No more packets arrive; OnClosed follows in a later call.
    virtual void Close() = 0;
};

class Service {
public:
    virtual ~Service() = default;
    virtual void OnPacket(Link& link, const Packet& packet) = 0;
    virtual void OnClosed(Link&) {}
};

}  // namespace lodestep::devserver
