/*
 * Listens for console commands and carries out those of a player who stands in the town. The
 * command's word picks the branch, and its amount is read as a sum, a target level or a template
 * id depending on that word. A branch that does its work sets m_Obeyed on the command. An unknown
 * id is refused by an exception before anything is given, and an unknown word leaves the flag as
 * it was.
 */
#include "devserver/features/progression/TownConsole.h"

#include "content/tables/Tables.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/PropDesc.h"
#include "content/tables/progress/LevelDesc.h"
#include "devserver/accounts/Wallet.h"
#include "devserver/features/Town.h"
#include "devserver/features/progression/Relics.h"
#include "devserver/realm/Refusal.h"

namespace lodestep::devserver {
namespace {

constexpr int kPropsGiven = 10;
constexpr int kHighestLevel = 99;

}  // namespace

TownConsole::TownConsole(Realm& realm) : m_Realm(realm) {
    realm.Events().m_Console.Listen(
        [this](Player& player, ConsoleCommand& command) { Obey(player, command); });
}

void TownConsole::Obey(Player& player, ConsoleCommand& command) {
    // In a run the run's own commands apply.
    if (!m_Realm.Get<Town>().Contains(player)) {
        return;
    }
    const Tables& tables = m_Realm.GetTables();
    const std::map<std::string_view, MoneyType> money{
        {"gold", MoneyType::Gold}, {"crystal", MoneyType::Diamonds}, {"bomb", MoneyType::Bomb},
        {"key", MoneyType::Key},   {"ticket", MoneyType::Ticket},    {"exp", MoneyType::Exp}};
    Account& account = player.Edit();
    if (const auto found = money.find(command.m_Word); found != money.end()) {
        // A negative amount takes money away, capped at what the account holds: -500 with 200 gold
        // left pays 200. Experience is not taken back, so a negative amount there becomes a grant
        // of 0.
        if (command.m_Amount >= 0 || found->second == MoneyType::Exp) {
            Grant(account, tables, found->second, std::max(command.m_Amount, 0));
        } else {
            Pay(account, found->second, std::min(-command.m_Amount, account.Money(found->second)));
        }
        command.m_Obeyed = true;
    } else if (command.m_Word == "level") {
        // The experience still missing is the cost of each level from the present one up to the
        // target, less what is already earned. From level 3 with 50 points, "level 5" grants
        // cost(3) + cost(4) - 50. A target at or below the present level adds no costs, and the
        // clamp turns the negative rest into 0.
        int64_t needed = -account.m_Exp;
        for (int level = account.m_Level; level < std::min(command.m_Amount, kHighestLevel);
             ++level) {
            needed += tables.LevelContainer().GetExpByLv(level);
        }
        Grant(account, tables, MoneyType::Exp,
              static_cast<int>(std::clamp<int64_t>(needed, 0, INT32_MAX)));
        command.m_Obeyed = true;
    } else if (command.m_Word == "prop") {
        if (!tables.PropContainer().GetPropDescById(command.m_Amount)) {
            throw Refusal(fmt::format("没有编号为 {} 的道具", command.m_Amount));
        }
        GrantProp(account, command.m_Amount, kPropsGiven);
        command.m_Obeyed = true;
    } else if (command.m_Word == "relic") {
        // The item table holds other kinds as well, so finding the id is not enough; the type must
        // also match.
        const ItemDesc* relic = tables.ItemContainer().GetItemData(command.m_Amount);
        if (!relic || relic->m_type != eItemType::Relic) {
            throw Refusal(fmt::format("没有编号为 {} 的密藏", command.m_Amount));
        }
        Relics::Give(account, command.m_Amount);
        command.m_Obeyed = true;
    }
}

}  // namespace lodestep::devserver
