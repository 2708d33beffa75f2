#include "devserver/features/Features.h"

#include "devserver/features/Console.h"
#include "devserver/features/Roles.h"
#include "devserver/features/Town.h"
#include "devserver/features/dungeon/Dungeon.h"
#include "devserver/features/dungeon/StageProgress.h"

namespace lodestep::devserver {

void AddFeatures(Realm& realm) {
    realm.Add<Roles>();
    realm.Add<Town>();
    realm.Add<Console>();
    realm.Add<StageProgress>();
    realm.Add<Dungeon>();
}

}  // namespace lodestep::devserver
