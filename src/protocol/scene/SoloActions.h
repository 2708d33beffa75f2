// What a client reports of the solo run that it simulates, and the message that batches it.
#pragma once

#include "engine/base/Math.h"
#include "protocol/NetMessageID.h"
#include "protocol/codec/WireForms.h"
#include "protocol/scene/SceneTypes.h"

namespace lodestep {

// Gives each action of the solo run a record with its own tag, kType, and a Fields method that
// lists what goes on the wire, in order. CSoloSceneAction gathers the records in a variant. An
// ActionQueue of that variant visits each entry, writes kType as one signed byte and then the
// fields, so a tag has to fit in -128 to 127. A new action needs a number here, a record with that
// kType and a place in the variant. The numbers are part of the message format, so existing ones
// keep their values; 17 to 25 are not assigned here.
enum class eSoloSceneAction {
    AddBullet = 1,
    DeleteBullet = 2,
    AddGeology = 3,
    DeleteGeology = 4,
    TakeDamage = 5,
    DeleteSceneObject = 6,
    DeleteBomb = 7,
    FallIntoPit = 8,
    Transmit = 9,
    AddMonster = 10,
    ItemOnGround = 11,
    EntityDetonate = 12,
    AddBuffer = 13,
    RemoveBuffer = 14,
    DeleteChest = 15,
    DeleteItem = 16,
    SpawnSceneObject = 26,
    Revive = 27,
    GameBalance = 28,
    JumpLand = 29,
    CastSkill = 30,
    CondDrop = 31,
    RelicAttack = 32,
    MonsterTreat = 33,
};

struct CSoloSceneAddBullet {
    static constexpr auto kType = eSoloSceneAction::AddBullet;
    // The ids are plain ints in memory and take their 16-bit form only in Fields. A value has to
    // lie in -32768 to 32767 to arrive unchanged.
    int m_shEntityID = 0;
    int m_shTemplateID = 0;
    int m_shHostID = 0;

    // The order of the arguments is the order on the wire, whatever the order of the members. With
    // the tag byte in front, this record takes 1 + 3 * 2 = 7 bytes in the queue.
    void Fields(auto& wire) { wire(Int16(m_shEntityID), Int16(m_shTemplateID), Int16(m_shHostID)); }
};

// Other records also hold nothing but an entity id and have the same body, so only the tag tells
// them apart. Each stays a type of its own because the queue finds the tag through the type that
// std::visit hands it.
struct CSoloSceneDeleteBullet {
    static constexpr auto kType = eSoloSceneAction::DeleteBullet;
    int m_shEntityID = 0;

    void Fields(auto& wire) { wire(Int16(m_shEntityID)); }
};

struct CSoloSceneAddGeology {
    static constexpr auto kType = eSoloSceneAction::AddGeology;
    int m_shEntityID = 0;
    int m_shTemplateID = 0;
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(Int16(m_shEntityID), Int16(m_shTemplateID), m_vPos); }
};

struct CSoloSceneDeleteGeology {
    static constexpr auto kType = eSoloSceneAction::DeleteGeology;
    int m_shEntityID = 0;

    void Fields(auto& wire) { wire(Int16(m_shEntityID)); }
};

// A hit landed; the server works out the amount.
struct CSoloSceneTakeDamage {
    static constexpr auto kType = eSoloSceneAction::TakeDamage;
    // CSceneLogic::ReportDamage fills this record by position: skill, source id, source position,
    // target id, target position. Swapping the two ids, or the two positions, would still compile
    // and report the hit the wrong way round.
    int m_shSkillID = 0;  // 0 for bullets, hazards and scene objects
    int m_shSrcEntityID = 0;
    Vector3 m_vSrcPos{};
    int m_shDstEntityID = 0;
    Vector3 m_vDstPos{};

    void Fields(auto& wire) {
        wire(Int16(m_shSkillID), Int16(m_shSrcEntityID), m_vSrcPos, Int16(m_shDstEntityID),
             m_vDstPos);
    }
};

struct CSoloSceneDeleteSceneObject {
    static constexpr auto kType = eSoloSceneAction::DeleteSceneObject;
    int m_shEntityID = 0;

    void Fields(auto& wire) { wire(Int16(m_shEntityID)); }
};

struct CSoloSceneDeleteBomb {
    static constexpr auto kType = eSoloSceneAction::DeleteBomb;
    int m_shEntityID = 0;

    void Fields(auto& wire) { wire(Int16(m_shEntityID)); }
};

struct CSoloSceneFallIntoPit {
    static constexpr auto kType = eSoloSceneAction::FallIntoPit;
    int m_shEntityID = 0;
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(Int16(m_shEntityID), m_vPos); }
};

// The role stands at a room's border; it crosses on the server's answer.
struct CSoloSceneTransmit {
    static constexpr auto kType = eSoloSceneAction::Transmit;
    // A room key goes out at its full 64 bits, without the Int16 wrapper that the entity ids have,
    // as it packs two room coordinates into one number.
    int64_t m_lNewWaveID = 0;
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(m_lNewWaveID, m_vPos); }
};

struct CSoloSceneAddMonster {
    static constexpr auto kType = eSoloSceneAction::AddMonster;
    // The host comes first here but last in CSoloSceneAddBullet, both as a member and on the wire,
    // so a list of initial values cannot be carried over from one record to the other.
    int m_shHostID = 0;
    int m_shEntityID = 0;
    int m_shTemplateID = 0;

    void Fields(auto& wire) { wire(Int16(m_shHostID), Int16(m_shEntityID), Int16(m_shTemplateID)); }
};

struct CSoloSceneItemOnGround {
    static constexpr auto kType = eSoloSceneAction::ItemOnGround;
    int m_shEntityID = 0;
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(Int16(m_shEntityID), m_vPos); }
};

struct CSoloSceneEntityDetonate {
    static constexpr auto kType = eSoloSceneAction::EntityDetonate;
    int m_shEntityID = 0;

    void Fields(auto& wire) { wire(Int16(m_shEntityID)); }
};

struct CSoloSceneAddBuffer {
    static constexpr auto kType = eSoloSceneAction::AddBuffer;
    int m_shSrcEntityID = 0;
    Vector3 m_vSrcPos{};
    int m_shDstEntityID = 0;
    Vector3 m_vDstPos{};
    // An enum in memory, narrowed to 16 bits by Fields like the ids.
    eBufferResID m_shBuffID{};

    void Fields(auto& wire) {
        wire(Int16(m_shSrcEntityID), m_vSrcPos, Int16(m_shDstEntityID), m_vDstPos,
             Int16(m_shBuffID));
    }
};

// Has the same body as CSoloSceneAddBuffer. Only the tag says whether the buff comes or goes, so a
// change to the fields of one does not reach the other by itself.
struct CSoloSceneRemoveBuffer {
    static constexpr auto kType = eSoloSceneAction::RemoveBuffer;
    int m_shSrcEntityID = 0;
    Vector3 m_vSrcPos{};
    int m_shDstEntityID = 0;
    Vector3 m_vDstPos{};
    eBufferResID m_shBuffID{};

    void Fields(auto& wire) {
        wire(Int16(m_shSrcEntityID), m_vSrcPos, Int16(m_shDstEntityID), m_vDstPos,
             Int16(m_shBuffID));
    }
};

struct CSoloSceneDeleteChest {
    static constexpr auto kType = eSoloSceneAction::DeleteChest;
    int m_shEntityID = 0;

    void Fields(auto& wire) { wire(Int16(m_shEntityID)); }
};

struct CSoloSceneDeleteItem {
    static constexpr auto kType = eSoloSceneAction::DeleteItem;
    int m_shEntityID = 0;

    void Fields(auto& wire) { wire(Int16(m_shEntityID)); }
};

struct CSoloSceneSpawnSceneObject {
    static constexpr auto kType = eSoloSceneAction::SpawnSceneObject;
    // The template is all that is reported: the record has neither an entity id nor a position for
    // the new object.
    int m_shTemplateID = 0;

    void Fields(auto& wire) { wire(Int16(m_shTemplateID)); }
};

struct CSoloSceneRevive {
    static constexpr auto kType = eSoloSceneAction::Revive;
    Vector3 m_vPos{};
    Vector3 m_vFace{};

    void Fields(auto& wire) { wire(m_vPos, m_vFace); }
};

struct CSoloSceneGameBalance {
    static constexpr auto kType = eSoloSceneAction::GameBalance;

    // Nothing follows the tag, so the whole entry is one byte. Fields still has to exist, as it is
    // called the same way for each record of the variant.
    void Fields(auto&) {}
};

struct CSoloSceneJumpLand {
    static constexpr auto kType = eSoloSceneAction::JumpLand;
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(m_vPos); }
};

struct CSoloSceneCastSkill {
    static constexpr auto kType = eSoloSceneAction::CastSkill;
    int m_shSkillID = 0;
    Vector3 m_vCastPos{};
    int m_shBombEntityID = 0;  // kNoEntity unless a bomb was placed

    void Fields(auto& wire) { wire(Int16(m_shSkillID), m_vCastPos, Int16(m_shBombEntityID)); }
};

// Every trigger plate of the room is pressed.
struct CSoloSceneCondDrop {
    static constexpr auto kType = eSoloSceneAction::CondDrop;

    void Fields(auto&) {}
};

// The source is given by relic and position only. There is no source entity id, unlike in
// CSoloSceneTakeDamage.
struct CSoloSceneRelicAttack {
    static constexpr auto kType = eSoloSceneAction::RelicAttack;
    int m_shRelicID = 0;
    Vector3 m_vSrcPos{};
    int m_shDstEntityID = 0;
    Vector3 m_vDstPos{};

    void Fields(auto& wire) {
        wire(Int16(m_shRelicID), m_vSrcPos, Int16(m_shDstEntityID), m_vDstPos);
    }
};

// Names the skill and both entities, but carries no positions and no amount.
struct CSoloSceneMonsterTreat {
    static constexpr auto kType = eSoloSceneAction::MonsterTreat;
    int m_shSkillID = 0;
    int m_shSrcEntityID = 0;
    int m_shDstEntityID = 0;

    void Fields(auto& wire) {
        wire(Int16(m_shSkillID), Int16(m_shSrcEntityID), Int16(m_shDstEntityID));
    }
};

using CSoloSceneAction = std::variant<
    CSoloSceneAddBullet, CSoloSceneDeleteBullet, CSoloSceneAddGeology, CSoloSceneDeleteGeology,
    CSoloSceneTakeDamage, CSoloSceneDeleteSceneObject, CSoloSceneDeleteBomb, CSoloSceneFallIntoPit,
    CSoloSceneTransmit, CSoloSceneAddMonster, CSoloSceneItemOnGround, CSoloSceneEntityDetonate,
    CSoloSceneAddBuffer, CSoloSceneRemoveBuffer, CSoloSceneDeleteChest, CSoloSceneDeleteItem,
    CSoloSceneSpawnSceneObject, CSoloSceneRevive, CSoloSceneGameBalance, CSoloSceneJumpLand,
    CSoloSceneCastSkill, CSoloSceneCondDrop, CSoloSceneRelicAttack, CSoloSceneMonsterTreat>;

// Describes the message as a tagged list of the variant. ActionQueue lays out its body by hand, as
// a 16-bit count followed by the tag and fields of each entry, so a change to the layout of the
// list has to be made in both places.
struct CRequestSoloAction {
    static constexpr auto kId = NetMessageID::MSG_SCELE_SOLO_ACTION;
    std::vector<CSoloSceneAction> m_astAction{};

    void Fields(auto& wire) { wire(TaggedList(m_astAction, LogUnknownSceneType)); }
};

}  // namespace lodestep
