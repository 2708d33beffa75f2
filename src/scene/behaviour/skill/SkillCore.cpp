/*
 * Plays one table row as a set of phases on a shared clock. The constructor makes a phase for each
 * list of the row that has entries; a cast then goes through TryToFire, Start, and one Update or
 * ServerUpdate per frame until that returns false or Cease is called. The phases share m_cast, so
 * the aim, the elapsed time and the hurt list must be reset before they start, which TryToFire
 * does.
 */
#include "scene/behaviour/skill/SkillCore.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/SkillDesc.h"
#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/behaviour/StateMachine.h"
#include "scene/behaviour/skill/Lunge.h"
#include "scene/behaviour/skill/phases/BulletPhase.h"
#include "scene/behaviour/skill/phases/HitPhases.h"
#include "scene/behaviour/skill/phases/SupportPhases.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

constexpr float kEarliestCombo = 0.2f;
constexpr float kBlowAcceptsDelayAt = 0.3f;
constexpr float kThrowAcceptsDelayAt = 0.25f;
constexpr float kShortestServerHitStop = 0.001f;

template <class Phase>
void AddPhase(std::vector<std::unique_ptr<SkillPhase>>& phases, SkillCast& cast, const auto& list) {
    if (!list.empty()) {
        phases.push_back(std::make_unique<Phase>(cast, list));
    }
}

}  // namespace

CSkillCore::CSkillCore(CGameXEntity& stFirer, const SkillDesc& stSkillConf)
    : m_cast(stFirer, stSkillConf) {
    // The order here is the order in which the phases start and are stepped within a frame.
    AddPhase<MeleePhase>(m_phases, m_cast, stSkillConf.m_HitList);
    AddPhase<BulletPhase>(m_phases, m_cast, stSkillConf.m_BulletList);
    AddPhase<SummonPhase>(m_phases, m_cast, stSkillConf.m_SummonList);
    AddPhase<JumpHitPhase>(m_phases, m_cast, stSkillConf.m_JumpHitList);
    AddPhase<DashHitPhase>(m_phases, m_cast, stSkillConf.m_DashHitList);
    AddPhase<BombHitPhase>(m_phases, m_cast, stSkillConf.m_BombHitList);
    AddPhase<InvisiblePhase>(m_phases, m_cast, stSkillConf.m_InvisibleList);
    AddPhase<StabHitPhase>(m_phases, m_cast, stSkillConf.m_StabHitList);
    AddPhase<PickUpPhase>(m_phases, m_cast, stSkillConf.m_PickUpList);
    AddPhase<TreatPhase>(m_phases, m_cast, stSkillConf.m_TreatList);
}

// Defined here because deleting the phases needs the complete SkillPhase, which the header only
// declares.
CSkillCore::~CSkillCore() = default;

bool CSkillCore::TryToFire(const SkillAim& aim) {
    if (m_bCasting) {
        return false;
    }
    m_bCasting = true;
    // Replaces just the aim part of the cast; the firer and the row stay bound for the life of the
    // core.
    static_cast<SkillAim&>(m_cast) = aim;
    m_cast.m_fElapsed = 0;
    m_cast.m_aiHurtTarget.clear();
    m_cast.m_stFirer.GetStateMachine()->AdaptToNextState();
    return true;
}

void CSkillCore::Start() {
    m_cast.m_hitStop = {};
    m_iCombSkillID = 0;
    // The core is reused, so a time scale left by an earlier cast must not carry over to a firer
    // whose ratio is now 0.
    m_fTimeScale = 1;
    const auto* player = m_cast.m_stFirer.As<CGameXPlayer>();
    if (player && player->GetAtkSpeedRatio() != 0) {
        m_fTimeScale = BonusFactor(player->GetAtkSpeedRatio());
        player->View().UpdateAnimatorScale(player->GetObjectID(), m_fTimeScale);
    }
    for (const auto& phase : m_phases) {
        phase->Start();
    }
}

// Returns the frame's skill time.
float CSkillCore::Advance(float fDeltaTime) {
    const float step = fDeltaTime * m_fTimeScale;
    m_cast.m_fElapsed += step;
    return step;
}

bool CSkillCore::Update(float fDeltaTime) {
    // Hit-stop and attack speed multiply: at a time scale of 1.2, a frame of 0.02 s under hit-stop
    // advances the skill by 0.02 * 0.5 * 1.2 = 0.012 s.
    const float step = Advance(m_cast.m_hitStop.Slow(m_cast.m_stFirer, fDeltaTime));
    MoveUpdate(step);
    bool running = false;
    for (const auto& phase : m_phases) {
        // The |= does not short-circuit, so every phase is stepped even after one has answered
        // true.
        running |= phase->Update(step);
    }
    // A dash or an errand takes as long as it takes.
    const bool endsWithPhases = !Row().m_DashHitList.empty() || !Row().m_PickUpList.empty();
    // A phase that is still running holds the skill open past its duration.
    if (!running && (endsWithPhases || GetElapsedTime() >= GetDurationTime())) {
        return false;
    }
    // A queued combo ends the skill even while phases run. With a duration of 0.5 s, that happens
    // once the elapsed time exceeds 0.467 s.
    return m_iCombSkillID <= 0 || GetElapsedTime() + kComboLead <= GetDurationTime();
}

bool CSkillCore::ServerUpdate(float fDeltaTime) {
    if (m_cast.m_hitStop.Remaining() > kShortestServerHitStop) {
        fDeltaTime = m_cast.m_hitStop.Slow(m_cast.m_stFirer, fDeltaTime);
    }
    const float step = Advance(fDeltaTime);
    bool running = false;
    for (const auto& phase : m_phases) {
        running |= phase->ServerUpdate(step);
    }
    // Here the duration alone ends the skill, whatever the phases answer, except that a pick-up
    // lasts as long as a phase is running.
    return Row().m_PickUpList.empty() ? GetElapsedTime() <= GetDurationTime() : running;
}

// The own role lunges into its blows and throws.
void CSkillCore::MoveUpdate(float step) {
    auto* role = m_cast.m_stFirer.As<CGameXRole>();
    // LungeTime is 0 for skills without a lunge, so those leave here at once. The limit is in
    // skill time, so a faster attack has a shorter lunge.
    if (!role || GetElapsedTime() >= LungeTime(GetSkillID())) {
        return;
    }
    const float speed = role->GetMoveSpeed();
    // At speed 5 and a step of 0.02 s, a unit aim moves the role 0.06, and a unit stick adds 0.04.
    // Held along the aim, the stick thus brings the lunge to full move speed.
    role->ApplyMove(GetFireDir() * speed * step * kLungeAlongAim);
    if (const auto stick = role->Steering()) {
        role->ApplyMove(CGameExtention::Horizontal(*stick) * speed * step * kLungeAlongStick);
    }
}

void CSkillCore::Cease() {
    // The flag falls before anything else runs, so a second or nested call returns here and the
    // detonation below is sent once per cast.
    if (!std::exchange(m_bCasting, false)) {
        return;
    }
    CGameXEntity& firer = m_cast.m_stFirer;
    m_cast.m_hitStop.End(firer);
    // A skill with a bomb list detonates its firer however the cast ends, by time or by
    // interruption. Scene() dereferences the scene pointer, hence the test for a firer that has
    // left.
    if (!Row().m_BombHitList.empty() && firer.GetCurrentScene()) {
        m_cast.Scene().OnSoloAction(CSoloSceneEntityDetonate{firer.GetObjectID()});
    }
    firer.GetStateMachine()->AdaptToNextState();
}

bool CSkillCore::TryToFireCombSkill(int iSkillID) {
    if (GetElapsedTime() < kEarliestCombo ||
        !DataManager::Instance().SkillContainer().GetSkillDescInfoByID(iSkillID)) {
        return false;
    }
    // A later call replaces the skill queued before it.
    m_iCombSkillID = iSkillID;
    return true;
}

bool CSkillCore::AllowDelayAction() const {
    return (Is(eCharacterSkill::Common) && GetElapsedTime() >= kBlowAcceptsDelayAt) ||
           (Is(eCharacterSkill::Bumerang) && GetElapsedTime() >= kThrowAcceptsDelayAt);
}

bool CSkillCore::CanPerformAction(eStateDefine eState) {
    // These four states break the cast off and may begin. Other states have to wait until the
    // skill has ceased.
    if (eState == eStateDefine::JUMP || eState == eStateDefine::FALL_INTO_PIT ||
        eState == eStateDefine::DEATH || eState == eStateDefine::Roll) {
        Cease();
    }
    return !m_bCasting;
}

bool CSkillCore::IsStoppingTime() const {
    const auto& phases = Row().m_InvisibleList;
    // Only the first entry's trigger time counts, and nothing switches the effect off again before
    // the skill ends.
    return !phases.empty() && GetElapsedTime() >= phases.front().m_fTriggerTime;
}

float CSkillCore::GetFireDegree() const {
    const Vector3 forward{0, 0, 1};
    const float degrees = Angle(GetFireDir(), forward);
    // The angle itself has no sign, so the side decides it: a direction along -x gives 90, one
    // along +x gives -90.
    return CGameExtention::Clockwise(GetFireDir(), forward) ? degrees : -degrees;
}

}  // namespace lodestep
