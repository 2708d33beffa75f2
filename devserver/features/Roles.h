// Creating a role, and telling the client what its account holds.
#pragma once

#include "devserver/realm/Realm.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/scene/SceneRequests.h"

namespace lodestep::devserver {

// Answers requests about the player's own role and watches for the change of day.
class Roles : public Feature {
public:
    explicit Roles(Realm& realm);

private:
    CResponseCreateRole Create(Player& player, const CRequestCreateRole& request);
    CResponseGetGameData Snapshot(Player& player, const CommonProto&);
    CResponseGetAttrInfo GetAttributes(Player& player, const CRequestGetAttrInfo&);
    CResponseGuideProcess SaveGuide(Player& player, const CRequestGuideProcess& request);
    void LogGuide(Player& player, const CRequestClientGuideLog& report);
    // Does nothing when the account has already begun today, so it can be called on each tick.
    void BeginDayIfDue(Player& player);

    // Has to outlive this object, whose tick listener also keeps a pointer to it.
    Realm& m_Realm;
};

}  // namespace lodestep::devserver
