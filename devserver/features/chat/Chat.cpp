/*
 * Checks a line of chat, puts the sender's details on it and pushes it to its listeners: all
 * players with a role, one target, or a team. Each handler is a template whose parameters fix the
 * id of the push and whether the text must be an emoji key, so the text and emoji requests share
 * one body. A failed check refuses the request before anything is sent.
 */
#include "devserver/features/chat/Chat.h"

#include "devserver/features/teams/Teams.h"
#include "devserver/realm/Names.h"

namespace lodestep::devserver {
namespace {

using enum NetMessageID;

constexpr size_t kLongestLine = 80;
constexpr int kEmojiCount = 12;

void RequireSpeakable(const std::string& message, bool isEmoji) {
    if (isEmoji) {
        const std::optional<int> key = ParseInt(message);
        // Turning the number back into text must give the same message, so only the plain form of
        // 1 to 12 passes: 7 is accepted, while 07 differs from its own round trip and is refused.
        Require(key && *key >= 1 && *key <= kEmojiCount && std::to_string(*key) == message,
                "没有这个表情");
    } else {
        Require(IsFitName(message, kLongestLine), "消息不能为空，也不能超过80个字");
    }
}

}  // namespace

Chat::Chat(Realm& realm) : m_Realm(realm) {
    // The handlers for text and emoji take the same request type, so the id that each one answers
    // has to be named here.
    realm.On(this, &Chat::World<MSG_NOTIFY_LOBBY_TALK, false>, MSG_LOBBY_TALK);
    realm.On(this, &Chat::World<MSG_NOTIFY_EMOTION_LOBBY_TALK, true>, MSG_EMOTION_LOBBY_TALK);
    realm.On(this, &Chat::World<MSG_NOTIFY_EMOTION_LOBBY_TALK2, true>, MSG_EMOTION_LOBBY_TALK2);
    realm.On(this, &Chat::Private<MSG_NOTIFY_PRIVATE_TALK, false>, MSG_PRIVATE_TALK);
    realm.On(this, &Chat::Private<MSG_NOTIFY_EMOTION_PRIVATE_TALK, true>, MSG_EMOTION_PRIVATE_TALK);
    realm.On(this, &Chat::Team<MSG_NOTIFY_TEAM_TALK, false>, MSG_TEAM_TALK);
    realm.On(this, &Chat::Team<MSG_NOTIFY_EMOTION_TEAM_TALK, true>, MSG_EMOTION_TEAM_TALK);
}

// Name, level and template come from the sender's account, not from the request, so a client
// cannot speak under another name.
CNotifyLobbyTalk Chat::LineOf(const Player& sender, const std::string& message) const {
    const Account& account = sender.Data();
    return {.m_iUin = account.m_Uin,
            .m_iTemplateID = account.m_TemplateId,
            .m_iLevel = account.m_Level,
            .m_szName = account.m_RoleName,
            .m_szMessage = message};
}

template <NetMessageID kPush, bool kIsEmoji>
CResponseLobbyTalk Chat::World(Player& player, const CRequestLobbyTalk& request) {
    Require(player.Data().HasRole(), "还没有角色");
    RequireSpeakable(request.m_szMessage, kIsEmoji);
    const CNotifyLobbyTalk line = LineOf(player, request.m_szMessage);
    // The sender is not skipped and hears the line as well. Whether a listener stands in the town
    // is not checked; having a role is enough.
    for (Player& listener : m_Realm.Players()) {
        if (listener.Data().HasRole()) {
            listener.Send(line, kPush);
        }
    }
    // Decided at compile time from the push id. The second emoji channel is left out, so its lines
    // do not count as a deed.
    if constexpr (kPush == MSG_NOTIFY_LOBBY_TALK || kPush == MSG_NOTIFY_EMOTION_LOBBY_TALK) {
        m_Realm.Events().m_Deed.Raise(player, {.m_Kind = Deed::Kind::SpeakInWorld});
    }
    return {.m_szMessage = request.m_szMessage};
}

// Only the target hears it; the sender keeps its own line from the reply.
template <NetMessageID kPush, bool kIsEmoji>
CResponsePrivateTalk Chat::Private(Player& player, const CRequestPrivateTalk& request) {
    RequireSpeakable(request.m_szMessage, kIsEmoji);
    Player* target = m_Realm.FindPlayer(request.m_iDstUin);
    // The null test has to come first. Talking to oneself is refused with the same words as an
    // unknown player.
    Require(target && target != &player && target->Data().HasRole(), "没有这个玩家");
    Require(target->IsOnline(), "对方不在线");
    target->Send(LineOf(player, request.m_szMessage), kPush);
    return {.m_iDstUin = request.m_iDstUin, .m_szMessage = request.m_szMessage};
}

template <NetMessageID kPush, bool kIsEmoji>
CResponseTeamTalk Chat::Team(Player& player, const CRequestTeamTalk& request) {
    RequireSpeakable(request.m_szMessage, kIsEmoji);
    // The word struct is needed, since inside this class the bare name Team finds the method
    // template first. Before a double colon, as in the loop below, only types are looked up.
    const struct Team* team = m_Realm.Get<Teams>().TeamOf(player.Uin());
    Require(team != nullptr, "你还没有队伍");
    const CNotifyTeamTalk line = LineOf(player, request.m_szMessage);
    for (const Team::Member& member : team->m_Members) {
        // Members who are unknown to the realm or offline are passed over, and the line is not
        // kept for them.
        if (Player* mate = m_Realm.FindPlayer(member.m_Uin); mate && mate->IsOnline()) {
            mate->Send(line, kPush);
        }
    }
    return {.m_szMessage = request.m_szMessage};
}

}  // namespace lodestep::devserver
