// What a task's condition column asks of the player, judged against the deeds that they report.
#pragma once

#include <string_view>

#include "devserver/realm/RealmEvents.h"

namespace lodestep::devserver {

// A main or branch condition: "DrawRelic", "MoveToFB(chapter,index)", "MoveToEliteFB(map)",
// "MoveToChieftainFB(map)". An empty or unknown one is met by no deed.
bool IsMetBy(std::string_view condition, const Deed& deed);

// A daily condition names a kind of deed ("KillMonster"); each such deed counts its amount.
bool CountsFor(std::string_view condition, const Deed& deed);

}  // namespace lodestep::devserver
