// How the net logics send and listen. A message's id is its `kId` unless one is given.
//
// A handler is a function of the message, or of the account model and the message. The second kind
// is skipped while there is no model.
#pragma once

#include "core/GamePlayer.h"
#include "net/NetMessageDispatcher.h"
#include "net/NetworkManager.h"
#include "ui/PopUIManager.h"

namespace lodestep {

// Sends a request whose first field is the own uin and whose others are `fields`.
template <class Request>
void SendAsSelf(NetMessageID id, const auto&... fields) {
    SendToGameServer(id, Request{GamePlayer::ClientUniqueUserId(), fields...});
}

template <class Request>
void SendOwn(const auto&... fields) {
    SendAsSelf<Request>(Request::kId, fields...);
}

template <class Message>
void Deliver(void (*handler)(const Message&), const Message& message) {
    handler(message);
}

template <class Message>
void Deliver(void (*handler)(GameChar&, const Message&), const Message& message) {
    if (GameChar* account = GamePlayer::Instance()) {
        handler(*account, message);
    }
}

template <class Message>
Message HandledBy(void (*handler)(const Message&));
template <class Message>
Message HandledBy(void (*handler)(GameChar&, const Message&));

template <class Handler, class Message = decltype(HandledBy(Handler{}))>
void Listen(Handler handler, NetMessageID id = Message::kId) {
    NetMessageDispatcher::Instance().AddListener<Message>(
        id, [handler](const Message& message) { Deliver(handler, message); });
}

// A refusal only shows its reason as a floating tip; the handler sees the successes.
template <class Handler, class Reply = decltype(HandledBy(Handler{}))>
void ListenForSuccess(Handler handler, NetMessageID id = Reply::kId) {
    NetMessageDispatcher::Instance().AddListener<Reply>(id, [handler](const Reply& reply) {
        if (reply.m_nResultID != 0) {
            PopUIManager::Instance().ShowFloat(reply.m_szReasonMessage);
        } else {
            Deliver(handler, reply);
        }
    });
}

// For a message whose body is not read.
inline void ListenUnread(void (*handler)(), NetMessageID id) {
    NetMessageDispatcher::Instance().AddListener(id, [handler](ByteSpan) {
        handler();
        return true;
    });
}

}  // namespace lodestep
