/*
 * Each AIUpdate here is one decision of a monster: it settles on a target, then casts, rests or
 * moves with the helpers inherited from CCommonAILogic. The target is chosen before the cast,
 * since m_stTarget is what the later steps of the same update work from. Idle counts and m_eStep
 * carry a routine over from one update to the next.
 */
#include "scene/entities/ai/SpecialAILogics.h"

#include "content/tables/battle/MonsterDesc.h"
#include "scene/SceneLogic.h"
#include "scene/entities/monsters/GameXMonster.h"

namespace lodestep {

namespace {

constexpr float kSaplingWakeDistance = 0.4f;

}  // namespace

void CChestAILogic::AIUpdate() {
    if (m_stMonster->IsExposured()) {
        TargetSelfRole();
    } else {
        // While it is hidden, nothing happens without a target. The update that finds one exposes
        // it and goes straight on to the cast.
        UpdateTarget();
        if (!m_stTarget) {
            return;
        }
        m_stMonster->SetExposured();
    }
    if (!TryCastSkill()) {
        // Moving on the spot shows it with its lid open.
        m_stMonster->DispatchAction(CMonsterMoveAction{0, m_stMonster->GetPosition()});
    }
}

// Its moves are never counted from 0 again, so after the first phase it takes one at a time.
void CAnubisAILogic::AIUpdate() {
    if (m_stMonster->HasBeenAttacked()) {
        TargetSelfRole();
    }
    // Nothing in this method sets a target before the first hit, so until then it idles and
    // wanders.
    if (m_stTarget) {
        if (!TryCastAfterIdling()) {
            IdleOnce();
        }
    } else if (m_iCurIdleCount < m_rhythm.m_iIdleBeforeMoveCount) {
        IdleOnce();
    } else {
        Wander(m_iCurMoveCount);
        if (CountMove()) {
            BeginIdling();
        }
    }
}

void CSlimeAILogic::AIUpdate() {
    UpdateTarget();
    if (m_iCurIdleCount < m_rhythm.m_iIdleBeforeMoveCount) {
        IdleOnce();
        return;
    }
    // The next rest is started before the action, so it follows whether or not the cast or move
    // succeeds.
    BeginIdling();
    // A cast is tried first and a chase only if that fails. The random hop is left for when both
    // fail or there is no target.
    const bool wentForTarget = m_stTarget && (TryCastSkill() || MoveToTarget());
    if (!wentForTarget) {
        TryRandomMove();
    }
}

void CLurkerAILogic::AIUpdate() {
    if (!m_skills.AnyReady()) {
        return;
    }
    const SkillDesc& skill = *m_skills.Ready().front();
    // A skill without bullets is fired on the spot and without a target, so the jump below is only
    // for shots.
    if (skill.m_BulletList.empty()) {
        TryToFire(skill, nullptr);
        return;
    }
    m_stMonster->ResetPosition(m_stMonster->GetCurrentScene()->GetRandomPositon(
        m_stMonster->GetWaveID(), m_stMonster->GetPosition()));
    TargetSelfRole();
    TryToFire(skill, m_stTarget);
}

void CShooterAILogic::AIUpdate() {
    switch (m_eStep) {
        case eAIStep::IdleBeforeMove:
        case eAIStep::Move:
            IdleAndWander(eAIStep::IdleBeforeAttack);
            break;
        case eAIStep::IdleBeforeAttack:
            if (Pause(m_rhythm.m_iIdleBeforeAttackCount)) {
                m_eStep = eAIStep::Attack;
            }
            break;
        case eAIStep::Attack:
            TargetSelfRole();
            TryCastSkill();
            // Returns to idling even if nothing was cast, so a skill that is still cooling down
            // costs one round and does not hold the cycle here.
            BeginIdling();
            break;
    }
}

void CGhostAILogic::AIUpdate() {
    TargetSelfRole();
    if (!TryCastSkill()) {
        IdleAndWander();
    }
}

void CButterflyAILogic::AIUpdate() {
    // The search walks the scene's monsters, so it is made only when a skill is ready to use its
    // result.
    if (m_skills.AnyReady()) {
        UpdateTarget();
    }
    if (!TryCastSkill()) {
        IdleAndWander();
    }
}

void CButterflyAILogic::UpdateTarget() {
    const CSceneLogic& scene = *m_stMonster->GetCurrentScene();
    const auto isInSight = [this](const Vector3& position) {
        return m_stMonster->DistanceTo(position) < m_stMonsterConf->m_fGetTarget;
    };
    if (isInSight(scene.GetSelfPos())) {
        TargetSelfRole();
        return;
    }
    // Without this, a monster that has gone out of sight would stay the target.
    m_stTarget = nullptr;
    for (const auto& [id, other] : scene.GetMonsterDict()) {
        if (other->Species() != m_stMonster->Species() && isInSight(other->GetPosition()) &&
            !other->IsInvincible()) {
            m_stTarget = other;  // the last one wins
        }
    }
}

void CElfAILogic::AIUpdate() {
    TargetSelfRole();
    if (!TryCastAfterIdling()) {
        IdleAndWander();
    }
}

void CSaplingAILogic::AIUpdate() {
    if (m_stMonster->GetState() != eStateDefine::SLEEP) {
        CElfAILogic::AIUpdate();
    } else if (m_stMonster->DistanceTo(m_stMonster->GetCurrentScene()->GetSelfPos()) <
               kSaplingWakeDistance) {
        // Marks it as attacked, just as a hit would. The elf's behaviour starts in a later update,
        // once the state is no longer SLEEP.
        m_stMonster->SetBeAttacked();
    }
}

void CShellAILogic::AIUpdate() {
    TargetSelfRole();
    TryCastSkill();
}

}  // namespace lodestep
