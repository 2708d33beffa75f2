// The chat history of this run, by channel, and the table of emoji.
#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/lobby/ChatMessages.h"

#include <deque>
#include <map>

namespace lodestep {

// Name and text are as another player wrote them: escape them before drawing them as markup.
struct ChatInfo {
    int m_iUid = 0;
    int m_iTemplateId = 0;
    int m_iLv = 0;
    std::string m_strName;
    bool m_bMsg = true;  // false: `m_strMsg` is an emoji's key
    std::string m_strMsg;
    bool m_bFriend = false;  // when the line arrived; never set in a private conversation
};

// The latest lines, oldest first.
using ChatLog = std::deque<ChatInfo>;

class ChatManage {
public:
    using EmojiTable = OrderedMap<std::string, std::vector<std::string>>;

    static ChatManage& Instance();
    void Reset() { *this = {}; }

    // From an emoji's key to its frames in the atlas "ChatMojo".
    static const EmojiTable& DicEmoji();

    const ChatLog& ListChatWorld() const { return m_listChatWorld; }
    const ChatLog& ListChatTeam() const { return m_listChatTeam; }
    // The private conversations by the other player's uin.
    const std::map<int, ChatLog>& DicChatInfo() const { return m_dicChatInfo; }

    // A channel's last few lines, as markup that is safe to draw.
    std::string GetWorldChatContent() const;
    std::string GetTeamChatContent() const;

    // From the server; `bMsg` tells a text from an emoji.
    void NotifyLobbyTalk(const CNotifyLobbyTalk& push, bool bMsg);
    void NotifyTeamTalk(const CNotifyTeamTalk& push, bool bMsg);
    void NotifyPrivateTalk(const CNotifyPrivateTalk& push, bool bMsg);
    void ResponsePrivateTalk(const CResponsePrivateTalk& reply, bool bMsg);

private:
    void AddChatInfo(int uid, ChatInfo info);

    ChatLog m_listChatWorld;
    ChatLog m_listChatTeam;
    std::map<int, ChatLog> m_dicChatInfo;
};

}  // namespace lodestep
