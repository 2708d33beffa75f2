// The list of everything that the game server does.
#pragma once

#include "devserver/realm/Realm.h"

namespace lodestep::devserver {

void AddFeatures(Realm& realm);

}  // namespace lodestep::devserver
