// Routes each received packet to the one callback registered for its message id.
#pragma once

#include "protocol/CodeEngine.h"
#include "protocol/Packet.h"

#include <any>
#include <functional>
#include <map>
#include <set>
#include <typeindex>

namespace lodestep {

// Takes a packet's body; false when that is malformed, in which case nothing was applied.
using RecieveMessageCallback = std::function<bool(ByteSpan body)>;
using NetMessageDelegate = std::function<void(const std::any& message)>;

struct NetMessageHandler {
    std::type_index MsgObjType;
    NetMessageDelegate MsgHandleFunc;
    const void* Target;
};

class NetMessageDispatcher {
public:
    static NetMessageDispatcher& Instance();

    // An id keeps its first callback; a second one is an error.
    void AddListener(NetMessageID id, RecieveMessageCallback callback);

    // The handler is called with the decoded message, and never with a malformed one.
    template <class Message>
    void AddListener(NetMessageID id, auto handler) {
        AddListener(id, [handler = std::move(handler)](ByteSpan body) {
            const std::optional<Message> message = CodeEngine::decode<Message>(body);
            if (message) {
                handler(*message);
            }
            return message.has_value();
        });
    }

    void RecieveMessage(const Packet& packet);

    // A request is expected to be answered when its id has a callback.
    bool IsBlockMsg(NetMessageID id) const { return m_MessageCallbackDict.contains(id); }
    bool IsUnBlocked(NetMessageID id) const { return IsBlockMsg(id); }

    void Clear() { *this = {}; }
    // Starts over with an empty dispatcher. References to the instance stay good.
    void Release() { Clear(); }

    // Tables by message name, for a protocol that names its messages. Dispatch does not use them.
    template <class T>
    void RegisterMsgHandler(const std::string& messageId, const void* target,
                            NetMessageDelegate func) {
        RegisterMsgHandler(messageId, {typeid(T), std::move(func), target});
    }
    void UnRegisterMsgHandler(const std::string& messageId);
    void UnRegisterMsgHandlers(const void* target);
    void AddNetMsgMap(const std::string& csMsgId, const std::string& scMsgId);
    void DeleteNetMsgMap(const std::string& csMsgId);
    bool IsBlockMsg(const std::string& csMsgId) const;
    bool IsUnBlocked(const std::string& csMsgId, const std::string& scMsgId) const;

private:
    void RegisterMsgHandler(const std::string& messageId, NetMessageHandler handler);

    std::map<NetMessageID, RecieveMessageCallback> m_MessageCallbackDict;
    std::map<std::string, NetMessageHandler> m_NetMsgHandlerDic;
    std::map<std::string, std::set<std::string>> m_NetMsgIdMapDic;
};

}  // namespace lodestep
