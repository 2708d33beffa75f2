/*
 * Keeps a pet beside its owner and lets it attack. Initialize looks up the pet's row, and without
 * one nearly every entry point returns early. The owner's moves become move actions here; the
 * resulting movement gathers in m_vMovement and is applied in Update. The player's own pet gets
 * its attacks from its AI component, a team-mate's from server events, and both end as the same
 * attack action.
 */
#include "scene/entities/pets/GameXPet.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/PetDesc.h"
#include "core/math/CGameExtention.h"
#include "protocol/scene/SceneEvents.h"
#include "scene/SceneLogic.h"
#include "scene/SceneView.h"
#include "scene/behaviour/skill/SkillComponent.h"
#include "scene/behaviour/states/CreatureStates.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/pets/PetAI.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/roles/GameXPlayer.h"

namespace lodestep {

namespace {

constexpr float kPetRadius = 0.05f;
constexpr float kHighestFollowed = 0.6f;  // the pet does not rise with an owner above this
constexpr float kLeftBehind = 0.6f;
// Offset in x, picked by the owner's face index.
constexpr float kSideByFace[] = {0, 0.15f, -0.15f, 0.15f, -0.15f};

}  // namespace

CGameXPetBase::CGameXPetBase(eEntityKind kind, CGameXPlayer& host)
    : CGameXEntity(kind), m_stHost(host) {
    m_fRadius = kPetRadius;
    m_eFightGroup = eFightGroup::Role;
    AttachComponent<CSkillComponent>();
}

void CGameXPetBase::AttachMovement() {
    // Called from the derived constructors' bodies, so CGameXPet has attached its AI in its
    // initialiser list by then.
    AttachStateMachine();
    AttachComponent<CPetMoveComponent>();
}

void CGameXPetBase::Initialize(const GameEntity& stRole) {
    m_stPetConf = DataManager::Instance().PetContainer().GetPetDescById(stRole.m_shPetTemplateID);
    if (!m_stPetConf) {
        return;
    }
    m_iID = stRole.m_shPetObjectID;
    m_iTemplateID = stRole.m_shPetTemplateID;
    m_vPos = stRole.m_vPos + PlaceBeside(stRole.m_cFacing);
    SetFace(stRole.m_cFacing);
    m_stSkill->LoadSkills(m_stPetConf->m_skills);
    OnInitialized(*m_stPetConf);
    CGameXEntity::Initialize();
    // A pet that is already in a scene is not entered a second time.
    if (!m_stScene && m_stHost.GetCurrentScene()) {
        OnEnterScene(m_stHost.GetCurrentScene());  // gained in mid-run
    }
}

void CGameXPetBase::OnEnterScene(CSceneLogic* stScene) {
    if (IsPresent()) {
        CGameXEntity::OnEnterScene(stScene);
        View().AddPet(m_iID, m_vPos, m_iTemplateID, m_iFaceIndex);
    }
}

void CGameXPetBase::Update(float fDeltaTime) {
    if (!IsPresent()) {
        return;
    }
    CGameXEntity::Update(fDeltaTime);
    SyncEntityState();
    // Taking the movement also clears it, so that each step is applied once.
    if (const Vector3 movement = std::exchange(m_vMovement, {});
        !CGameExtention::IsZero(movement)) {
        m_vPos += movement;
        // The flying height serves as the pet's floor. With a height of 0.3, a move down to 0.1
        // counts as landed and is lifted back to 0.3.
        m_bIsOnGround = m_vPos.y < m_stPetConf->m_flyHeight + GameConst::epsilon;
        if (m_bIsOnGround) {
            m_vPos.y = m_stPetConf->m_flyHeight;
        }
    }
    SyncEntityPosition();
}

float CGameXPetBase::GetMoveSpeed() const {
    return m_stPetConf ? m_stPetConf->m_speed : 0;
}

Vector3 CGameXPetBase::PlaceBeside(int iHostFace) const {
    if (iHostFace < 0 || iHostFace >= std::ssize(kSideByFace)) {
        return {};
    }
    return {kSideByFace[iHostFace], m_stPetConf->m_flyHeight, 0};
}

void CGameXPetBase::OnHostMove() {
    if (!IsPresent()) {
        return;
    }
    Vector3 base = m_stHost.GetPosition();
    // An owner at 0.5 takes the pet up by 0.5; one at 0.8 is followed as if standing at 0, so the
    // pet stays at its flying height.
    if (base.y > kHighestFollowed) {
        base.y = 0;
    }
    DispatchAction(CPetMoveAction{base + PlaceBeside(m_stHost.GetFaceIndex())});
}

void CGameXPetBase::OnHostTransmit() {
    if (!IsPresent()) {
        return;
    }
    m_stSkill->EndSkill();
    if (DistanceTo(m_stHost.GetPosition()) > kLeftBehind) {
        // The whole gap is covered in one move: for an owner at x 3 with face index 1 and a pet at
        // x 1, that is 3.15 - 1 = 2.15 in x.
        ApplyMove(m_stHost.GetPosition() + PlaceBeside(m_stHost.GetFaceIndex()) - m_vPos);
    }
    OnHostMove();
}

CGameXPet::CGameXPet(CGameXPlayer& host)
    : CGameXPetBase(kKind, host), m_stAIComponent(AttachComponent<CPetAIComponent>()) {
    AttachMovement();
}

void CGameXPet::OnInitialized(const PetDesc& row) {
    m_stAIComponent.Restart(row);
}

void CGameXPet::OnLockedMonster(const CGameXMonster* monster) {
    if (monster && IsPresent()) {
        m_stAIComponent.SetTarget(*monster);
    }
}

CGameXOtherPet::CGameXOtherPet(CGameXPlayer& host) : CGameXPetBase(kKind, host) {
    AttachMovement();
}

void CGameXOtherPet::OnPetAttackEvent(const CSceneEventPetAttack& stEvent) {
    // The event gives only an id, so items are tried before monsters. If neither has it, the
    // attack is dropped.
    const CGameXEntity* target = m_stScene->GetItem(stEvent.m_shDstEntityID);
    if (!target) {
        target = m_stScene->GetMonster(stEvent.m_shDstEntityID);
    }
    if (target) {
        DispatchAction(CMonsterAttackAction{.m_vDirect = target->GetPosition() - stEvent.m_vPetPos,
                                            .m_iSkillID = stEvent.m_shSkillID,
                                            .m_vTargetPos = stEvent.m_vPetPos,
                                            .m_iTargetID = target->GetObjectID()});
    }
}

}  // namespace lodestep
