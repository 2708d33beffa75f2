/*
 * Queues the positions from move actions and each frame turns the front of the queue into a
 * movement of the host.
 */
#include "scene/behaviour/motion/PuppetComponent.h"

#include "scene/entities/GameXEntity.h"

namespace lodestep {

void CPuppetComponent::ActionSubscribe() {
    RegisterAction(&CPuppetComponent::OnPuppetMove);
    RegisterAction(&CPuppetComponent::OnLeaveScene);
}

void CPuppetComponent::OnPuppetMove(const CPuppetMoveAction& action) {
    m_vDestPosList.push_back(action.m_vDestPos);
}

void CPuppetComponent::OnLeaveScene(const CLeaveSceneAction&) {
    m_vDestPosList.clear();
}

void CPuppetComponent::Update(float /*fDeltaTime*/) {
    // Snap reads the front unchecked, so an empty queue must not get past here.
    if (m_vDestPosList.empty()) {
        return;
    }
    const int id = m_stEntity->GetTemplateID();
    // These two cross the whole gap to the front position in one frame, however short the queue.
    const bool teleports = id == RowID(eMonsterID::Lurker) || id == RowID(eMonsterID::EliteLurker);
    const Vector3& position = m_stEntity->GetPosition();
    m_stEntity->ApplyMove(teleports ? m_catchUp.Snap(m_vDestPosList, position)
                                    : m_catchUp.PuppetStep(m_vDestPosList, position));
}

}  // namespace lodestep
