// The console's quick commands in the town: money, experience, levels, props and relics.
#pragma once

#include "devserver/realm/Realm.h"

namespace lodestep::devserver {

class TownConsole : public Feature {
public:
    explicit TownConsole(Realm& realm);

private:
    void Obey(Player& player, ConsoleCommand& command);

    Realm& m_Realm;
};

}  // namespace lodestep::devserver
