// Reads console commands, where the server allows them, and offers them to the other features.
// A command that none of them carries out is answered with the reason.
#pragma once

#include "devserver/realm/Realm.h"
#include "protocol/lobby/PlayerMessages.h"

namespace lodestep::devserver {

class Console : public Feature {
public:
    explicit Console(Realm& realm);

private:
    void Execute(Player& player, const CRequestGMCommand& request);
    // Throws a refusal with the reason when the command is not carried out.
    void Obey(Player& player, std::string_view text, const Vector3& position);

    Realm& m_Realm;
};

}  // namespace lodestep::devserver
