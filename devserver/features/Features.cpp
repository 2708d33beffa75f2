#include "devserver/features/Features.h"

#include "devserver/features/Console.h"
#include "devserver/features/Roles.h"
#include "devserver/features/Town.h"

namespace lodestep::devserver {

void AddFeatures(Realm& realm) {
    realm.Add<Roles>();
    realm.Add<Town>();
    realm.Add<Console>();
}

}  // namespace lodestep::devserver
