// What the simulation asks of the client around it: the game connection and the flow of a run.
#pragma once

#include "protocol/NetMessageID.h"
#include "protocol/codec/Wire.h"

namespace lodestep {

struct CResponseGetAttrInfo;

// This base is a client that is offline: it drops everything.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    static SceneHost& Offline() {
        static SceneHost offline;
        return offline;
    }

    // Sends on the game connection. The body is only valid during the call.
    virtual void Send(NetMessageID, ByteSpan /*body*/) {}

    virtual void StartLoadScene() {}
    // A run that cannot be played here was refused: the server is to end it.
    virtual void RefuseLoadScene() {}
    virtual void NotifySceneEnter(int /*sceneID*/) {}
    virtual void NotifyGameCancel() {}
    virtual void EnterRoomReq(int /*roomID*/) {}
    virtual void UpdateAttrDefine(const CResponseGetAttrInfo&) {}
};

}  // namespace lodestep
