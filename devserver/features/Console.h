// Reads console commands, where the server allows them, and offers them to the other features.
#pragma once

#include "devserver/realm/Realm.h"
#include "protocol/lobby/PlayerMessages.h"

namespace lodestep::devserver {

class Console : public Feature {
public:
    explicit Console(Realm& realm);

private:
    void Execute(Player& player, const CRequestGMCommand& request);

    Realm& m_Realm;
};

}  // namespace lodestep::devserver
