// The player net logic's equipment, gem and relic messages.
#include <fmt/core.h>

#include "content/tables/DataManager.h"
#include "content/tables/goods/PropDesc.h"
#include "core/LogicEventDispatcher.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/ProgressionMessages.h"
#include "services/logic/Messaging.h"
#include "services/logic/PlayerNetLogic.h"

namespace lodestep {

namespace {

// The listeners check the result and update the model.
void ResTalentUpgrade(const CResponseEquipUpgrade& reply) {
    // Passes on the whole reply, refusals included, because it is registered with Listen.
    SendLogicEvent(LogicEventType::UpgrageNotice, {reply});
}

// The slot in the account is written before the event goes out. The event repeats equipment, slot
// and gem in that order, so listeners depend on the positions.
void ResponseGemInlay(GameChar& account, const CResponseGemInlay& reply) {
    account.UpdateEquipSlotInfo(reply.m_iEquipID, reply.m_iGemSlot, reply.m_iGemID);
    SendLogicEvent(LogicEventType::UpdateGemSlotInfo,
                   {reply.m_iEquipID, reply.m_iGemSlot, reply.m_iGemID});
}

void ResponseGemCompose(const CResponseGemCompose& reply) {
    const PropDesc* gem = DataManager::Instance().PropContainer().GetPropDescById(reply.m_iGemID);
    // A gem id that is not in the prop table ends the handler: neither the message nor the
    // ComposeGenSucc event follows.
    if (!gem) {
        return;
    }
    // The count comes from the reply, not from the request. With a count of 3 and a gem named A
    // the text reads "合成3颗A成功!".
    PopUIManager::Instance().ShowFloat(
        fmt::format("合成{}颗{}成功!", reply.m_iGemCount, gem->m_name));
    SendLogicEvent(LogicEventType::ComposeGenSucc);
}

// Sends UpdatePackWareRelic without an argument. ResponseDecomposeRelic sends the same event with
// one, so listeners must cope with both forms.
void ResponseUpdateRelicSlot(GameChar& account, const CResponseUpdateRelicSlot& reply) {
    account.UpdateRelicSolt(reply.m_astRelic);
    SendLogicEvent(LogicEventType::UpdatePackWareRelic);
}

void ResponseUpgradeRelic(GameChar& account, const CResponseUpgradeRelic& reply) {
    account.UpdateRelicInfo(reply.m_iUniqueKey, reply.m_iRelicLv, reply.m_iRelicExp);
    SendLogicEvent(LogicEventType::UpdateUpgradeRelic);
}

// Two lists of the reply are used for different ends: m_astRelic goes into the account and
// m_astAward is what the player sees. The empty braces stand where other handlers pass money.
void ResponseDrawRelic(GameChar& account, const CResponseDrawRelic& reply) {
    account.AddRelic(reply.m_astRelic);
    PopUIManager::Instance().ShowAward("领取", {}, reply.m_astAward, "奖励");
}

void ResponseDecomposeRelic(GameChar& account, const CResponseDecomposeRelic& reply) {
    // Argument of the event below, which tells listeners that the relic list changed through
    // decomposing and not through a slot update.
    constexpr int kAfterDecomposing = 1;
    // The relics go first, so that by the time the event is sent the account no longer holds the
    // decomposed keys.
    account.DeleteRelic(reply.m_aiUniqueKey);
    PopUIManager::Instance().ShowAward("领取", {}, reply.m_astProp, "分解碎片");
    SendLogicEvent(LogicEventType::UpdatePackWareRelic, {kAfterDecomposing});
}

void ResponseExchangeRelic(GameChar& account, const CResponseExchangeRelic& reply) {
    account.AddRelic(reply.m_stRelic);
    SendLogicEvent(LogicEventType::BuyRelicSucc);
    // ShowAward wants a list of props, while the reply holds one relic. A relic with id 7 becomes
    // the single entry {7, 1}, where 1 is the count.
    const std::vector<CPropInfo> bought{{reply.m_stRelic.m_iRelicID, 1}};
    PopUIManager::Instance().ShowAward("确定", {}, bought, "购买获得");
}

// The reply and the push are separate types with the same four field names, hence a template. The
// event's order is count 1, time 1, count 2, time 2, and listeners read it by position.
template <class Message>
void AnnounceRelicFreeData(const Message& data) {
    SendLogicEvent(LogicEventType::RelicFreeData,
                   {data.m_iRelicDrawCount1, data.m_iRemainedFreeTime1, data.m_iRelicDrawCount2,
                    data.m_iRemainedFreeTime2});
}

void ResponseGetRelicFreeData(const CResponseGetRelicFreeData& reply) {
    AnnounceRelicFreeData(reply);
}

void NotifyRelicFreeData(const CNotifyRelicFreeData& push) {
    AnnounceRelicFreeData(push);
}

}  // namespace

void PlayerNetLogic::ListenToProgression() {
    // Plain Listen, since the listeners of the event check the result themselves. ListenForSuccess
    // would keep refusals from them.
    Listen(ResTalentUpgrade);
    ListenForSuccess(ResponseGemInlay);
    ListenForSuccess(ResponseGemCompose);
    ListenForSuccess(ResponseUpdateRelicSlot);
    ListenForSuccess(ResponseUpgradeRelic);
    ListenForSuccess(ResponseDrawRelic);
    ListenForSuccess(ResponseDecomposeRelic);
    ListenForSuccess(ResponseExchangeRelic);
    ListenForSuccess(ResponseGetRelicFreeData);
    Listen(NotifyRelicFreeData);
}

void PlayerNetLogic::ReqTalentUpgrade(int iUpgradeID) {
    SendOwn<CRequestEquipUpgrade>(iUpgradeID);
}

void PlayerNetLogic::RequestGemInlay(int equipId, int slotId, int gemId) {
    SendOwn<CRequestGemInlay>(equipId, slotId, gemId);
}

void PlayerNetLogic::RequestGemCompose(int gemId, int num) {
    SendOwn<CRequestGemCompose>(gemId, num);
}

void PlayerNetLogic::RequestUpdateRelicSlot(int uniqueKey, int slotID) {
    SendOwn<CRequestUpdateRelicSlot>(uniqueKey, slotID);
}

// Each entry of listPropInfo is a prop id with its count. The relic's new level and experience
// come back in the reply and are taken over from there, not computed here.
void PlayerNetLogic::RequestUpgradeRelic(int uniqueKey,
                                         const std::vector<CPropInfo>& listPropInfo) {
    SendOwn<CRequestUpgradeRelic>(uniqueKey, listPropInfo);
}

void PlayerNetLogic::RequestDrawRelic(int drawType, int drawCount, int kind) {
    SendOwn<CRequestDrawRelic>(drawType, drawCount, kind);
}

// Takes the unique keys of owned relics, not relic ids. RequestExchangeRelic, by contrast, takes a
// relic id.
void PlayerNetLogic::RequestDecomposeRelic(const std::vector<int>& listUniqueKey) {
    SendOwn<CRequestDecomposeRelic>(listUniqueKey);
}

void PlayerNetLogic::RequestExchangeRelic(int relicID) {
    SendOwn<CRequestExchangeRelic>(relicID);
}

void PlayerNetLogic::RequestGetRelicFreeData() {
    SendOwn<CRequestGetRelicFreeData>();
}

}  // namespace lodestep
