// The player net logic's friend messages.
#include "core/LogicEventDispatcher.h"
#include "net/account/GameChar.h"
#include "services/logic/Messaging.h"
#include "services/logic/PlayerNetLogic.h"

namespace lodestep {

namespace {

// Asked for at every start of the town, so a failure is not worth a tip.
void ResponseGetFriendList(GameChar& account, const CResponseGetFriendList& reply) {
    // Registered with plain Listen, so refusals reach this handler too and it has to test the
    // result itself. On a non-zero result the lists already held by the account stay as they were.
    if (reply.m_nResultID == 0) {
        account.SetFriendList(reply.m_astFriend, reply.m_astApply);
    }
}

void ResponseApplyFriend(const CResponseApplyFriend&) {
    PopUIManager::Instance().ShowFloat("消息已发送!");
}

// The reply only confirms the sending. The account's friend data is changed by the
// NotifyFriendInfo push, not here.
void ResponseAddFriend(const CResponseAddFriend&) {
    PopUIManager::Instance().ShowFloat("消息已发送!");
}

void ResponseDeleteFriend(const CResponseDeleteFriend&) {
    PopUIManager::Instance().ShowFloat("删除好友成功");
}

// Removes the uins named in the reply, not those of the request, and does so before the event, so
// that a listener reading the account finds them gone.
void ResponseDeleteFriendApply(GameChar& account, const CResponseDeleteFriendApply& reply) {
    account.DeleteAplayFriend(reply.m_aiApplyUin);
    SendLogicEvent(LogicEventType::UpdateFriendAplay);
}

void ResponseGiveFriendGift(const CResponseGiveFriendGift&) {
    PopUIManager::Instance().ShowFloat("礼物已送出!");
}

void ResponseGetFriendGift(const CResponseGetFriendGift& reply) {
    PopUIManager::Instance().ShowAward("领取", reply.m_astMoney, reply.m_astProp, "领取礼物");
}

// Recommendations are not kept in the account. They travel in the event itself, so a view that is
// not listening at that moment does not find them there later.
void ResponseGetRecommendFriend(const CResponseGetRecommendFriend& reply) {
    SendLogicEvent(LogicEventType::RecommendFriend, {reply.m_astRecommendFriend});
}

// One push refreshes both views: the friend list and the list of applications each have their own
// event. The account is updated first because neither event carries data.
void NotifyFriendInfo(GameChar& account, const CNotifyFriendInfo& push) {
    account.UpateFriendInfo(push.m_astFriend);
    SendLogicEvent(LogicEventType::UpdateFriendInfo);
    SendLogicEvent(LogicEventType::UpdateFriendAplay);
}

// Only the friend list is affected, so the application event is not sent, unlike in
// NotifyFriendInfo.
void NotifyDeleteFriend(GameChar& account, const CNotifyDeleteFriend& push) {
    account.DeleteFriendInfo(push.m_iDstUin);
    SendLogicEvent(LogicEventType::UpdateFriendInfo);
}

void NotifyFriendApply(GameChar& account, const CNotifyFriendApply& push) {
    account.UpdateFriendAplay(push.m_stApply);
    SendLogicEvent(LogicEventType::UpdateFriendAplay);
}

}  // namespace

// No ids are passed, in contrast to the chat, since each message type here has a single handler.
// Handlers may take the account before the message or the message alone. The friend list uses
// Listen to keep its failures silent, while the other replies use ListenForSuccess.
void PlayerNetLogic::ListenToFriends() {
    Listen(ResponseGetFriendList);
    ListenForSuccess(ResponseApplyFriend);
    ListenForSuccess(ResponseAddFriend);
    ListenForSuccess(ResponseDeleteFriend);
    ListenForSuccess(ResponseDeleteFriendApply);
    ListenForSuccess(ResponseGiveFriendGift);
    ListenForSuccess(ResponseGetFriendGift);
    ListenForSuccess(ResponseGetRecommendFriend);
    Listen(NotifyFriendInfo);
    Listen(NotifyDeleteFriend);
    Listen(NotifyFriendApply);
}

void PlayerNetLogic::RequestGetFriendList() {
    SendOwn<CRequestGetFriendList>();
}

void PlayerNetLogic::RequestApplyFriend(int addUid) {
    SendOwn<CRequestApplyFriend>(addUid);
}

// Takes a list, so several applications can be turned down in one message. The account is not
// touched until the reply arrives.
void PlayerNetLogic::RequestDeleteFriendApply(const std::vector<int>& listUid) {
    SendOwn<CRequestDeleteFriendApply>(listUid);
}

void PlayerNetLogic::RequestAddFriend(int addUid) {
    SendOwn<CRequestAddFriend>(addUid);
}

void PlayerNetLogic::RequestDeleteFriend(int delUid) {
    SendOwn<CRequestDeleteFriend>(delUid);
}

void PlayerNetLogic::RequestGiveFriendGift(int uid) {
    SendOwn<CRequestGiveFriendGift>(uid);
}

void PlayerNetLogic::RequestGetFriendGift(int uid) {
    SendOwn<CRequestGetFriendGift>(uid);
}

void PlayerNetLogic::RequestGetRecommendFriend() {
    SendOwn<CRequestGetRecommendFriend>();
}

}  // namespace lodestep
