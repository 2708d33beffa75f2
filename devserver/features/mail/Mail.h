// The mailboxes: listing by pages, reading, taking attachments, deleting, and the welcome mail.
#pragma once

#include "devserver/realm/Realm.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/MailMessages.h"

namespace lodestep::devserver {

class Mail : public Feature {
public:
    explicit Mail(Realm& realm);

    // Puts a mail into the player's box and tells them if they are online.
    void Deliver(Player& player, CMailInfo mail);

private:
    CResponseGetMailData List(Player& player, const CRequestGetMailData& request);
    CResponseReadMail Read(Player& player, const CRequestReadMail& request);
    CResponseTakeMailReward Take(Player& player, const CRequestTakeMailReward& request);
    CResponseDeleteMail Delete(Player& player, const CRequestDeleteMail& request);

    Realm& m_Realm;
};

}  // namespace lodestep::devserver
