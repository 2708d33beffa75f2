// What a role brings into a fight, worked out from its account.
#pragma once

#include "devserver/accounts/Account.h"

namespace lodestep {
class Tables;
}

namespace lodestep::devserver {

struct Attributes {
    int m_MaxHp = 0;
    int m_Melee = 0;
    int m_Throw = 0;
    int m_Bomb = 0;
    // Both in thousandths: the chance of a critical hit, and the damage that one adds.
    int m_Crit = 0;
    int m_CritHurt = 0;

    // Into any of the messages that carry the seven values.
    void Fill(auto& message, int currentHp) const {
        message.m_iCurHP = currentHp;
        message.m_iMaxHP = m_MaxHp;
        message.m_iComAtk = m_Melee;
        message.m_iThrowAtk = m_Throw;
        message.m_iBombAtk = m_Bomb;
        message.m_iCrit = m_Crit;
        message.m_iCritHurt = m_CritHurt;
    }
    bool operator==(const Attributes&) const = default;
};

Attributes AttributesOf(const Account& account, const Tables& tables);

}  // namespace lodestep::devserver
