#include "devserver/features/Features.h"

#include "devserver/features/Console.h"
#include "devserver/features/Roles.h"
#include "devserver/features/Town.h"
#include "devserver/features/progression/Equipment.h"
#include "devserver/features/progression/Relics.h"
#include "devserver/features/progression/TownConsole.h"

namespace lodestep::devserver {

void AddFeatures(Realm& realm) {
    realm.Add<Roles>();
    realm.Add<Town>();
    realm.Add<Console>();
    realm.Add<Relics>();
    realm.Add<Equipment>();
    realm.Add<TownConsole>();
}

}  // namespace lodestep::devserver
