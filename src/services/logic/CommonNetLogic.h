// The replies that keep the game connection alive, and the command console's channel.
#pragma once

#include "net/BaseNetLogic.h"
#include "net/NetLogicManager.h"

#include <string>

namespace lodestep {

class CommonNetLogic : public BaseNetLogic {
public:
    void SendGMCommand(const std::string& gm);

private:
    void OnLoad() override;
};

}  // namespace lodestep
