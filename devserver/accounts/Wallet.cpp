/*
 * Changes the money, items and experience of an account. Payments check the balance first and
 * refuse before anything is changed, while grants go through Add, which keeps a total in range.
 */
#include "devserver/accounts/Wallet.h"

#include "content/tables/Tables.h"
#include "content/tables/progress/LevelDesc.h"
#include "devserver/realm/Refusal.h"
#include "engine/base/Math.h"

namespace lodestep::devserver {
namespace {

void Add(int& total, int amount) {
    constexpr int64_t kMostHeld = 999'999'999;
    // Summed in 64 bits so a large grant cannot overflow before the clamp; 5 and -8 give 0.
    total = static_cast<int>(Clamp<int64_t>(int64_t{total} + amount, 0, kMostHeld));
}

const char* ShortageOf(MoneyType type) {
    switch (type) {
        case MoneyType::Gold:
            return "金币不足";
        case MoneyType::Diamonds:
            return "钻石不足";
        default:
            return "货币不足";
    }
}

void GrantExp(Account& account, const LevelDescContainer& levels, int amount) {
    Add(account.m_Exp, amount);
    // A level is left only if the next has a positive figure. With costs of 100, 150 and 200, 260
    // experience at level 1 ends as 10 at level 3.
    while (levels.GetExpByLv(account.m_Level + 1) > 0 &&
           account.m_Exp >= levels.GetExpByLv(account.m_Level)) {
        account.m_Exp -= levels.GetExpByLv(account.m_Level++);
    }
    // At the last level, surplus experience is cut to that level's figure.
    account.m_Exp = std::min(account.m_Exp, levels.GetExpByLv(account.m_Level));
}

}  // namespace

void Pay(Account& account, MoneyType type, int amount) {
    // A negative amount is refused, as it would add money.
    Require(amount >= 0 && account.Money(type) >= amount, ShortageOf(type));
    account.m_Money[type] -= amount;
}

void PayProp(Account& account, int propId, int count) {
    Require(count >= 0 && account.PropCount(propId) >= count, "材料不足");
    GrantProp(account, propId, -count);
}

void GrantProp(Account& account, int propId, int count) {
    Add(account.m_Props[propId], count);
    // An item that is used up leaves no entry behind.
    if (account.m_Props[propId] == 0) {
        account.m_Props.erase(propId);
    }
}

void Grant(Account& account, const Tables& tables, MoneyType type, int amount) {
    if (type == MoneyType::Exp) {
        GrantExp(account, tables.LevelContainer(), amount);
    } else {
        Add(account.m_Money[type], amount);
    }
}

}  // namespace lodestep::devserver
