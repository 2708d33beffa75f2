/*
 * Simulates the player's own role frame by frame and tells the scene what came of it. Update runs
 * the pet and the base class first, then resumes a granted walk, advances the cooldowns and reads
 * the joystick; the movement gathered in m_vMovement is resolved last, against walls, pits and the
 * floor. SettleOnGround decides m_bIsOnGround, on which walking, picking up, landing and
 * invincibility depend. UpdateLate then reports the position in a server scene, or looks for a new
 * room in a solo one.
 */
#include "scene/entities/roles/GameXRole.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/BeHitDesc.h"
#include "content/tables/settings/SpecialKeyContainer.h"
#include "core/Debuger.h"
#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/SceneView.h"
#include "scene/behaviour/motion/FallComponents.h"
#include "scene/behaviour/motion/PhysicalComponent.h"
#include "scene/behaviour/skill/SkillComponent.h"
#include "scene/behaviour/states/HitReactions.h"
#include "scene/behaviour/states/RoleLeaps.h"
#include "scene/behaviour/states/RoleWalks.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/RoleCollision.h"
#include "scene/grid/SceneCollide.h"

namespace lodestep {

namespace {

constexpr float kPitSpeedRatio = 0.2f;
constexpr float kSmallestStep = 0.001f;
constexpr float kLedgeReach = 0.01f;  // how far above its feet the rim of a pit still holds a role
constexpr float kPickUpRadius = 0.2f;

}  // namespace

CGameXRole::CGameXRole() : CGameXPlayer(kKind) {
    AttachComponent<CSelfRoleMoveComponent>();
    AttachComponent<CCharacterJumpComponent>();
    AttachComponent<CStartleComponent>();
    AttachComponent<CFallIntoPitComponent>();
    AttachComponent<CFallDownComponent>();
    AttachComponent<CDeathComponent>();
    AttachComponent<CTransmitComponent>();
    AttachComponent<CPhysicalComponent>();
    AttachComponent<CHitBackComponent>();
    AttachComponent<CStunComponent>();
    AttachComponent<CRollComponent>();
}

// The order matters. IsDead is asked first because ReadRecord clears the flag, and the reporter is
// reset after ReadRecord because its starting position comes from the record. A walk granted
// earlier is forgotten, or ResumeTransmit would lead the role off to an old target.
void CGameXRole::Initialize(const GameEntity& stRole) {
    if (IsDead()) {  // the pit or the stun that it died in must not outlast a revival
        m_stMachine->ForceToDefaultState(true);
        m_eLastState = eStateDefine::IDLE;
    }
    m_commands.Initialize();
    DispatchAction(CLeaveSceneAction{});
    ReadRecord(stRole);
    m_positionReporter.Reset(m_vPos);
    ForgetTransmit();
    m_stPet.Initialize(stRole);
}

void CGameXRole::OnEnterScene(CSceneLogic* stScene) {
    // A run starts in room 0, but a reconnection finds the role wherever it was.
    const bool isReturning = m_stScene != nullptr;
    if (!isReturning) {
        SetDead(false);
    }
    CGameXPlayer::OnEnterScene(stScene);
    m_stPet.OnEnterScene(stScene);
    // A returning role looks its room up by position, which the record has already set. The last
    // room is unknown after either kind of entry and starts at 0.
    ResetWaveID(isReturning ? stScene->GetWaveID(m_vPos) : 0);
    m_lLastWaveID = 0;
    m_itemCollector.Reset();
}

void CGameXRole::OnLeaveScene() {
    m_commands.RemoveDelayAction();
    m_stPet.OnLeaveScene();
    CGameXPlayer::OnLeaveScene();
}

void CGameXRole::Update(float fDeltaTime) {
    if (IsDead() || !m_stScene) {
        return;
    }
    m_stPet.Update(fDeltaTime);
    CGameXPlayer::Update(fDeltaTime);
    // Comes before UpdateMove, so that a granted walk gets its chance before the joystick can
    // change the state.
    ResumeTransmit();
    m_commands.UpdateSkillCD(fDeltaTime);
    UpdateMove();
    SyncEntityState();
    UpdateRelic(fDeltaTime);
    ResolveMovement();
}

void CGameXRole::UpdateLate(float fDeltaTime) {
    if (IsInServerScene()) {
        m_positionReporter.CheckReportPos(*this, m_eLastState, fDeltaTime);
    } else if (m_stScene) {
        CheckTransmit();
    }
}

std::optional<Vector3> CGameXRole::Steering() const {
    if (const auto stick = View().GetSelfDirection()) {
        return Vector3{stick->x, 0, stick->y};
    }
    return std::nullopt;
}

// Switches between IDLE and MOVE only. Every other state ignores the stick here, so a cast, jump
// or stun is not cut short by steering.
void CGameXRole::UpdateMove() {
    const eStateDefine state = GetState();
    if (!Steering()) {
        if (state == eStateDefine::MOVE) {
            DispatchAction(CIdleAction{});
        }
    } else if (m_bIsOnGround && state == eStateDefine::IDLE) {
        DispatchAction(CCharacterMoveAction{});
    }
}

float CGameXRole::GetMoveSpeed() const {
    // At a base speed of 0.7 a role in a pit moves at 0.14.
    return CGameXPlayer::GetMoveSpeed() * (m_isInPit ? kPitSpeedRatio : 1);
}

void CGameXRole::ResolveMovement() {
    if (CGameExtention::IsZero(m_vMovement)) {
        SyncEntityPosition();  // a turn or a placement must still reach the view
    }
    const Vector3 ori = m_vPos;
    // Taking the movement also empties it, so it is applied once, even when a check below returns
    // early.
    Vector3 next = ori + std::exchange(m_vMovement, {});
    // A NaN or infinite step is dropped before it can reach the grid or m_vPos, from which no
    // later step could recover.
    if (!IsFinite(next)) {
        return;
    }
    // A walk between rooms and a drop into the scene must cross cells that would otherwise block
    // the role.
    const bool passesWalls =
        m_eLastState == eStateDefine::TRANSMIT || m_eLastState == eStateDefine::FALL_DOWN;
    if (!passesWalls) {
        // A startled role that hits a blocking cell stops there instead of sliding along it.
        const bool maySlide = GetState() != eStateDefine::STARTLE;
        next = AdapaterPosition(m_stScene->GetSceneCollide(), ori, next, m_fRadius, maySlide);
    }
    // A tiny step loses its horizontal part, so the role does not creep along a wall, but it keeps
    // its height.
    if (CGameExtention::Distance(next, ori) < kSmallestStep) {
        next = {ori.x, next.y, ori.z};
    }
    if (NearlyEqual(next, ori)) {
        return;
    }

    // SettleOnGround overwrites the flag, so the old value is kept to tell a landing from
    // standing: COnGroundAction goes out just on the change from air to ground.
    const bool wasOnGround = m_bIsOnGround;
    next.y = SettleOnGround(ori, next);
    m_vPos = next;
    m_stPet.OnHostMove();
    SyncEntityPosition();
    if (m_bIsOnGround) {
        // Only a role on the ground is caught by weed or picks things up; in a jump it passes over
        // both.
        CheckStunAndBind();
        m_itemCollector.TryPickUpItem(*this, kPickUpRadius);
        if (!wasOnGround) {
            DispatchAction(COnGroundAction{});
        }
    }
}

// Negative over a pit, unless the edge of the role's body still rests on the rim.
float CGameXRole::GroundHeight(const Vector3& ori, const Vector3& next) const {
    // The centre of the body is tested first, and the rim counts only if that point lies over a
    // pit. With the centre at -1 and feet at 0, a rim at 0 holds the role, since 0 < 0.01; a rim
    // at 0.2 does not.
    float ground = m_stScene->GetSceneCollide().GetHeight(next.x, next.z);
    if (ground + kPitMargin < 0) {
        const float rim = GetHeight(next);
        if (rim < std::max(next.y, ori.y) + kLedgeReach) {
            ground = rim;
        }
    }
    return ground > kWallHeight ? 0 : ground;
}

// Decides whether the role stands, flies or has dropped into a pit, and returns its height.
// It never sinks below the floor: the fall is only shown, by shrinking.
float CGameXRole::SettleOnGround(const Vector3& ori, const Vector3& next) {
    // With a tiny epsilon, there are three main cases. Over ground 0, y = -0.1 is lifted to 0 and
    // the role stands. Over ground 0, y = 0.3 is kept and the role flies. Over ground -1, y = -0.1
    // is a fall: FallIntoPit is called, the role counts as off the ground, and 0 is returned.
    const float ground = GroundHeight(ori, next);
    const float surface = ground + GameConst::epsilon;
    const auto isInPit = [surface](float y) { return surface < 0 && y + GameConst::epsilon < 0; };

    float y = next.y;
    m_bIsOnGround = false;
    // The Float buffer makes the mouth of a pit as good as a floor: y becomes 0, so the second pit
    // test below no longer holds.
    if (isInPit(y) && HasSpecialBuffer(eBufferResID::Float)) {
        m_bIsOnGround = true;
        y = 0;
    } else if (surface > y) {
        // Reaching the bottom of a pit stops the sinking but is not standing, hence the test for a
        // surface above 0.
        m_bIsOnGround = surface > 0;
        y = ground;
    }
    if (isInPit(y)) {
        // A role walking in through a door cannot fall, and a fall told to the server then would
        // later carry it back over the pit from wherever it has gone.
        if (GetState() != eStateDefine::TRANSMIT) {
            FallIntoPit({next.x, y, next.z});
        }
        return 0;
    }
    // Also reached while the role is still above a pit in a jump, so a role that leaps out gets
    // its full speed back and a later fall is reported anew.
    LeavePit();
    return y;
}

void CGameXRole::FallIntoPit(const Vector3& vNextPos) {
    // The flag stays set until LeavePit, so one fall is reported once, however many frames it
    // lasts.
    if (std::exchange(m_isInPit, true)) {
        return;
    }
    if (IsInServerScene()) {
        m_stScene->OnServerAction(CServerFallIntoPitAction{m_iID, vNextPos});
    } else {
        m_stScene->OnSoloAction(CSoloSceneFallIntoPit{m_iID, vNextPos});
    }
}

void CGameXRole::CheckStunAndBind() {
    // Without this, weed under a role that is already stunned would start the stun afresh each
    // frame.
    if (GetState() == eStateDefine::STUN) {
        return;
    }
    for (const auto& [id, object] : m_stScene->GetSceneObjectDict()) {
        if (object->GetSceneObjectType() == eSceneObjectType::SeaWeed &&
            object->IsWithin(m_vPos, GetApproxRadius())) {
            DispatchAction(CStunAction{kLongestStun, id});
        }
    }
}

void CGameXRole::CheckTransmit() {
    if (GetState() == eStateDefine::TRANSMIT) {
        return;
    }
    const int64_t room = m_stScene->CheckWaveID(m_vPos.x, m_vPos.z, m_lWaveID);
    // Each entry into a room is asked for once. From room 3 a step into 4 sends a request and sets
    // the waiting room to 4, so the next frames are silent. A step back sets it to 3, and entering
    // 4 again sends a new request.
    const bool isNew = room != m_lWaveID && room != m_lWaitingWaveID;
    m_lWaitingWaveID = room;
    if (isNew) {
        Debuger::Log("Transmit to new room, wave id = {}", room);
        m_stScene->OnSoloAction(CSoloSceneTransmit{room, m_vPos});
    }
}

void CGameXRole::OnTransmit(const Vector3& vDestPos) {
    // A grant that arrives during a walk is ignored; the walk under way keeps its target.
    if (GetState() != eStateDefine::TRANSMIT) {
        BeginTransmit(vDestPos);
    }
}

void CGameXRole::OnTransmitEnd() {
    // The old room must be saved before ResetWaveID overwrites it. That call also sets the waiting
    // room, so CheckTransmit does not ask for the room just entered.
    m_lLastWaveID = m_lWaveID;
    ResetWaveID(m_stScene->GetWaveID(m_vPos));
    m_stPet.OnHostTransmit();
    m_stScene->OnTransmitEnd();
}

void CGameXRole::UpdateRelic(float fDeltaTime) {
    if (!HasRelic(eRelicID::Brilliance)) {
        return;
    }
    const auto& keys = DataManager::Instance().SpecialKeyContainer();
    m_fRelicElasped += fDeltaTime;
    // The timer restarts at 0 and drops any excess: with an interval of 1 and frames of 0.4, the
    // strike comes at 1.2. One frame never strikes twice. While the relic is not held, the timer
    // stands still.
    if (m_fRelicElasped >= keys.m_fBrillianceInterval) {
        m_fRelicElasped = 0;
        StrikeNearbyMonsters(eRelicID::Brilliance, keys.m_fBrillianceRadius);
    }
}

void CGameXRole::UpdateAfterJump() {
    m_stScene->OnSoloAction(CSoloSceneJumpLand{m_vPos});
    // The pause between jumps counts from the landing, not from the take-off.
    m_commands.ResetJumpCD();
    if (HasRelic(eRelicID::PlumberBoots)) {
        ShowEffect(eEffectID::PLUMBERBOOTS);
        StrikeNearbyMonsters(eRelicID::PlumberBoots,
                             DataManager::Instance().SpecialKeyContainer().m_fPlumberBootsRadius);
    }
}

void CGameXRole::StrikeNearbyMonsters(eRelicID relic, float radius) {
    for (const auto& [id, monster] : m_stScene->GetMonsterDict()) {
        // Monsters in the air or invincible are passed over. The others are only reported to the
        // scene, one action per monster; no damage is worked out here.
        if (!monster->IsOnGround() || monster->IsInvincible() ||
            !monster->IsWithin(m_vPos, radius)) {
            continue;
        }
        const Vector3& target = monster->GetPosition();
        if (IsInServerScene()) {
            m_stScene->OnServerAction(CServerSceneRelicAttack{RowID(relic), m_vPos, id, target});
        } else {
            m_stScene->OnSoloAction(CSoloSceneRelicAttack{RowID(relic), m_vPos, id, target});
        }
    }
}

int CGameXRole::GetMonsterID() const {
    // The list is in the order of gain, so the bomb relic gained first wins: BombFire followed by
    // BombDrain gives the BombFire monster.
    for (const eRelicID relic : m_iRelicList) {
        switch (relic) {
            case eRelicID::BombEnergy:
                return RowID(eMonsterID::BombEnergy);
            case eRelicID::BombDrain:
                return RowID(eMonsterID::BombDrain);
            case eRelicID::BombFire:
                return RowID(eMonsterID::BombFire);
            default:
                break;
        }
    }
    return RowID(eMonsterID::Bomb);
}

bool CGameXRole::IsInvincible() const {
    const eStateDefine state = GetState();
    // Being off the ground includes jumping and falling into a pit, since SettleOnGround clears
    // the flag for both.
    return !m_bIsOnGround || state == eStateDefine::DEATH || state == eStateDefine::Roll ||
           CGameXPlayer::IsInvincible();
}

void CGameXRole::BeHittedEffect(int iBeHitType, int iBeHitLevel, const Vector3& vHitDirect) {
    const auto type = static_cast<eBeHitType>(iBeHitType);
    if (type == eBeHitType::None || IsDead()) {
        return;
    }
    const BeHitDesc* row =
        DataManager::Instance().BeHitContainer().GetBeHitInfo(iBeHitType, iBeHitLevel);
    if (!row) {
        return;
    }
    // Any blow with a table row discards the waiting command, even if the role's state then lets
    // it shrug the blow off.
    m_commands.RemoveDelayAction();
    switch (type) {
        case eBeHitType::Back:
            // A push back works on a role that stands, walks or attacks; in other states, such as
            // a roll or a stun, it is ignored.
            if (IsIdleOrMoving() || GetState() == eStateDefine::ATTACK) {
                DispatchAction(KnockBack(*row, vHitDirect));
            }
            break;
        case eBeHitType::Fly:
            DispatchAction(KnockUp(*row, vHitDirect));
            break;
        case eBeHitType::Stun:
            // The running skill ends before the new state begins, so that no cast goes on under
            // the stun.
            m_stSkill->EndSkill();
            DispatchAction(CStunAction{.m_fDurTime = row->m_fDurTime});
            break;
        case eBeHitType::Startle:
            m_stSkill->EndSkill();
            DispatchAction(CStartleAction{row->m_fDurTime, row->m_fSpeed,
                                          CGameExtention::Horizontal(vHitDirect)});
            break;
        default:
            break;
    }
}

void CGameXRole::PetPickUpItem(const CGameXItem& stTarget) {
    if (m_stScene) {
        m_itemCollector.AskFor(*this, stTarget.GetObjectID());
    }
}

void CGameXRole::OnHitMonster(const CGameXMonster& monster) {
    m_stPet.OnLockedMonster(&monster);
}

void CGameXRole::SendJumpMsgToServer(int iJumpType) {
    if (IsInServerScene()) {
        m_stScene->Send(CRequestJumpOperation{m_vPos, iJumpType});
    }
}

void CGameXRole::SendRollMsgToServer() {
    if (IsInServerScene()) {
        m_stScene->Send(CRequestRollOperation{m_vPos});
    }
}

}  // namespace lodestep
