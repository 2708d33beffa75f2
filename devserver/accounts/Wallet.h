// Paying and rewarding an account. The realm tells the client of the new totals by itself.
#pragma once

#include "devserver/accounts/Account.h"

namespace lodestep {
class Tables;
}

namespace lodestep::devserver {

// These refuse the request when the account has too little.
void Pay(Account& account, MoneyType type, int amount);
void PayProp(Account& account, int propId, int count);

void GrantProp(Account& account, int propId, int count);
// Experience raises the level as far as it reaches.
void Grant(Account& account, const Tables& tables, MoneyType type, int amount);

}  // namespace lodestep::devserver
