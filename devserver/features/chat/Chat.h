// World, team and private chat, text and emoji. World lines go to everyone in the town and team
// lines to the whole team, the sender too.
#pragma once

#include "devserver/realm/Realm.h"
#include "protocol/lobby/ChatMessages.h"

namespace lodestep::devserver {

class Chat : public Feature {
public:
    explicit Chat(Realm& realm);

private:
    template <NetMessageID kPush, bool kIsEmoji>
    CResponseLobbyTalk World(Player& player, const CRequestLobbyTalk& request);
    template <NetMessageID kPush, bool kIsEmoji>
    CResponsePrivateTalk Private(Player& player, const CRequestPrivateTalk& request);
    template <NetMessageID kPush, bool kIsEmoji>
    CResponseTeamTalk Team(Player& player, const CRequestTeamTalk& request);

    CNotifyLobbyTalk LineOf(const Player& sender, const std::string& message) const;

    Realm& m_Realm;
};

}  // namespace lodestep::devserver
