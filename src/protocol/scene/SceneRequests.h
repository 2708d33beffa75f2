// The requests that a client sends one at a time around and during a run, and their answers.
#pragma once

#include "engine/base/Math.h"
#include "protocol/NetMessageID.h"
#include "protocol/codec/WireForms.h"

namespace lodestep {

// The request and its answer share one id, so the direction of travel decides which of the two
// structs decodes a message.
struct CRequestCommonChallenge {
    static constexpr auto kId = NetMessageID::MSG_SCENE_COMMON_CHALLENGE;
    int m_iUin = 0;
    int m_iChapterID = 0;
    int m_iMapIndex = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iChapterID, m_iMapIndex); }
};

struct CResponseCommonChallenge {
    static constexpr auto kId = NetMessageID::MSG_SCENE_COMMON_CHALLENGE;
    int16_t m_nResultID = 0;
    std::string m_szReasonMessage{};
    int m_iUin = 0;
    int m_iChapterID = 0;
    int m_iMapIndex = 0;

    void Fields(auto& wire) {
        // Result deals with the code and the reason first, and its return value says whether the
        // echoed ids follow. After a refusal they stay 0 in a fresh struct.
        if (wire.Result(m_nResultID, m_szReasonMessage)) {
            wire(m_iUin, m_iChapterID, m_iMapIndex);
        }
    }
};

// Unlike the common challenge, this names no chapter: the map index alone picks the stage.
struct CRequestEliteChallenge {
    static constexpr auto kId = NetMessageID::MSG_SCENE_ELITE_CHALLENGE;
    int m_iUin = 0;
    int m_iMapIndex = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iMapIndex); }
};

struct CResponseEliteChallenge {
    static constexpr auto kId = NetMessageID::MSG_SCENE_ELITE_CHALLENGE;
    int16_t m_nResultID = 0;
    std::string m_szReasonMessage{};
    int m_iUin = 0;
    int m_iMapIndex = 0;

    void Fields(auto& wire) {
        if (wire.Result(m_nResultID, m_szReasonMessage)) {
            wire(m_iUin, m_iMapIndex);
        }
    }
};

struct CRequestSceneMatch {
    static constexpr auto kId = NetMessageID::MSG_SCENE_MATCH;
    int m_iUin = 0;
    int m_iWorldID = 0;
    int m_iMode = 0;

    // Only the mode is narrowed to a byte; the two ids keep their full width.
    void Fields(auto& wire) { wire(m_iUin, m_iWorldID, Int8(m_iMode)); }
};

struct CResponseSceneMatch {
    static constexpr auto kId = NetMessageID::MSG_SCENE_MATCH;
    int16_t m_nResultID = 0;
    std::string m_szReason{};
    int m_iUin = 0;

    void Fields(auto& wire) {
        if (wire.Result(m_nResultID, m_szReason)) {
            wire(m_iUin);
        }
    }
};

// Despite the name there is no percentage in the body, just who reports and for which template.
struct RequestSceneLoadedProgress {
    static constexpr auto kId = NetMessageID::MSG_LOAD_SCENE_PROGRESS;
    int m_iUin = 0;
    int m_iTemplateID = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iTemplateID); }
};

struct ResponseSceneLoadedProgress {
    static constexpr auto kId = NetMessageID::MSG_LOAD_SCENE_PROGRESS;
    int16_t m_nResultID = 0;
    std::string m_szReason{};
    int m_iUin = 0;
    int m_iTemplateID = 0;

    void Fields(auto& wire) {
        if (wire.Result(m_nResultID, m_szReason)) {
            wire(m_iUin, m_iTemplateID);
        }
    }
};

// Carries both ends of a step, so the receiver can compare the start with where it believes the
// role to be. The body names no role.
struct RequestMoveOperation {
    static constexpr auto kId = NetMessageID::MSG_SCENE_MOVE_OPERATION;
    Vector3 m_vSourcePos{};
    Vector3 m_vDestPos{};
    // A face index, numbered as in eDoorFace: 1 is Forward and 4 is Right.
    int m_cDestFacing = 0;
    int m_isTerminus = 0;  // 1 once the role has stopped

    void Fields(auto& wire) {
        wire(m_vSourcePos, m_vDestPos, Int8(m_cDestFacing), Int8(m_isTerminus));
    }
};

struct CRequestJumpOperation {
    static constexpr auto kId = NetMessageID::MSG_SCENE_JUMP_OPERATION;
    Vector3 m_vJumpPos{};
    int m_iJumpType = 0;

    void Fields(auto& wire) { wire(m_vJumpPos, Int8(m_iJumpType)); }
};

// Unlike the roll answer, this one has no reason text and sends the position whatever the result
// is. Reading it through Result would change the layout.
struct CResponseJumpOperation {
    static constexpr auto kId = NetMessageID::MSG_SCENE_JUMP_OPERATION;
    int16_t m_nResultID = 0;
    Vector3 m_vJumpPos{};

    void Fields(auto& wire) { wire(m_nResultID, m_vJumpPos); }
};

struct CRequestRollOperation {
    static constexpr auto kId = NetMessageID::MSG_SCENE_ROLL_OPERATION;
    Vector3 m_vDestPos{};

    void Fields(auto& wire) { wire(m_vDestPos); }
};

struct CResponseRollOperation {
    static constexpr auto kId = NetMessageID::MSG_SCENE_ROLL_OPERATION;
    int16_t m_nResultID = 0;
    std::string m_szReasonMessage{};
    Vector3 m_vDestPos{};

    void Fields(auto& wire) {
        // A refused roll brings no position, so m_vDestPos is meaningful only when this branch was
        // taken.
        if (wire.Result(m_nResultID, m_szReasonMessage)) {
            wire(m_vDestPos);
        }
    }
};

// Opens a chest, a door or an iron wall, as its message id says.
struct CRequestUseKey {
    // What is opened is told by the id alone, as the body is the same for all three. There is no
    // kId, so the sender has to pass the right one.
    int m_iEntityID = 0;
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(m_iEntityID, m_vPos); }
};

struct CRequestUsePotion {
    static constexpr auto kId = NetMessageID::MSG_SCENE_USE_POTION;
    int m_iPotionID = 0;
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(m_iPotionID, m_vPos); }
};

// The goods are named by their entity in the scene, not by template, and no price is sent.
struct CRequestBuyGoods {
    static constexpr auto kId = NetMessageID::MSG_SCENE_BUY_SHOP_GOODS;
    int m_iEntityID = 0;
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(m_iEntityID, m_vPos); }
};

// Answers a key, a potion, a purchase or the portal.
struct ResponseCommonToClint {
    int16_t m_iResultID = 0;
    int m_iEntityID = 0;
    std::string m_szReasonMessage{};

    void Fields(auto& wire) {
        // The code has to be read before the test below can use it, hence two calls. With result 0
        // the message ends after the entity id; with result 3 the reason text follows. The entity
        // id travels in both cases, which Result could not express with its fixed code-then-reason
        // start.
        wire(m_iResultID, m_iEntityID);
        if (m_iResultID != 0) {
            wire(m_szReasonMessage);
        }
    }
};

// One request can name several items, all picked up from the single position given.
struct CRequestPickUpItem {
    static constexpr auto kId = NetMessageID::MSG_SCENE_PICK_UP_ITEM;
    std::vector<int> m_aiEntityID{};
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(m_aiEntityID, m_vPos); }
};

struct CResponsePickUpItem {
    static constexpr auto kId = NetMessageID::MSG_SCENE_PICK_UP_ITEM;
    int16_t m_nResultID = 0;
    std::string m_szReason{};
    // The answer has a list of its own, so the format lets it differ from the list that was
    // requested.
    std::vector<int> m_aiEntityID{};

    void Fields(auto& wire) {
        if (wire.Result(m_nResultID, m_szReason)) {
            wire(m_aiEntityID);
        }
    }
};

struct RequestAltarPray {
    static constexpr auto kId = NetMessageID::MSG_SCENE_ALTAR_ROOM_PRAY;
    int m_iPrayType = 0;

    void Fields(auto& wire) { wire(m_iPrayType); }
};

struct ResponseAltarPray {
    static constexpr auto kId = NetMessageID::MSG_SCENE_ALTAR_ROOM_PRAY;
    int16_t m_iResultID = 0;
    int m_iPrayType = 0;
    int m_iCurseID = 0;
    std::string m_szReasonMessage{};

    void Fields(auto& wire) {
        // The pray type and curse id travel even on failure, and the reason comes last, only for a
        // nonzero result. A reader should check the result before using the curse id.
        wire(m_iResultID, m_iPrayType, m_iCurseID);
        if (m_iResultID != 0) {
            wire(m_szReasonMessage);
        }
    }
};

struct CRequestSceneInteract {
    static constexpr auto kId = NetMessageID::MSG_SCENE_INTERACT;
    int m_iEntity = 0;

    void Fields(auto& wire) { wire(m_iEntity); }
};

struct CRequestGetAttrInfo {
    static constexpr auto kId = NetMessageID::MSG_GET_ATTR_INFO;
    int m_iUin = 0;

    void Fields(auto& wire) { wire(m_iUin); }
};

// A flat set of combat figures for one player, present only on success; zeros after a refusal are
// defaults, not real values.
struct CResponseGetAttrInfo {
    static constexpr auto kId = NetMessageID::MSG_GET_ATTR_INFO;
    int16_t m_nResultID = 0;
    std::string m_szReasonMessage{};
    int m_iUin = 0;
    int m_iCurHP = 0;
    int m_iMaxHP = 0;
    int m_iComAtk = 0;
    int m_iThrowAtk = 0;
    int m_iBombAtk = 0;
    int m_iCrit = 0;
    int m_iCritHurt = 0;

    void Fields(auto& wire) {
        if (wire.Result(m_nResultID, m_szReasonMessage)) {
            // Current HP comes before maximum HP here, the reverse of RoleLayout, which sends the
            // total first.
            wire(m_iUin, m_iCurHP, m_iMaxHP, m_iComAtk, m_iThrowAtk, m_iBombAtk, m_iCrit,
                 m_iCritHurt);
        }
    }
};

// Names the one to revive by entity id, not by uin as the account-level requests do.
struct CRequestSceneRevive {
    static constexpr auto kId = NetMessageID::MSG_SCENE_REVIVE;
    int m_iEntityID = 0;

    void Fields(auto& wire) { wire(m_iEntityID); }
};

struct CResponseSceneRevive {
    static constexpr auto kId = NetMessageID::MSG_SCENE_REVIVE;
    int16_t m_nResultID = 0;
    std::string m_szReasonMessage{};
    int m_iEntityID = 0;

    void Fields(auto& wire) {
        if (wire.Result(m_nResultID, m_szReasonMessage)) {
            wire(m_iEntityID);
        }
    }
};

// The protocol reserves the bodies below; neither end sends them.

struct RequestSceneAction {
    static constexpr auto kId = NetMessageID::MSG_SCENE_ACTION;
    int m_iUin = 0;
    // A direction vector, unlike the one-byte face index of RequestMoveOperation.
    Vector3 m_cFacing{};
    int m_iAction = 0;
    int m_iArg = 0;

    void Fields(auto& wire) { wire(m_iUin, m_cFacing, m_iAction, m_iArg); }
};

struct RequestCommonToServer {
    int m_iEntityID = 0;

    void Fields(auto& wire) { wire(m_iEntityID); }
};

struct CResponseCastSkill {
    // A plain field here: it does not gate the rest, so the skill and cast data are laid out for a
    // failed cast too.
    int16_t m_nResultID = 0;
    int m_iSkillID = 0;
    Vector3 m_vCastPos{};
    Vector2 m_vCastDirect{};

    void Fields(auto& wire) { wire(m_nResultID, m_iSkillID, m_vCastPos, m_vCastDirect); }
};

struct KillMonster {
    int m_iMonsterID = 0;
    int m_iKillCount = 0;

    void Fields(auto& wire) { wire(m_iMonsterID, m_iKillCount); }
};

// Has the same fields, in the same order and widths, as CServerFallIntoPitAction, but without a
// kType it can't join the action batch.
struct EventFallIntoPit {
    int m_iEntityID = 0;
    Vector3 m_vFallPos{};

    void Fields(auto& wire) { wire(Int16(m_iEntityID), m_vFallPos); }
};

}  // namespace lodestep
