/*
 * Finds the callback for a packet's message id and runs it on the body under a guard. AddListener
 * fills the id table, the only one RecieveMessage reads. Two more tables work by message name: one
 * holds handlers with their targets, the other the replies that answer each request.
 */
#include "net/NetMessageDispatcher.h"

#include "core/Debuger.h"
#include "engine/base/Guard.h"

namespace lodestep {

namespace {

// Silences only the log line for a handled message; the message is still dispatched.
bool IsTooFrequentToLog(NetMessageID id) {
    using enum NetMessageID;
    return id == MSG_NOTIFY_SCENE_EVENT || id == MSG_NOTIFY_LOBBY_EVENT || id == MSG_CLIENT_PING;
}

void ReportRepeated(const std::string& name) {
    Debuger::LogError("RegisterNetMsg: message is repeated: {}", name);
}

}  // namespace

NetMessageDispatcher& NetMessageDispatcher::Instance() {
    static NetMessageDispatcher instance;
    return instance;
}

void NetMessageDispatcher::AddListener(NetMessageID id, RecieveMessageCallback callback) {
    // try_emplace leaves an existing entry alone and reports false, so the first callback stays.
    if (!m_MessageCallbackDict.try_emplace(id, std::move(callback)).second) {
        ReportRepeated(ToString(id));
    }
}

void NetMessageDispatcher::RecieveMessage(const Packet& packet) {
    const NetMessageID id = packet.m_head.m_shMessageID;
    const auto found = m_MessageCallbackDict.find(id);
    if (found == m_MessageCallbackDict.end()) {
        Debuger::Log("recv message 0x{} without callback function.", ToHex(id));
        return;
    }
    if (!IsTooFrequentToLog(id)) {
        Debuger::Log("recv    message 0x{}", ToHex(id));
    }
    // A copy, because the callback may reset the game and with it this table.
    const RecieveMessageCallback callback = found->second;
    Guarded(typeid(NetMessageDispatcher), [&] {
        // False means the body could not be decoded.
        if (!callback(packet.m_body)) {
            Debuger::LogError("Dropped a malformed {} of {} bytes", ToString(id),
                              packet.m_body.size());
        }
    });
}

void NetMessageDispatcher::RegisterMsgHandler(const std::string& messageId,
                                              NetMessageHandler handler) {
    if (!m_NetMsgHandlerDic.try_emplace(messageId, std::move(handler)).second) {
        ReportRepeated(messageId);
    }
}

void NetMessageDispatcher::UnRegisterMsgHandler(const std::string& messageId) {
    m_NetMsgHandlerDic.erase(messageId);
}

void NetMessageDispatcher::UnRegisterMsgHandlers(const void* target) {
    // Targets are compared by address, and every named handler of that target goes, whatever its
    // message.
    std::erase_if(m_NetMsgHandlerDic,
                  [target](const auto& entry) { return entry.second.Target == target; });
}

void NetMessageDispatcher::AddNetMsgMap(const std::string& csMsgId, const std::string& scMsgId) {
    // The first reply creates the request's set; a repeated one changes nothing.
    m_NetMsgIdMapDic[csMsgId].insert(scMsgId);
}

void NetMessageDispatcher::DeleteNetMsgMap(const std::string& csMsgId) {
    m_NetMsgIdMapDic.erase(csMsgId);
}

bool NetMessageDispatcher::IsBlockMsg(const std::string& csMsgId) const {
    return m_NetMsgIdMapDic.contains(csMsgId);
}

bool NetMessageDispatcher::IsUnBlocked(const std::string& csMsgId,
                                       const std::string& scMsgId) const {
    // The first test keeps at() from throwing for an unknown request. After AddNetMsgMap("A",
    // "B"), the pair "A", "B" gives true, and "A", "C" or "X", "B" false.
    return IsBlockMsg(csMsgId) && m_NetMsgIdMapDic.at(csMsgId).contains(scMsgId);
}

}  // namespace lodestep
