// A chest: a block in the room whose state the server keeps.
#pragma once

#include "scene/entities/GameXEntity.h"

namespace lodestep {

struct GameEntity;

class CGameXChest final : public CGameXEntity {
public:
    static constexpr eEntityKind kKind = eEntityKind::Chest;

    CGameXChest();

    void Initialize(const GameEntity& stChest, int64_t lWaveID);
    void OnEnterScene(CSceneLogic* stScene) override;
    void OnLeaveScene() override;

    void UpdateState(eStateDefine state) { m_iChestState = state; }
    // Bombs hit only a chest in kStateBlocked.
    eStateDefine GetChestState() const { return m_iChestState; }
    bool IsExclusivity() const { return m_isExclusivity; }

private:
    eStateDefine m_iChestState{};
    bool m_isExclusivity = false;
};

}  // namespace lodestep
