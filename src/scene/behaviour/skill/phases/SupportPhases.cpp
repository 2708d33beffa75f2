/*
 * Carries out the parts of a skill that create, treat or fetch. Summoning and treating hand one
 * due element per frame to the scene. The pick-up has no list to walk: it goes through moving,
 * picking and resting on a clock of its own, and lets go of the skill when the rest is over.
 */
#include "scene/behaviour/skill/phases/SupportPhases.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

constexpr float kArrivalFrames = 2;  // a pet this near its item jumps onto it

}  // namespace

bool SummonPhase::Play(const SkillDesc::Summon& summon, float /*step*/) {
    const Vector3 position = m_cast.m_stFirer.GetPosition() +
                             m_cast.m_vFireDir * summon.m_fHorizontalDis +
                             Vector3{0, summon.m_fVerticalDis, 0};
    m_cast.Scene().SummonMonster(summon.m_iMonsterID, position, m_cast.m_stFirer);
    Next();
    return true;
}

bool TreatPhase::Play(const SkillDesc::Treat& /*treat*/, float /*step*/) {
    m_cast.Scene().OnSoloAction(CSoloSceneMonsterTreat{m_cast.m_stSkillConf.m_id,
                                                       m_cast.m_stFirer.GetObjectID(), kNoEntity});
    Next();
    return false;
}

// Each stage counts from zero, so time left over from the one before is lost.
void PickUpPhase::Enter(Stage stage) {
    m_iPickUpState = stage;
    m_fPickUpTime = 0;
}

bool PickUpPhase::Update(float step) {
    m_fPickUpTime += step;
    switch (m_iPickUpState) {
        case Stage::Moving:
            Approach(step);
            break;
        case Stage::Picking:
            // The trigger time counts from the arrival at the item here, not from the start of the
            // cast.
            if (m_fPickUpTime > m_errand.m_fTriggerTime) {
                PickUp();
                Enter(Stage::Resting);
            }
            break;
        case Stage::Resting:
            return m_fPickUpTime <= m_errand.m_fRestTime;
    }
    return true;
}

void PickUpPhase::Approach(float step) {
    CGameXEntity& pet = m_cast.m_stFirer;
    const Vector3 gap = m_cast.m_vTargetPos - pet.GetPosition();
    // At a speed of 3 and a frame of 0.02 the limit is 0.12, so a gap of 0.1 is closed in one
    // move.
    if (CGameExtention::Magnitude(gap) < m_errand.m_fMoveSpeed * step * kArrivalFrames) {
        pet.ApplyMove(gap);
        Enter(Stage::Picking);
    } else {
        pet.ApplyMove(CGameExtention::Horizontal(gap) * m_errand.m_fMoveSpeed * step);
    }
}

// A team-mate's pet only goes through the motions.
void PickUpPhase::PickUp() {
    // The item may be gone by now. The pet then picks up nothing, but still rests.
    const CGameXItem* item = m_cast.Scene().GetItem(m_cast.m_iTargetID);
    if (item && m_cast.m_stFirer.Is<CGameXPet>()) {
        m_cast.Scene().GetSelfRole().PetPickUpItem(*item);
    }
}

}  // namespace lodestep
