// The commands that are dispatched to the components of an entity, in the dungeon and in the town.
// They are plain values: a component that needs one later keeps a copy.
#pragma once

#include "engine/base/Math.h"
#include "protocol/scene/SceneTypes.h"

#include <array>
#include <cassert>
#include <concepts>
#include <span>

namespace lodestep {

// Each value belongs to exactly one record type below, which names it as its kID. Keep it so:
// CComponentAction tells records apart by this value alone, and two types sharing one would pass
// the check in Get and be read as each other.
enum class eComponentAction {
    Idle,
    CharacterMove,
    MonsterMove,
    OtherRoleMove,
    LobbyOtherMove,
    PetMove,
    CharacterJump,
    OtherRoleJump,
    JumpMove,
    MonsterJump,
    OnGround,
    FallDown,
    MoveTransmit,
    JumpTransmit,
    RollTransmit,
    Startle,
    MonsterAttack,
    CharacterAttack,
    PetAttack,
    AttackMove,
    FallIntoPit,
    AddForce,
    RealDead,
    CancelStun,
    Stun,
    PuppetMove,
    HitBack,
    LeaveScene,
    Sleep,
    Awake,
    Roll,
    Navigation,
};

// The const is part of the test: a static constexpr kID has the type const eComponentAction.
// CComponentAction has no kID, so it cannot be wrapped in another one.
template <class T>
concept ActionRecord = std::same_as<decltype(T::kID), const eComponentAction>;

// Refers to a record of any kind while it is being dispatched. Never store one.
class CComponentAction {
public:
    // Left implicit so that a record can be passed straight to a function that takes a
    // CComponentAction. It stores only the address; a temporary record lives until the end of the
    // full expression, which covers that call.
    template <ActionRecord Record>
    CComponentAction(const Record& record) : m_eActionID(Record::kID), m_record(&record) {}

    eComponentAction actionDefine() const { return m_eActionID; }

    // Check actionDefine first. The cast relies on the tag, and the assert is gone in builds that
    // define NDEBUG. The result refers to the caller's record, so copy it to keep it beyond the
    // dispatch.
    template <ActionRecord Record>
    const Record& Get() const {
        assert(m_eActionID == Record::kID);
        return *static_cast<const Record*>(m_record);
    }

private:
    eComponentAction m_eActionID;
    // The type is erased here and m_eActionID is its only trace, so the two are set together.
    const void* m_record;
};

// Carries nothing but its tag. The tag is a template argument, so each alias is a distinct type
// that Get can ask for.
template <eComponentAction ID>
struct SignalAction {
    static constexpr eComponentAction kID = ID;
};

using CIdleAction = SignalAction<eComponentAction::Idle>;
using COtherRoleMoveAction = SignalAction<eComponentAction::OtherRoleMove>;
using COnGroundAction = SignalAction<eComponentAction::OnGround>;
using CFallIntoPitAction = SignalAction<eComponentAction::FallIntoPit>;
using CCancelStunAction = SignalAction<eComponentAction::CancelStun>;
using CLeaveSceneAction = SignalAction<eComponentAction::LeaveScene>;
using CSleepAction = SignalAction<eComponentAction::Sleep>;

// The aliases share this layout but not a type: a CPetMoveAction cannot be passed where a
// CJumpMoveAction is expected.
template <eComponentAction ID>
struct DestinationAction {
    static constexpr eComponentAction kID = ID;
    Vector3 m_vDestPos{};
};

using CCharacterMoveAction = DestinationAction<eComponentAction::CharacterMove>;
using CLobbyOtherMoveAction = DestinationAction<eComponentAction::LobbyOtherMove>;
using CPetMoveAction = DestinationAction<eComponentAction::PetMove>;
using CJumpMoveAction = DestinationAction<eComponentAction::JumpMove>;
using CMoveTransmitAction = DestinationAction<eComponentAction::MoveTransmit>;
using CJumpTransmitAction = DestinationAction<eComponentAction::JumpTransmit>;
using CRollTransmitAction = DestinationAction<eComponentAction::RollTransmit>;
using CAttackMoveAction = DestinationAction<eComponentAction::AttackMove>;
using CPuppetMoveAction = DestinationAction<eComponentAction::PuppetMove>;
using CNavigationAction = DestinationAction<eComponentAction::Navigation>;

// Also the default of m_iJumpType, so a record left unfilled asks for this jump; a type of 2 would
// count as low.
constexpr int kNormalJump = 0;
constexpr int kLowJump = 1;  // as is any other value

template <eComponentAction ID>
struct RoleJumpAction {
    static constexpr eComponentAction kID = ID;
    int m_iJumpType = kNormalJump;
};

using CCharacterJumpAction = RoleJumpAction<eComponentAction::CharacterJump>;
using COtherRoleJumpAction = RoleJumpAction<eComponentAction::OtherRoleJump>;

// The way points of one monster move. The longest is a side step, a corner and the target.
class MovePath {
public:
    // An empty path, for which Points gives an empty span.
    MovePath() = default;
    // Implicit, so a single point can stand where a path is expected.
    MovePath(const Vector3& a) : m_points{a}, m_count(1) {}
    MovePath(const Vector3& a, const Vector3& b) : m_points{a, b}, m_count(2) {}
    MovePath(const Vector3& a, const Vector3& b, const Vector3& c)
        : m_points{a, b, c}, m_count(3) {}

    // Covers just the points given: a path built from two has a count of 2 and leaves out the
    // unused third slot. The span refers into this object and must not outlive it.
    std::span<const Vector3> Points() const { return {m_points.data(), m_count}; }

private:
    // Held in place, so copying a move record copies its way points too and the copy stands alone.
    std::array<Vector3, 3> m_points{};
    size_t m_count = 0;
};

struct CMonsterMoveAction {
    static constexpr eComponentAction kID = eComponentAction::MonsterMove;
    float m_fSpeed = 0;
    MovePath m_vDestList{};
    // kNoEntity stands for a move without a target.
    int m_iTargetID = kNoEntity;
};

struct CMonsterJumpAction {
    static constexpr eComponentAction kID = eComponentAction::MonsterJump;
    Vector3 m_vDirect{};
    float m_fSpeed = 0;  // upward
};

// Brings a role back from a pit.
struct CFallDownAction {
    // Unlike the signal CFallIntoPitAction, this one carries data: the position and the facing for
    // the return.
    static constexpr eComponentAction kID = eComponentAction::FallDown;
    Vector3 m_vFallDownPos{};
    int m_iFaceIndex = 0;
};

struct CStartleAction {
    static constexpr eComponentAction kID = eComponentAction::Startle;
    float m_fDurTime = 0;
    float m_fSpeed = 0;
    Vector3 m_vStartleDir{};
};

// A cast by a monster or a pet.
struct CMonsterAttackAction {
    static constexpr eComponentAction kID = eComponentAction::MonsterAttack;
    Vector3 m_vDirect{};
    int m_iSkillID = 0;
    Vector3 m_vTargetPos{};
    int m_iTargetID = kNoEntity;
    bool m_isTraceRole = false;
};

// A cast by a role.
struct CCastSkillAction {
    // The tag and the type have different names: a handler of CharacterAttack reads the record
    // with Get<CCastSkillAction>().
    static constexpr eComponentAction kID = eComponentAction::CharacterAttack;
    int m_iSkillID = 0;
    Vector3 m_vCastPos{};
    Vector3 m_vCastDirect{};
    Vector3 m_vTargetPos{};
    bool m_bAimed = false;  // m_vCastDirect holds whatever the role does meanwhile
};

// The fields stand in another order than in CMonsterAttackAction, which starts with a direction
// and puts the target's position before its id. Braced values fill them by position, so a list
// written for one does not suit the other.
struct CPetAttackAction {
    static constexpr eComponentAction kID = eComponentAction::PetAttack;
    int m_iSkillID = 0;
    Vector3 m_vCastPos{};
    int m_iTargetID = kNoEntity;
    Vector3 m_vTargetPos{};
};

// Replaces the velocity of a free body.
struct CAddForceAction {
    static constexpr eComponentAction kID = eComponentAction::AddForce;
    Vector3 m_vForceSpeed{};
};

struct CDeathAction {
    // Another tag that differs from its type's name: RealDead is read as CDeathAction.
    static constexpr eComponentAction kID = eComponentAction::RealDead;
    float m_fDurTime = 0;
};

struct CStunAction {
    static constexpr eComponentAction kID = eComponentAction::Stun;
    float m_fDurTime = 0;
    // Keeps kNoEntity when no scene object is behind the stun.
    int m_iEntityID = kNoEntity;  // the scene object that binds the host
};

struct CHitBackAction {
    static constexpr eComponentAction kID = eComponentAction::HitBack;
    Vector3 m_vHitBackDir{};
    float m_fSpeed = 0;
    float m_fDurTime = 0;
};

struct CAwakeAction {
    static constexpr eComponentAction kID = eComponentAction::Awake;
    float m_fAwakeTime = 0;
};

// Gives a direction, whereas CRollTransmitAction gives a destination.
struct CRollAction {
    static constexpr eComponentAction kID = eComponentAction::Roll;
    Vector3 m_vRollDir{};
};

}  // namespace lodestep
