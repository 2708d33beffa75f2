#include "devserver/features/Features.h"

#include "devserver/features/Console.h"
#include "devserver/features/Roles.h"
#include "devserver/features/Town.h"
#include "devserver/features/progression/Relics.h"

namespace lodestep::devserver {

void AddFeatures(Realm& realm) {
    realm.Add<Roles>();
    realm.Add<Town>();
    realm.Add<Console>();
    realm.Add<Relics>();
}

}  // namespace lodestep::devserver
