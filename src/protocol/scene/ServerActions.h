// What a client reports of its own player in a team run, and the message that batches it.
#pragma once

#include "engine/base/Math.h"
#include "protocol/NetMessageID.h"
#include "protocol/codec/WireForms.h"
#include "protocol/scene/SceneTypes.h"

namespace lodestep {

// These numbers identify the actions between both ends, so existing ones must keep their values
// and a new action takes a new number. Zero is not used.
enum class eServerSceneAction {
    CastSkill = 1,
    RoleAttack = 2,
    AddBoomerang = 3,
    DeleteBoomerang = 4,
    BoomerangAttack = 5,
    FallIntoPit = 6,
    RelicAttack = 7,
    PetAttack = 8,
};

// The body does not say who casts, because a client reports only its own player.
struct CServerCastSkillAction {
    static constexpr auto kType = eServerSceneAction::CastSkill;
    int m_iSkillID = 0;
    Vector3 m_vCastPos{};
    Vector2 m_vCastDirect{};  // (x, z)

    void Fields(auto& wire) { wire(m_iSkillID, m_vCastPos, m_vCastDirect); }
};

struct CServerCharacterAttackAction {
    static constexpr auto kType = eServerSceneAction::RoleAttack;
    Vector3 m_vCharacterPos{};
    int m_shTargetID = 0;
    Vector3 m_vTargetPos{};

    void Fields(auto& wire) { wire(m_vCharacterPos, Int16(m_shTargetID), m_vTargetPos); }
};

struct CServerAddBoomerangAction {
    static constexpr auto kType = eServerSceneAction::AddBoomerang;
    // A boomerang's id is its thrower's plus kBoomerangIDOffset: thrower 12 gives 30012. The sum
    // has to fit the 16-bit field, which as a signed number ends at 32767.
    int m_shEntityID = 0;
    int m_shTemplateID = 0;
    int m_shHostID = 0;

    void Fields(auto& wire) { wire(Int16(m_shEntityID), Int16(m_shTemplateID), Int16(m_shHostID)); }
};

// The id must be the one that CServerAddBoomerangAction announced, as nothing else here identifies
// the boomerang.
struct CServerDeleteBoomerangAction {
    static constexpr auto kType = eServerSceneAction::DeleteBoomerang;
    int m_shEntityID = 0;

    void Fields(auto& wire) { wire(Int16(m_shEntityID)); }
};

struct CServerBoomerangAttackAction {
    static constexpr auto kType = eServerSceneAction::BoomerangAttack;
    int m_shSrcEntityID = 0;
    Vector3 m_vSrcPos{};
    int m_shDstEntityID = 0;
    Vector3 m_vDstPos{};

    void Fields(auto& wire) {
        wire(Int16(m_shSrcEntityID), m_vSrcPos, Int16(m_shDstEntityID), m_vDstPos);
    }
};

struct CServerFallIntoPitAction {
    static constexpr auto kType = eServerSceneAction::FallIntoPit;
    int m_shEntityID = 0;
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(Int16(m_shEntityID), m_vPos); }
};

struct CServerSceneRelicAttack {
    static constexpr auto kType = eServerSceneAction::RelicAttack;
    int m_shRelicID = 0;
    Vector3 m_vSrcPos{};
    int m_shDstEntityID = 0;
    Vector3 m_vDstPos{};

    void Fields(auto& wire) {
        wire(Int16(m_shRelicID), m_vSrcPos, Int16(m_shDstEntityID), m_vDstPos);
    }
};

// Gives the pet's position but not the target's, unlike the other attack actions, so the receiver
// has to look the target up by its id.
struct CServerScenePetAttack {
    static constexpr auto kType = eServerSceneAction::PetAttack;
    int m_shPetID = 0;
    int m_shSkillID = 0;
    int m_shDstEntityID = 0;
    Vector3 m_vPetPos{};

    void Fields(auto& wire) {
        wire(Int16(m_shPetID), Int16(m_shSkillID), Int16(m_shDstEntityID), m_vPetPos);
    }
};

using CServerSceneAction =
    std::variant<CServerCastSkillAction, CServerCharacterAttackAction, CServerAddBoomerangAction,
                 CServerDeleteBoomerangAction, CServerBoomerangAttackAction,
                 CServerFallIntoPitAction, CServerSceneRelicAttack, CServerScenePetAttack>;

// Actions of different kinds share one list. To add a kind, give its struct a kType and add the
// struct to the variant above.
struct CRequestServerAction {
    static constexpr auto kId = NetMessageID::MSG_SCENE_SERVER_ACTION;
    std::vector<CServerSceneAction> m_stActionList{};

    // An action carries no length of its own, so the size of an unknown one can't be told and the
    // actions after it can't be found. The callback logs the code at which decoding stops.
    void Fields(auto& wire) { wire(TaggedList(m_stActionList, LogUnknownSceneType)); }
};

}  // namespace lodestep
