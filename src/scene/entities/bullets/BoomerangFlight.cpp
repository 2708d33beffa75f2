/*
 * Flies a boomerang out and home again and finds what it strikes on the way. Initialize sets
 * speed, pull and time scale, and Update then runs the leg that m_isGoBack selects, moving first
 * and testing for hits afterwards. BumerangGoBack makes the turn for a wall, a spent speed or a
 * monster alike, and clears the shared hit list so that the way home can strike targets again. The
 * pull that slows the way out speeds up the return, until the boomerang is close enough to its
 * host to be caught.
 */
#include "scene/entities/bullets/BoomerangFlight.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

constexpr float kInitHeight = 0.15f;
constexpr float kSinkSpeed = 0.5f;
constexpr float kDefaultGravity = 5.0f;
constexpr float kSpeedKeptAtTurn = 0.7f;
constexpr float kReturnGravityScale = 1.2f;
constexpr float kCatchDistance = 0.1f;
constexpr int kContactHalvings = 4;
constexpr int kKickLevel = 2;

}  // namespace

// Null both without a host and with a host that is not a player. Callers then keep the row's speed
// and the default values.
const CGameXPlayer* BoomerangFlight::Thrower() const {
    const CGameXEntity* host = m_bullet.GetHost();
    return host != nullptr ? host->As<CGameXPlayer>() : nullptr;
}

float BoomerangFlight::ThrowRangeScale() const {
    return Thrower() != nullptr ? BonusFactor(Thrower()->GetThrowAtkRange()) : 1;
}

void BoomerangFlight::Initialize() {
    m_isGoBack = false;
    m_fSpeed = m_bullet.Row().m_fSpeed;
    m_fHorizontalGravity = kDefaultGravity;
    m_fTimeScale = 1;
    if (const CGameXPlayer* thrower = Thrower()) {
        m_fSpeed = thrower->GetThrowSpeed();
        m_fHorizontalGravity = thrower->GetThrowGravity();
        m_fTimeScale = BonusFactor(thrower->GetThrowSpeedRatio());
    }
    // Thrown from inside a wall, it begins on its way home. This has to come last, because the
    // turn scales the speed set above.
    if (m_bullet.GetCurrentScene()->GetSceneCollide().FlyCollide(m_bullet.GetPosition())) {
        BumerangGoBack();
    }
}

void BoomerangFlight::Update(float fDeltaTime) {
    int hits = 0;
    // The leg is chosen before the move. If a wall turns the boomerang inside UpdateGoForward,
    // this update still finishes with the outward hit test, and the way home starts with the next
    // one.
    if (m_isGoBack) {
        UpdateGoBack(fDeltaTime);
        hits = m_hits.AttackMonster();
    } else {
        UpdateGoForward(fDeltaTime);
        if (CGameXMonster* monster = MonomerAttackMonster(fDeltaTime)) {
            m_hits.AttackEntity(*monster);
            hits = 1;
        }
    }
    // Food and kicked bombs are left out of the count, so they show no spark.
    hits += m_hits.BoomerangAttackSceneObject();
    m_hits.AttackFood();
    if (hits > 0) {
        ShowHit();
    }
}

void BoomerangFlight::UpdateGoForward(float fDeltaTime) {
    const float step = m_fTimeScale * fDeltaTime;
    // A boomerang's fire speed is a direction without the row's speed in it, so the pace comes
    // from m_fSpeed alone.
    Vector3 position = m_bullet.GetPosition() + m_bullet.GetFireSpeed() * m_fSpeed * step;
    position.y = std::max(position.y - kSinkSpeed * step, kInitHeight);
    m_bullet.SetPosition(position);
    // At speed 4, pull 5 and time scale 1 it comes to rest after 0.8 seconds, about 1.6 units out.
    m_fSpeed -= m_fHorizontalGravity * step;

    if (m_bullet.GetCurrentScene()->GetSceneCollide().FlyCollide(position)) {
        BumerangGoBack();
        m_bullet.View().CreateEffect(eEffectID::NEARHITEFFECTID, position, 1);
    } else if (m_fSpeed <= 0) {
        BumerangGoBack();
        // The last step can take the speed below 0. A speed of -0.2 is scaled to -0.14 by the turn
        // and becomes 0.14 here, so that the return moves toward the host.
        m_fSpeed = -m_fSpeed;
    }
}

void BoomerangFlight::BumerangGoBack() {
    // Only the first call in a flight gets past this, so the speed is scaled and the hit list
    // cleared just once.
    if (std::exchange(m_isGoBack, true)) {
        return;
    }
    m_fSpeed *= kSpeedKeptAtTurn;
    m_hits.Clear();
    if (m_bullet.GetHost() == nullptr) {
        m_bullet.SetDead(true);
    }
}

void BoomerangFlight::UpdateGoBack(float fDeltaTime) {
    const CGameXEntity* host = m_bullet.GetHost();
    if (host == nullptr) {
        m_bullet.SetDead(true);
        return;
    }
    const float step = m_fTimeScale * fDeltaTime;
    const Vector3 position = m_bullet.GetPosition();
    const Vector3 goal = host->GetPosition() + Vector3(0, kInitHeight, 0);
    const Vector3 direction = Normalized(goal - position);
    // The direction is worked out anew in each update, so the boomerang follows a host that moves.
    const Vector3 next = position + direction * step * m_fSpeed;

    // Put this way round, a flight that has gone to NaN ends too.
    if (CGameExtention::Distance(position, goal) >
        CGameExtention::Distance(position, next) + kCatchDistance) {
        // With a step of 0.3, a goal 1.0 away is still ahead, as 1.0 is more than 0.3 + 0.1. At
        // 0.35 it is not, and the boomerang is caught.
        m_bullet.SetPosition(next);
    } else {
        m_bullet.SetPosition(goal - direction * kCatchDistance);
        m_bullet.SetDead(true);
    }
    m_fSpeed += m_fHorizontalGravity * step * kReturnGravityScale;
}

// On the way out only the nearest monster is hit, and it turns the boomerang. Bombs are kicked.
CGameXMonster* BoomerangFlight::MonomerAttackMonster(float fDeltaTime) {
    const CGameXEntity* host = m_bullet.GetHost();
    CGameXMonster* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& [id, monster] : m_bullet.GetCurrentScene()->GetMonsterDict()) {
        const float distance =
            CGameExtention::Distance(m_bullet.GetPosition(), monster->GetPosition());
        const bool isInRoom = host == nullptr || host->GetWaveID() == monster->GetWaveID();
        // Negating the comparison also passes over a monster whose distance is NaN.
        if (!(distance < m_hits.Reach(*monster)) || !isInRoom || monster->IsInvincible() ||
            m_hits.HasHit(*monster)) {
            continue;
        }
        // Bombs are dealt with during the scan and are never the nearest monster, so they do not
        // turn the boomerang.
        if (monster->IsBomb()) {
            KickBomb(*monster);
        } else if (nearest == nullptr || distance < nearestDistance) {
            nearest = monster;
            nearestDistance = distance;
        }
    }
    // A wall may have turned it earlier in this update. The monster is then still hit, but the
    // boomerang stays where it is.
    if (nearest != nullptr && !m_isGoBack) {
        // The turn clears the hit list before the caller marks this monster, so the one that
        // turned the boomerang is not struck again on the way home.
        BumerangGoBack();
        PullBackTo(*nearest, fDeltaTime);
    }
    return nearest;
}

// Away from the thrower, wherever the boomerang meets it.
void BoomerangFlight::KickBomb(CGameXMonster& bomb) {
    // A bomb in the air is not marked either, so it can still be kicked after it lands.
    if (!bomb.IsOnGround()) {
        return;
    }
    // A kick bypasses AttackEntity, so the mark is set here. Without it the bomb would be kicked
    // in every update of the overlap.
    m_hits.MarkHit(bomb);
    CSceneLogic& scene = *m_bullet.GetCurrentScene();
    const CGameXEntity* host = m_bullet.GetHost();
    const Vector3& from = host != nullptr ? host->GetPosition() : m_bullet.GetPosition();
    if (scene.IsSolo()) {
        bomb.BeHittedEffect(static_cast<int>(eBeHitType::Fly), kKickLevel,
                            bomb.GetPosition() - from);
        return;
    }
    // Carries the point the bomb is kicked away from, where an ordinary hit carries the
    // boomerang's position.
    scene.OnServerAction(CServerBoomerangAttackAction{m_bullet.GetObjectID(), from,
                                                      bomb.GetObjectID(), bomb.GetPosition()});
    if (CGameXPet* pet = scene.GetSelfPet(); pet != nullptr && m_bullet.IsOwnBoomerang()) {
        pet->OnLockedMonster(&bomb);
    }
}

// Finds the point of first contact within the last step.
void BoomerangFlight::PullBackTo(const CGameXMonster& monster, float fDeltaTime) {
    Vector3 inside = m_bullet.GetPosition();
    Vector3 outside = inside - m_bullet.GetFireSpeed() * m_fSpeed * fDeltaTime;
    // Each round halves the gap between a point that touches and one taken not to: four rounds
    // narrow 0.32 to 0.02. The touching end is kept, so the boomerang still rests against the
    // monster.
    for (int i = 0; i < kContactHalvings; ++i) {
        const Vector3 middle = (outside + inside) * 0.5f;
        const bool touches =
            CGameExtention::Distance(middle, monster.GetPosition()) < m_hits.Reach(monster);
        (touches ? inside : outside) = middle;
    }
    m_bullet.SetPosition(inside);
}

// A throw down the screen shows its spark lower, in front of the target.
void BoomerangFlight::ShowHit() const {
    Vector3 position = m_bullet.GetPosition();
    const float depth = m_bullet.GetFireSpeed().z;
    if (depth < 0 && m_bullet.GetCurrentScene()->IsSolo()) {
        // A depth of -0.5 brings a height of 0.16 down to 0.04, and a depth of -1 puts the spark
        // on the ground.
        position.y = position.y * (depth + 1) * 0.5f;
    }
    m_bullet.View().CreateEffect(eEffectID::FARHITEFFECT, position, 1);
}

}  // namespace lodestep
