/*
 * Puts together the game server by adding its features to the realm one after another.
 */
#include "devserver/features/Features.h"

#include "devserver/features/Console.h"
#include "devserver/features/Roles.h"
#include "devserver/features/Town.h"
#include "devserver/features/chat/Chat.h"
#include "devserver/features/dungeon/Dungeon.h"
#include "devserver/features/dungeon/StageProgress.h"
#include "devserver/features/friends/Friends.h"
#include "devserver/features/mail/Mail.h"
#include "devserver/features/progression/Equipment.h"
#include "devserver/features/progression/Relics.h"
#include "devserver/features/progression/TownConsole.h"
#include "devserver/features/tasks/DailyTasks.h"
#include "devserver/features/tasks/Tasks.h"
#include "devserver/features/teams/Teams.h"

namespace lodestep::devserver {

// Roles and Console register their message handlers with the realm in their constructors, so a
// feature missing from this list would leave its requests without a handler.
void AddFeatures(Realm& realm) {
    realm.Add<Roles>();
    realm.Add<Town>();
    // Only parses commands and raises them as an event; the features that listen to it carry them
    // out.
    realm.Add<Console>();
    realm.Add<StageProgress>();
    realm.Add<Dungeon>();
    realm.Add<Friends>();
    realm.Add<Teams>();
    realm.Add<Tasks>();
    realm.Add<DailyTasks>();
    realm.Add<Mail>();
    realm.Add<Chat>();
    realm.Add<Relics>();
    realm.Add<Equipment>();
    realm.Add<TownConsole>();
}

}  // namespace lodestep::devserver
