// The player net logic's mail messages.
#include "core/Debuger.h"
#include "services/logic/Messaging.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/MailManager.h"

namespace lodestep {

namespace {

void ResMailReaded() {
    Debuger::Log("---邮件已读取---");
}

// Handles both outcomes: a refusal shows the server's reason, and a success passes the mail id and
// the money to the mail store.
void ResMailReward(const CResponseTakeMailReward& reply) {
    if (reply.m_nResultID != 0) {
        PopUIManager::Instance().ShowFloat(reply.m_strReasonMessage);
    } else {
        MailManager::Instance().ResGetReward(reply.m_iMailID, reply.m_astMoney);
    }
}

void ResDeleteMail(const CResponseDeleteMail& reply) {
    MailManager::Instance().ResDeleteMail(reply.m_iMailID);
}

void NoticeAddMail(const CNotifyAddMail& push) {
    MailManager::Instance().AddMail(push.m_stMail);
}

// Shares the removal path of ResDeleteMail, so a mail removed by the server and one deleted by the
// player end in the same store call.
void NoticeDeleteMail(const CNotifyDeleteMail& push) {
    MailManager::Instance().ResDeleteMail(push.m_iMailID);
}

}  // namespace

void PlayerNetLogic::ListenToMail() {
    // The unary plus turns the captureless lambda into a plain function pointer, the same kind of
    // handler as the others. The lambda is needed because ResMailDate is a member and wants the
    // logic object.
    Listen(
        +[](const CResponseGetMailData& reply) { NetLogic<PlayerNetLogic>().ResMailDate(reply); });
    // The handler takes no message from which a type could be deduced, so the id is given
    // explicitly.
    ListenUnread(ResMailReaded, CResponseReadMail::kId);
    Listen(ResMailReward);
    ListenForSuccess(ResDeleteMail);
    Listen(NoticeAddMail);
    Listen(NoticeDeleteMail);
}

void PlayerNetLogic::ResMailDate(const CResponseGetMailData& reply) {
    if (reply.m_nResultID == 0) {
        m_iMailTotalPage = reply.m_iTotalPage;
        MailManager::Instance().ResMailList(reply.m_iPage, reply.m_iTotalPage, reply.m_astMail);
    } else if (m_iMailTotalPage == 0) {
        PopUIManager::Instance().ShowFloat(reply.m_szReasonMessage);
    }
}

void PlayerNetLogic::ReqMailData() {
    SendOwn<CRequestGetMailData>();
}

void PlayerNetLogic::MailReaded(int id) {
    SendOwn<CRequestReadMail>(id);
}

void PlayerNetLogic::ReqMailReward(int id) {
    SendOwn<CRequestTakeMailReward>(id);
}

void PlayerNetLogic::ReqDeleteMail(int id) {
    SendOwn<CRequestDeleteMail>(id);
}

}  // namespace lodestep
