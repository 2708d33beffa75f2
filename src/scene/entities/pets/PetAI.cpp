/*
 * Decides when the player's own pet casts a skill, and at what. The component builds one logic
 * object per pet row and passes it the updates and the owner's targets. Each update runs down the
 * skill waits, sits out a running attack, sends the pet home once after it, and looks for a target
 * when the interval is over. The logics differ in how they find that target.
 */
#include "scene/entities/pets/PetAI.h"

#include "content/tables/battle/PetDesc.h"
#include "core/math/CGameExtention.h"
#include "core/math/CGameRandom.h"
#include "scene/SceneLogic.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/pets/GameXPet.h"
#include "scene/entities/props/GameXItem.h"

namespace lodestep {

namespace {

class CPetBatAILogic : public CPetAILogic {
public:
    // Starts as if a cast had just ended, so that it takes its place and looks round at once.
    explicit CPetBatAILogic(CGameXPet& pet) : CPetAILogic(pet, kSearchInterval) {
        // The first update outside an attack clears this flag and calls OnCastEnded, which fills
        // the timer, so the search follows in the same update.
        m_isCastingSkill = true;
    }

private:
    static constexpr float kSearchInterval = 1.0f;

    void OnCastEnded() override { m_fElapsed = m_fInterval; }

    const CGameXEntity* FindTarget() override {
        const CSceneLogic& scene = *m_stPet.GetCurrentScene();
        // Gold once chosen is kept for as long as the scene has it, without another look at its
        // distance. A new choice is made only when it is gone.
        if (const CGameXItem* item = scene.GetItem(m_iTargetID)) {
            return item;
        }
        m_stItemList.clear();
        for (const auto& [id, item] : scene.GetItemDict()) {
            if (item->GetItemType() == eItemType::Gold && item->CanBePickedUp() &&
                m_stPet.DistanceTo(item->GetPosition()) < m_stPetConf->m_getTarget) {
                m_stItemList.push_back(id);
            }
        }
        m_iTargetID =
            m_stItemList.empty() ? kNoEntity : CGameRandom::Instance().Choose(m_stItemList);
        return scene.GetItem(m_iTargetID);
    }

    std::vector<int> m_stItemList;  // the gold within reach at the last search
};

class CPetWormAILogic : public CPetAILogic {
public:
    explicit CPetWormAILogic(CGameXPet& pet) : CPetAILogic(pet, kAttackInterval) {}

    // A new target starts the waits of its skills over.
    void SetTarget(const CGameXMonster& monster) override {
        const int id = monster.GetObjectID();
        // Locking the same monster again must change nothing, or repeated locks would keep
        // restarting the waits.
        if (id != m_iTargetID && m_stPet.GetCurrentScene()->GetMonster(id)) {
            m_iTargetID = id;
            Initialize(*m_stPetConf);
        }
    }

private:
    static constexpr float kAttackInterval = 0.5f;

    const CGameXEntity* FindTarget() override {
        const CGameXMonster* monster = m_stPet.GetCurrentScene()->GetMonster(m_iTargetID);
        if (!monster) {
            // Forgetting the id lets a later monster with the same id count as a new target.
            m_iTargetID = kNoEntity;
        }
        return monster;
    }
};

}  // namespace

void CPetAILogic::Initialize(const PetDesc& row) {
    m_stPetConf = &row;
    m_skills.Reset(row.m_skills);
}

void CPetAILogic::Update(float fDeltaTime) {
    // Waits run down during an attack too, while the search timer below stands still.
    m_skills.UpdateSkillCD(fDeltaTime);
    if (m_stPet.GetState() == eStateDefine::ATTACK) {
        m_isCastingSkill = true;
        return;
    }
    if (std::exchange(m_isCastingSkill, false)) {
        OnCastEnded();
        m_stPet.OnHostMove();
    }
    m_fElapsed += fDeltaTime;
    if (m_fElapsed < m_fInterval) {
        return;
    }
    // The overshoot is dropped, not carried over. With an interval of 0.5 and frames of 0.2, the
    // search comes at 0.6 and the count restarts from 0.
    m_fElapsed = 0;
    const CGameXEntity* target = FindTarget();
    // TryCastSkill takes the first ready skill unchecked, so this test must come before it.
    if (target && m_skills.AnyReady()) {
        TryCastSkill(*target);
    }
}

void CPetAILogic::TryCastSkill(const CGameXEntity& target) {
    const SkillDesc& skill = *m_skills.Ready().front();
    const Vector3 toTarget = target.GetPosition() - m_stPet.GetPosition();
    m_stPet.SetFace(toTarget);
    m_skills.CooldownSkill(skill);
    m_stPet.GetCurrentScene()->OnServerAction(CServerScenePetAttack{
        m_stPet.GetObjectID(), skill.m_id, target.GetObjectID(), m_stPet.GetPosition()});
    m_stPet.DispatchAction(CMonsterAttackAction{.m_vDirect = CGameExtention::Horizontal(toTarget),
                                                .m_iSkillID = skill.m_id,
                                                .m_vTargetPos = target.GetPosition(),
                                                .m_iTargetID = target.GetObjectID()});
}

void CPetAIComponent::Restart(const PetDesc& row) {
    CGameXPet& pet = *m_stEntity->As<CGameXPet>();
    switch (static_cast<ePetID>(row.m_id)) {
        case ePetID::Bat:
            m_stAILogic = std::make_unique<CPetBatAILogic>(pet);
            break;
        case ePetID::Worm:
            m_stAILogic = std::make_unique<CPetWormAILogic>(pet);
            break;
        default:
            m_stAILogic.reset();
            return;
    }
    // Must come before any update or target, since both logics read the row through m_stPetConf,
    // which is null until now.
    m_stAILogic->Initialize(row);
}

void CPetAIComponent::Update(float fDeltaTime) {
    if (m_stAILogic) {
        m_stAILogic->Update(fDeltaTime);
    }
}

void CPetAIComponent::SetTarget(const CGameXMonster& monster) {
    if (m_stAILogic) {
        m_stAILogic->SetTarget(monster);
    }
}

}  // namespace lodestep
