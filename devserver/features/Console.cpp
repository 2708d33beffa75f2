#include "devserver/features/Console.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "protocol/lobby/ChatMessages.h"

namespace lodestep::devserver {
namespace {

// The protocol has no answer to a command, so the console speaks to its player alone as a line
// of the world channel, from no player: no uin and no level, which the client draws without a
// head, a level or a player's card. The line carries the player's own look all the same, which a
// client that draws a head for every line has a row for.
CNotifyLobbyTalk ConsoleLine(const Player& player, std::string message) {
    return {.m_iUin = 0,
            .m_iTemplateID = player.Data().m_TemplateId,
            .m_iLevel = 0,
            .m_szName = "控制台",
            .m_szMessage = std::move(message)};
}

}  // namespace

Console::Console(Realm& realm) : m_Realm(realm) {
    realm.On(this, &Console::Execute);
}

void Console::Execute(Player& player, const CRequestGMCommand& request) {
    const std::string_view text = Trim(request.m_strGM);
    try {
        Obey(player, text, request.m_vPos);
    } catch (const Refusal& refusal) {
        Log::Info("Refusing console command {:?} from player {}: {}", text, player.Uin(),
                  refusal.what());
        player.Send(ConsoleLine(player, refusal.what()), NetMessageID::MSG_NOTIFY_LOBBY_TALK);
    }
}

void Console::Obey(Player& player, std::string_view text, const Vector3& position) {
    if (!m_Realm.Options().m_AllowConsole) {
        throw Refusal("服务器没有开启控制台（启动时加上 --allow-console）");
    }
    Require(!text.empty(), "请先输入命令");
    // Every command is a word and a whole number: gold100, level 5, key-1.
    const std::string_view word = text.substr(0, text.find_first_of(" -0123456789"));
    const std::string_view number = Trim(text.substr(word.size()));
    Require(!number.empty(), "命令后面要带一个数，例如 gold100");
    const std::optional<int> amount = ParseInt(number);
    if (!amount) {
        throw Refusal(fmt::format("“{}”不是整数", number));
    }
    ConsoleCommand command{word, *amount, position};
    m_Realm.Events().m_Console.Raise(player, command);
    if (!command.m_Obeyed) {
        throw Refusal(fmt::format("没有“{}”这个命令", text));
    }
}

}  // namespace lodestep::devserver
