// The player's mailbox.
#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/lobby/MailMessages.h"

#include <memory>
#include <span>

namespace lodestep {

struct MailData {
    int m_id = 0;
    eMailState m_eState = eMailState::None;
    int m_iExpireTime = 0;  // seconds since 1970 on the local wall clock
    std::string m_strFrom;
    std::string m_strTitle;
    std::string m_strContent;
    OrderedMap<int, int> m_dicProp{};  // the attachments' counts by prop or item id
};

// The screen's rows share the store's mails and mark them as read. `AddMail` carries one of these.
using MailPtr = std::shared_ptr<MailData>;

class MailManager {
public:
    static MailManager& Instance();
    void Reset() { *this = {}; }

    // Pushed mails first, newest in front, then the pages in the server's order.
    const std::vector<MailPtr>& ListMail() const { return m_listMail; }

    // Does nothing once the first page has arrived.
    void ReqMailList();
    void ReadMail(int id);
    void ReqGetReward(int id);
    void ReqDeleteMail(int id);

    // From the server.
    void ResMailList(int iPage, int iTotalPage, std::span<const CMailInfo> list);
    void ResGetReward(int id, const std::vector<CMoneyInfo>& list);
    void ResDeleteMail(int id);
    void AddMail(const CMailInfo& info);

    int m_iTotalPage = 0;
    bool m_bRedPointTip = false;

private:
    std::vector<MailPtr> m_listMail;
    bool m_bRequst = false;  // the first page has arrived
};

}  // namespace lodestep
