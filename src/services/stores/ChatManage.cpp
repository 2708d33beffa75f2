/*
 * Keeps the latest chat lines of the world channel, the team channel and each private
 * conversation, and tells listeners about new ones through logic events. A message from the server
 * becomes a `ChatInfo`, is appended to its log and is then announced, so a listener finds the log
 * up to date. The two channels also send a second event with a preview of their last lines.
 */
#include "services/stores/ChatManage.h"

#include "core/GamePlayer.h"
#include "core/LogicEventDispatcher.h"
#include "engine/widgets/text/Markup.h"
#include "net/account/GameChar.h"

#include <fmt/core.h>

namespace lodestep {

namespace {

constexpr size_t kLinesKept = 50;
constexpr size_t kLinesPreviewed = 4;
constexpr int kEmojiCount = 12;
constexpr int kEmojiFrames = 4;

// Keys run from "1" to "12", each with its frame names in ascending order: key "3" gets mojo_3_00
// to mojo_3_03.
ChatManage::EmojiTable MakeEmojiTable() {
    ChatManage::EmojiTable table;
    for (int emoji = 1; emoji <= kEmojiCount; ++emoji) {
        for (int frame = 0; frame < kEmojiFrames; ++frame) {
            table[std::to_string(emoji)].push_back(fmt::format("mojo_{}_{:02}", emoji, frame));
        }
    }
    return table;
}

ChatInfo Line(const CNotifyLobbyTalk& push, bool bMsg) {
    return {push.m_iUin, push.m_iTemplateID, push.m_iLevel, push.m_szName, bMsg, push.m_szMessage};
}

// The friend flag is settled here, once, so a later change to the friend list leaves old lines as
// they are. Without a current player it stays false.
ChatInfo ChannelLine(const CNotifyLobbyTalk& push, bool bMsg) {
    const GameChar* account = GamePlayer::Instance();
    ChatInfo line = Line(push, bMsg);
    line.m_bFriend = account && account->GetFriendInfo(push.m_iUin);
    return line;
}

void Append(ChatLog& log, ChatInfo line) {
    log.push_back(std::move(line));
    // Each call adds one line, so dropping one is enough to hold the limit: the 51st line pushes
    // out the first.
    if (log.size() > kLinesKept) {
        log.pop_front();
    }
}

std::string Preview(const ChatLog& log, std::string_view channel) {
    std::string text;
    // Taking the smaller of the two keeps the unsigned subtraction from wrapping: with 2 lines the
    // loop starts at 0, with 50 at 46.
    for (size_t i = log.size() - std::min(log.size(), kLinesPreviewed); i < log.size(); ++i) {
        if (!text.empty()) {
            text += '\n';
        }
        text += fmt::format("<color=red>[{}]</color>{}:{}", channel, EscapeMarkup(log[i].m_strName),
                            EscapeMarkup(log[i].m_strMsg));
    }
    return text;
}

}  // namespace

ChatManage& ChatManage::Instance() {
    static ChatManage instance;
    return instance;
}

const ChatManage::EmojiTable& ChatManage::DicEmoji() {
    static const EmojiTable table = MakeEmojiTable();
    return table;
}

std::string ChatManage::GetWorldChatContent() const {
    return Preview(m_listChatWorld, "世界");
}

std::string ChatManage::GetTeamChatContent() const {
    return Preview(m_listChatTeam, "组队");
}

void ChatManage::NotifyLobbyTalk(const CNotifyLobbyTalk& push, bool bMsg) {
    Append(m_listChatWorld, ChannelLine(push, bMsg));
    SendLogicEvent(LogicEventType::NotifyLobbyTalk);
    SendLogicEvent(LogicEventType::UpdateWorldChat, {GetWorldChatContent()});
}

void ChatManage::NotifyTeamTalk(const CNotifyTeamTalk& push, bool bMsg) {
    Append(m_listChatTeam, ChannelLine(push, bMsg));
    // Trimming takes from the front, so the back is still the line just added.
    SendLogicEvent(LogicEventType::NotifyTeamTalk, {m_listChatTeam.back()});
    SendLogicEvent(LogicEventType::UpdateTeamChat, {GetTeamChatContent()});
}

void ChatManage::NotifyPrivateTalk(const CNotifyPrivateTalk& push, bool bMsg) {
    AddChatInfo(push.m_iUin, Line(push, bMsg));
}

void ChatManage::ResponsePrivateTalk(const CResponsePrivateTalk& reply, bool bMsg) {
    if (const GameChar* self = GamePlayer::Instance()) {
        // The player's own line is filed under the receiver, so both sides of a conversation share
        // one log.
        AddChatInfo(reply.m_iDstUin, {GamePlayer::ClientUniqueUserId(), self->TemplateId(),
                                      self->PlayerLv(), self->StrName(), bMsg, reply.m_szMessage});
    }
}

void ChatManage::AddChatInfo(int uid, ChatInfo info) {
    Append(m_dicChatInfo[uid], std::move(info));
    SendLogicEvent(LogicEventType::NotifyPrivateTalk);
}

}  // namespace lodestep
