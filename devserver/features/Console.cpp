#include "devserver/features/Console.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace lodestep::devserver {

Console::Console(Realm& realm) : m_Realm(realm) {
    realm.On(this, &Console::Execute);
}

void Console::Execute(Player& player, const CRequestGMCommand& request) {
    const std::string_view text = Trim(request.m_strGM);
    if (!m_Realm.Options().m_AllowConsole) {
        Log::Info(
            "Refusing console command {:?} from player {}: the server runs without "
            "--allow-console",
            text, player.Uin());
        throw Refusal("服务器没有开启控制台");
    }
    const std::string_view word = text.substr(0, text.find_first_of(" -0123456789"));
    const int amount = ParseInt(text.substr(word.size())).value_or(0);
    m_Realm.Events().m_Console.Raise(player, {word, amount, request.m_vPos});
}

}  // namespace lodestep::devserver
