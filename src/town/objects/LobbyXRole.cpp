/*
 * Drives the player's own figure through each frame: the components gather movement, the collision
 * shapes bend it into a step, and the view, the pet and the server learn the result. Update fixes
 * that order. Landing is noticed inside the step, where it is dispatched as an action. Throws
 * start here too, with the speed and gravity that Initialize read from the tables.
 */
#include "town/objects/LobbyXRole.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/BulletDesc.h"
#include "content/tables/settings/GlobalDesc.h"
#include "core/math/CGameExtention.h"
#include "town/LobbyLogic.h"
#include "town/ground/WallSliding.h"

namespace lodestep {

namespace {

constexpr float kShortestStep = 0.001f;  // less would only make it tremble against a wall
constexpr float kThrowReach = 0.15f;

}  // namespace

CLobbyXRole::CLobbyXRole() {
    AttachComponent(m_stMove);
    AttachComponent(m_stJump);
    AttachComponent(m_stGravity);
    AttachComponent(m_stSkill);
    AttachComponent(m_stRoll);
    AttachComponent(m_stNavigation);
}

void CLobbyXRole::Initialize(const CLobbyPlayer& stPlayer) {
    CLobbyXPlayer::Initialize(stPlayer);
    EnableGravity();
    // Needs the position that the base has just taken from the record, so that standing there
    // sends no report.
    m_reporter = LobbyReporter(m_vPos);
    m_requests.Initialize();
    m_fSpeed = kWalkSpeed;

    const DataManager& tables = DataManager::Instance();
    const auto* row = tables.BulletContainer().GetBattleDecodeInfoByID(CLobbyXBullet::kTemplateID);
    m_fThrowSpeed = row ? std::optional(row->m_fSpeed) : std::nullopt;
    m_fThrowGravity = tables.GlobalDescContainer().GetThrowGravity();
}

void CLobbyXRole::Update(float fDeltaTime) {
    CLobbyXPlayer::Update(fDeltaTime);
    m_requests.UpdateSkillCD(fDeltaTime);
    // Comes before the state sync, so a walk that starts now is shown in this frame, though its
    // component first runs in the next.
    UpdateMove();
    SyncEntityState(m_stSkill.GetSkillID());

    const Vector3 movement = TakeMovement();
    // Standing still is not being held back: the report clock then runs on and the last position
    // still gets sent. It pauses only while a wanted step is refused.
    const bool isHeldBack = !NearlyEqual(movement, Vector3{}) && !TryStep(movement);
    SyncEntityPosition();
    if (!isHeldBack) {
        m_reporter.CheckReportPos(*this, fDeltaTime);
    }
}

void CLobbyXRole::UpdateMove() {
    if (GetState() == eStateDefine::IDLE && Steering()) {
        DispatchAction(CCharacterMoveAction{});
    }
}

bool CLobbyXRole::TryStep(const Vector3& movement) {
    Vector3 next = AdapaterPosition(GetLobby()->GetLobbyCollide(), m_vPos, m_vPos + movement);
    if (CGameExtention::Distance(next, m_vPos) < kShortestStep) {
        // Gives up the horizontal part but keeps the height, so that a rise or fall goes on beside
        // a wall. A slide of 0.0005 is dropped.
        next = {m_vPos.x, next.y, m_vPos.z};
    }
    if (NearlyEqual(next, m_vPos)) {
        return false;
    }
    // Runs before the position is stored: whoever handles the landing still sees the old one, and
    // a position set there would be overwritten.
    TouchGround(next);
    m_vPos = next;
    LeadPet();
    return true;
}

void CLobbyXRole::TouchGround(Vector3& position) {
    // The flag changes before the dispatch, so handlers already find the role on the ground.
    // Coming from the air with a height of -0.02, it is set to 0 and the landing is announced
    // once; further steps on the ground announce nothing.
    const bool wasOnGround = std::exchange(m_isOnGround, position.y < GameConst::epsilon);
    if (m_isOnGround) {
        position.y = 0;
        if (!wasOnGround) {
            DispatchAction(COnGroundAction{});
        }
    }
}

void CLobbyXRole::SetFace(const Vector3& vFaceDirect) {
    CLobbyXPlayer::SetFace(vFaceDirect);
    // Ends in SyncEntityFace, which is what sends the turn.
    SyncEntityPosition();
}

void CLobbyXRole::NavigateToPosition(Vector2 vDestPos) {
    if (!Steering()) {
        DispatchAction(CNavigationAction{OnGround(vDestPos)});
    }
}

void CLobbyXRole::CreateBoomerang(const Vector3& vCastDirect) {
    if (!m_fThrowSpeed) {
        return;
    }
    const Vector3 direction = CGameExtention::Horizontal(vCastDirect);
    // With the role at (9, 0, 5) and the direction (1, 0, 0), it starts at (9.15, 0.15, 5).
    const Vector3 hand = m_vPos + direction * kThrowReach + Vector3(0, CLobbyXBullet::kHeight, 0);
    GetLobby()->CreateBoomerang(hand, direction, *this);
}

}  // namespace lodestep
