/*
 * Owns the components of a scene object and passes frames and actions on to them. The owning list
 * is the source; the machine and skill pointers and the update list are raw pointers into it,
 * rebuilt by IndexComponents after each attach or detach. Updates and actions reach components in
 * the order of attachment.
 */
#include "scene/entities/GameXObject.h"

#include "scene/SceneLogic.h"
#include "scene/SceneView.h"
#include "scene/behaviour/StateMachine.h"
#include "scene/behaviour/skill/SkillComponent.h"
#include "scene/entities/Faces.h"
#include "scene/entities/GameXEntity.h"

#include <algorithm>

namespace lodestep {

CGameXObject::~CGameXObject() = default;

void CGameXObject::OnEnterScene(CSceneLogic* stScene) {
    m_stScene = stScene;
    // The scene is already set here, so the default state starts with the new scene in reach.
    if (m_stMachine) {
        m_stMachine->ForceToDefaultState(true);
    }
}

void CGameXObject::OnLeaveScene() {
    // The reset runs while the old scene is still set; the leave action goes out after it is
    // cleared, so its handlers get the empty view.
    if (m_stMachine) {
        m_stMachine->ForceToDefaultState(true);
    }
    m_stScene = nullptr;
    DispatchAction(CLeaveSceneAction{});
}

void CGameXObject::Update(float fDeltaTime) {
    for (CGameComponent* component : m_updatedComponents) {
        if (component->isEnabled()) {
            component->Update(fDeltaTime);
        }
    }
}

SceneView& CGameXObject::View() const {
    // Outside a scene callers get a substitute view, so they need no null check.
    return m_stScene ? m_stScene->View() : SceneView::None();
}

void CGameXObject::SetFace(const Vector3& vFaceDirect) {
    // Monsters choose among the faces from kFaceLeft on; a direction that none of these points
    // along gives face 0.
    SetFace(NearestFace(vFaceDirect, m_eKind == eEntityKind::Monster ? kFaceLeft : kFaceForward));
}

void CGameXObject::SetFace(int iFaceIndex) {
    m_iFaceIndex = iFaceIndex;
    m_vFacing = FaceVector(iFaceIndex);
}

CGameComponent& CGameXObject::AttachComponent(std::unique_ptr<CGameComponent> component) {
    // Keeps one component per id. Done before the new one is added, or the erase by id would
    // remove that as well.
    DetachComponent(component->ID());
    CGameComponent& attached = *m_stComponentList.emplace_back(std::move(component));
    // Comes before the attach hook, so that a component can already be found through its host
    // there.
    IndexComponents();
    attached.OnAttachToHost(*As<CGameXEntity>());
    return attached;
}

void CGameXObject::DetachComponent(eComponentID id) {
    if (CGameComponent* component = GetComponent(id)) {
        // The hook runs while the component is still listed; the erase destroys it, and the raw
        // pointers must then be rebuilt before anyone uses them.
        component->OnDetachFromHost();
        std::erase_if(m_stComponentList, [id](const auto& other) { return other->ID() == id; });
        IndexComponents();
    }
}

void CGameXObject::IndexComponents() {
    // Null when the object has no such component, which callers test for.
    m_stMachine = static_cast<CStateMachine*>(GetComponent(eComponentID::STATE_MACHINE));
    m_stSkill = static_cast<CSkillComponent*>(GetComponent(eComponentID::SKILL));
    m_updatedComponents.clear();
    for (const auto& component : m_stComponentList) {
        if (component->IsUpdatedByHost()) {
            m_updatedComponents.push_back(component.get());
        }
    }
}

CGameComponent* CGameXObject::GetComponent(eComponentID id) const {
    for (const auto& component : m_stComponentList) {
        if (component->ID() == id) {
            return component.get();
        }
    }
    return nullptr;
}

void CGameXObject::SetComponentEnabled(eComponentID id, bool enabled) {
    if (CGameComponent* component = GetComponent(id)) {
        component->SetEnabled(enabled);
    }
}

void CGameXObject::EnableGravity() {
    EnableComponent(eComponentID::GRAVITY);
    EnableComponent(eComponentID::PHYSICAL);
}

void CGameXObject::DisableGravity() {
    DisableComponent(eComponentID::GRAVITY);
    DisableComponent(eComponentID::PHYSICAL);
}

void CGameXObject::DispatchAction(CComponentAction action) {
    // Unlike Update, this does not skip disabled components.
    for (const auto& component : m_stComponentList) {
        component->OnReceiveAction(action);
    }
}

}  // namespace lodestep
