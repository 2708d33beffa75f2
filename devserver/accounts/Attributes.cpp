/*
 * Works out fighting values from a role's character row, level, equipment and gems. AttributesOf
 * starts from the character's base values and adds one bonus after another through Strengthen;
 * gems first have their attribute name turned into an equipment type by StrengthenedBy, so both
 * sources share that switch. Nothing is kept between calls, and the account is only read.
 */
#include "devserver/accounts/Attributes.h"

#include "content/tables/Tables.h"
#include "content/tables/battle/CharacterDesc.h"
#include "content/tables/goods/EquipDesc.h"
#include "content/tables/goods/PropDesc.h"

namespace lodestep::devserver {
namespace {

// Counted from level 1, which adds nothing: level 10 adds 4 * 9 = 36.
constexpr int kHpPerLevel = 4;
// In thousandths, so a role starts with a 5% chance of a critical hit, which adds 50% damage.
constexpr int kBaseCrit = 50;
constexpr int kBaseCritHurt = 500;

void Strengthen(Attributes& attributes, EquipType equipment, int amount) {
    switch (equipment) {
        case EquipType::CommonAttack:
            attributes.m_Melee += amount;
            break;
        case EquipType::Boomerang:
            attributes.m_Throw += amount;
            break;
        case EquipType::MaxHp:
            attributes.m_MaxHp += amount;
            break;
        case EquipType::BombAttack:
            attributes.m_Bomb += amount;
            break;
        case EquipType::Crit:
            attributes.m_Crit += amount;
            break;
        // Types without a case, None among them, change nothing.
        default:
            break;
    }
}

// A gem names what it strengthens as equipment rows do.
EquipType StrengthenedBy(std::string_view attribute) {
    constexpr std::pair<std::string_view, EquipType> kAttributes[] = {
        {"commonAttack", EquipType::CommonAttack},
        {"throwAttack", EquipType::Boomerang},
        {"maxHp", EquipType::MaxHp},
        {"bombAttack", EquipType::BombAttack},
        {"crit", EquipType::Crit}};
    for (const auto& [name, type] : kAttributes) {
        if (name == attribute) {
            return type;
        }
    }
    return EquipType::None;
}

}  // namespace

Attributes AttributesOf(const Account& account, const Tables& tables) {
    // Without a role, or with a template that has no character row, all values stay zero.
    const CharacterDesc* character =
        account.HasRole() ? tables.CharacterContainer().GetCharacterDescByID(account.m_TemplateId)
                          : nullptr;
    if (!character) {
        return {};
    }
    Attributes attributes{.m_MaxHp = character->m_hp + kHpPerLevel * (account.m_Level - 1),
                          .m_Melee = character->m_commonAttack,
                          .m_Throw = character->m_throwAttack,
                          .m_Bomb = character->m_bombAttack,
                          .m_Crit = kBaseCrit,
                          .m_CritHurt = kBaseCritHurt};
    for (const CEquipInfo& equipment : account.m_Equipment) {
        // Equipment without a row for its type and level gives no bonus, but its gems below still
        // count.
        if (const EquipDesc* row = tables.EquipContainer().GetEquipDescByTypeAndLv(
                equipment.m_iEquipID, equipment.m_iEquipLv)) {
            // The id of an equipment row doubles as its EquipType.
            Strengthen(attributes, static_cast<EquipType>(row->m_id), row->m_attr_value);
        }
        for (const int gem : {equipment.m_iGemID1, equipment.m_iGemID2}) {
            // A gem id that has no row is skipped.
            if (const PropDesc* row = tables.PropContainer().GetPropDescById(gem)) {
                Strengthen(attributes, StrengthenedBy(row->m_attr_type), row->m_attr_value);
            }
        }
    }
    return attributes;
}

}  // namespace lodestep::devserver
