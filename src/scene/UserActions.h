// The player's commands, as the input hands them to whichever simulation is running.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

enum class eUserActionID {
    Jump = 1,
    CastSkill,
    OpenChest,
    OpenDoor,
    UsePotion,
    OpenIronWall,
    PickUpItem,
    BuyShopGoods,
    AltarPray,
    UsePortal,
    CancelStun,
    Interact,
    RequestBalance
};

struct CUserAction {
    const eUserActionID m_eActionID;

    // The one record of a kind that the input fills. A role may hold on to it as its delayed
    // command, so that a later press replaces what it is waiting to do.
    template <class Action>
    static Action& Shared() {
        static Action action;
        return action;
    }

    // Null when the command is of another kind.
    template <class Action>
    Action* As() {
        return m_eActionID == Action::kID ? static_cast<Action*>(this) : nullptr;
    }
    template <class Action>
    const Action* As() const {
        return const_cast<CUserAction*>(this)->As<Action>();
    }
};

template <eUserActionID ID>
struct UserActionOf : CUserAction {
    static constexpr eUserActionID kID = ID;

    UserActionOf() : CUserAction{ID} {}
};

template <eUserActionID ID>
struct UserActionOnEntity : UserActionOf<ID> {
    int m_iEntityID = 0;
};

struct CUserCastSkillAction : UserActionOf<eUserActionID::CastSkill> {
    int m_iSkillID = 0;
    Vector3 m_vCastPos{};
    Vector2 m_vCastDirect{};  // (x, z)
    // Thrown along m_vCastDirect, as the town's aim stick asks, rather than the way the role faces.
    bool m_bAimed = false;
};

struct CUserUsePotionAction : UserActionOf<eUserActionID::UsePotion> {
    int m_iPotionID = 0;
};

struct CUserAltarPrayAction : UserActionOf<eUserActionID::AltarPray> {
    int m_iPrayType = 0;
};

struct CUserJumpAction : UserActionOf<eUserActionID::Jump> {};
struct CUserUsePortalAction : UserActionOf<eUserActionID::UsePortal> {};
struct CUserCancelStunAction : UserActionOf<eUserActionID::CancelStun> {};
struct CUserRequestBalanceAction : UserActionOf<eUserActionID::RequestBalance> {};
struct CUserOpenChestAction : UserActionOnEntity<eUserActionID::OpenChest> {};
struct CUserOpenDoorAction : UserActionOnEntity<eUserActionID::OpenDoor> {};
struct CUserOpenIronWallAction : UserActionOnEntity<eUserActionID::OpenIronWall> {};
struct CUserPickUpItemAction : UserActionOnEntity<eUserActionID::PickUpItem> {};
struct CUserBuyShopGoodsAction : UserActionOnEntity<eUserActionID::BuyShopGoods> {};
struct CUserInteractAction : UserActionOnEntity<eUserActionID::Interact> {};

}  // namespace lodestep
