/*
 * Mirrors the player's mailbox: requests go out through `PlayerNetLogic`, and the held list
 * changes only when the server's answer or push arrives. Mails are shared objects, so a change of
 * state made here is seen by every holder of the same pointer, and a holder keeps its mail after
 * the list has dropped it.
 */
#include "services/stores/MailManager.h"

#include "core/LogicEventDispatcher.h"
#include "net/account/RecordLists.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/PopUIManager.h"

namespace lodestep {

namespace {

// The counts of an attachment that is listed twice add up.
MailPtr MakeMail(const CMailInfo& info) {
    MailData mail{info.m_iMailID,  info.m_iMailState, info.m_iExpireTime,
                  info.m_szSender, info.m_szTitle,    info.m_szContent};
    for (const CPropInfo& prop : info.m_listPropInfo) {
        int& count = mail.m_dicProp[prop.m_iPropID];
        // The sum is taken in 64 bits and then clamped, so it can't overflow an int: 2147483647
        // plus 5 stays 2147483647, and a negative sum becomes 0.
        count =
            static_cast<int>(std::clamp<int64_t>(int64_t{count} + prop.m_iPropCount, 0, INT32_MAX));
    }
    return std::make_shared<MailData>(std::move(mail));
}

}  // namespace

MailManager& MailManager::Instance() {
    static MailManager instance;
    return instance;
}

void MailManager::ReqMailList() {
    // The flag is set by the arrival of page 1, not by the request, so calls made before then each
    // send a request.
    if (!m_bRequst) {
        NetLogic<PlayerNetLogic>().ReqMailData();
    }
}

void MailManager::ReadMail(int id) {
    NetLogic<PlayerNetLogic>().MailReaded(id);
}

void MailManager::ReqGetReward(int id) {
    NetLogic<PlayerNetLogic>().ReqMailReward(id);
}

void MailManager::ReqDeleteMail(int id) {
    NetLogic<PlayerNetLogic>().ReqDeleteMail(id);
}

void MailManager::ResMailList(int iPage, int iTotalPage, std::span<const CMailInfo> list) {
    // Page 1 starts the list over, including mails pushed earlier; the following pages are
    // appended, so they must arrive in order.
    if (iPage == 1) {
        m_bRequst = true;
        m_listMail.clear();
    }
    m_iTotalPage = iTotalPage;
    std::ranges::transform(list, std::back_inserter(m_listMail), MakeMail);
}

void MailManager::ResGetReward(int id, const std::vector<CMoneyInfo>& list) {
    // An answer for a mail that is no longer held changes nothing and shows no award.
    const MailPtr* mail = FindRecord(m_listMail, &MailData::m_id, id);
    if (!mail) {
        return;
    }
    (*mail)->m_eState = eMailState::Taken;
    SendLogicEvent(LogicEventType::GetMailReward, {id});
    PopUIManager::Instance().ShowAward("领取奖励", list, {}, "奖励");
}

void MailManager::ResDeleteMail(int id) {
    if (EraseRecord(m_listMail, &MailData::m_id, id)) {
        SendLogicEvent(LogicEventType::DeleteMail, {id});
    }
}

void MailManager::AddMail(const CMailInfo& info) {
    // Pushed mails go to the front, which is also where the event below picks the mail up.
    m_listMail.insert(m_listMail.begin(), MakeMail(info));
    SendLogicEvent(LogicEventType::AddMail, {m_listMail.front()});
}

}  // namespace lodestep
