// The replies that keep the game connection alive, and the command console's channel.
#pragma once

#include "core/Value.h"
#include "net/BaseNetLogic.h"
#include "net/NetLogicManager.h"

#include <string>

namespace lodestep {

class CommonNetLogic : public BaseNetLogic {
public:
    void SendGMCommand(const std::string& gm);
    // The server reports errors inside each reply, so no message comes here.
    void OnErrorCodeResp(const Args& /*netMsgObj*/) {}

private:
    void OnLoad() override;
};

}  // namespace lodestep
