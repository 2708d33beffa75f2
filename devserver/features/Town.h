// The town's roster. Clients move themselves; the server only tells each of the others.
#pragma once

#include "devserver/realm/Realm.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/TownMessages.h"

namespace lodestep::devserver {

class Town : public Feature {
public:
    explicit Town(Realm& realm);

    // For a player who goes on a run.
    void Leave(Player& player);
    bool Contains(const Player& player) const { return m_Figures.contains(player.Uin()); }

    // The pet that follows this player, in town and in a run.
    static int PetOf(const Account& account);

private:
    CResponseEnterRoom Enter(Player& player, const CRequestEnterRoom& request);
    CResponseRoomPlayer Roster(Player& player, const CommonProto&);
    void Move(Player& player, const CRequestUpdateLobbyPos& report);
    void TellOthers(const Player& subject, const CLobbyEvent& event);

    Realm& m_Realm;
    // By uin.
    std::map<int, CLobbyPlayer> m_Figures;
};

}  // namespace lodestep::devserver
