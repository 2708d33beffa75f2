/*
 * Fills a chest from the server's record and blocks its place in the collision grid while it is in
 * a scene.
 */
#include "scene/entities/props/GameXChest.h"

#include "protocol/scene/SceneRecords.h"
#include "scene/SceneLogic.h"

namespace lodestep {

namespace {

constexpr float kChestRadius = 0.1f;

}  // namespace

CGameXChest::CGameXChest() : CGameXEntity(kKind) {
    m_fRadius = kChestRadius;
}

void CGameXChest::Initialize(const GameEntity& stChest, int64_t lWaveID) {
    Spawn(stChest.m_iEntityID, stChest.m_iTemplateID, stChest.m_vPos, lWaveID);
    m_iChestState = stChest.m_cState;
    m_isExclusivity = stChest.m_isExclusivity;
}

void CGameXChest::OnEnterScene(CSceneLogic* stScene) {
    CGameXEntity::OnEnterScene(stScene);
    m_stScene->GetSceneCollide().AddChestBlock(m_vPos);
}

void CGameXChest::OnLeaveScene() {
    if (m_stScene != nullptr) {
        // Unblocks before the base class leaves the scene, while m_stScene is still at hand. The
        // position must be the one blocked on entering.
        m_stScene->GetSceneCollide().DeleteChestBlock(m_vPos);
    }
    CGameXEntity::OnLeaveScene();
}

}  // namespace lodestep
