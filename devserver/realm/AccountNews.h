// The pushes that keep a client's copy of its account current.
#pragma once

#include "devserver/realm/Player.h"

namespace lodestep {
class Tables;
}

namespace lodestep::devserver {

// Whatever differs between `before` and the player's account now.
void SendAccountNews(Player& player, const Account& before, const Tables& tables);
void SendAttributes(Player& player, const Tables& tables);

}  // namespace lodestep::devserver
