/*
 * Hosts a town object's components, passes frame time and actions to them, and tells the view only
 * what has changed. The state machine and idle behaviour are attached here, the others by derived
 * classes. Movement that is added through ApplyMove gathers in m_vMovement until a derived class
 * takes it and decides where the object goes. The sync methods compare with the values they last
 * sent, which OnEnterLobby resets.
 */
#include "town/objects/LobbyXObject.h"

#include <algorithm>

#include "scene/SceneView.h"
#include "scene/entities/Faces.h"
#include "town/LobbyLogic.h"

namespace lodestep {

CLobbyXObject::CLobbyXObject() {
    // The list holds addresses of members, so a copied object would still point at the components
    // of the first.
    AttachComponent(m_stMachine);
    AttachComponent(m_stIdle);
}

// Its view is a new one, which has been told nothing yet.
void CLobbyXObject::OnEnterLobby(CLobbyLogic& stLobby) {
    m_stLobby = &stLobby;
    m_vMovement = {};
    m_vLastSyncPos = {};
    m_vLastSyncFacing = {};
    m_eLastState = eStateDefine::IDLE;
    m_iLastSkillID = 0;
}

void CLobbyXObject::OnLeaveLobby() {
    // Has to come before the pointer is cleared, as View() would otherwise return the view that
    // shows nothing.
    View().DeletObject(m_iObjectID);
    m_stLobby = nullptr;
}

void CLobbyXObject::Update(float fDeltaTime) {
    m_stMachine.Update(fDeltaTime);
    for (const eComponentID id : {eComponentID::GRAVITY, eComponentID::AI}) {
        // Tested after the machine has run, so a component that the behaviour has just disabled is
        // already skipped in this frame.
        if (CLobbyComponent* component = GetComponent(id); component && component->isEnabled()) {
            component->Update(fDeltaTime);
        }
    }
}

SceneView& CLobbyXObject::View() const {
    return m_stLobby ? m_stLobby->View() : SceneView::None();
}

std::optional<Vector3> CLobbyXObject::Steering() const {
    if (const std::optional<Vector2> stick = View().GetSelfDirection()) {
        return OnGround(*stick);
    }
    return std::nullopt;
}

void CLobbyXObject::SetFace(const Vector3& vFaceDirect) {
    SetFaceIndex(NearestFace(vFaceDirect));
}

const Vector3& CLobbyXObject::GetFace() const {
    return FaceVector(m_iFaceIndex);
}

CLobbyComponent* CLobbyXObject::GetComponent(eComponentID id) const {
    const auto found = std::ranges::find(m_stComponentList, id, &CLobbyComponent::ID);
    return found != m_stComponentList.end() ? *found : nullptr;
}

void CLobbyXObject::AttachComponent(CLobbyComponent& component) {
    // Keeps at most one component per id, which is why GetComponent can stop at the first match.
    DetachComponent(component.ID());
    m_stComponentList.push_back(&component);
}

void CLobbyXObject::DetachComponent(eComponentID id) {
    // Without such a component this looks for null, which is not in the list, and so removes
    // nothing.
    std::erase(m_stComponentList, GetComponent(id));
}

void CLobbyXObject::SetComponentEnabled(eComponentID id, bool enabled) {
    if (CLobbyComponent* component = GetComponent(id)) {
        component->SetEnabled(enabled);
    }
}

void CLobbyXObject::DispatchAction(CComponentAction stAction) {
    // Components receive the action in the order they were attached. A handler must not attach or
    // detach any, since that would invalidate this loop's iterators.
    for (const CLobbyComponent* component : m_stComponentList) {
        component->OnReceiveAction(stAction);
    }
}

void CLobbyXObject::SyncEntityPosition() {
    if (!NearlyEqual(m_vPos, m_vLastSyncPos)) {
        m_vLastSyncPos = m_vPos;
        View().UpdatePosition(m_iObjectID, m_vPos);
    }
    SyncEntityFace();
}

void CLobbyXObject::SyncEntityFace() {
    if (!NearlyEqual(GetFace(), m_vLastSyncFacing)) {
        m_vLastSyncFacing = GetFace();
        View().UpdateFace(m_iObjectID, m_iFaceIndex);
    }
}

void CLobbyXObject::SyncEntityState(int skillID) {
    const eStateDefine state = GetState();
    // Outside an attack the skill counts as 0, so an id left over from the last blow causes no
    // update.
    const int shownSkill = state == eStateDefine::ATTACK ? skillID : 0;
    if (state != m_eLastState || shownSkill != m_iLastSkillID) {
        m_eLastState = state;
        m_iLastSkillID = shownSkill;
        View().UpdateState(m_iObjectID, state, shownSkill, 0);
    }
}

}  // namespace lodestep
