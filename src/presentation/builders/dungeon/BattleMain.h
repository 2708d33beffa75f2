// The controller of the dungeon scene. It builds every room of the run, tells the server so, and
// from then on makes the views that the simulation asks for and keeps them in depth order.
#pragma once

#include "presentation/SceneBuilder.h"

namespace lodestep {

struct EventPackage;

class BattleMain final : public SceneBuilder {
public:
    // Empty outside a dungeon.
    static Handle<BattleMain> Instance() { return Current().As<BattleMain>(); }

    void OnAddPlayerEvent(const AddSceneObjectEvent& record) override;
    void OnAddMonsterEvent(const AddSceneObjectEvent& record) override;
    void OnAddItemEvent(const AddSceneObjectEvent& record) override;
    void OnAddChestEvent(const AddSceneObjectEvent& record) override;
    void OnAddGeologyEvent(const AddSceneObjectEvent& record) override;
    void OnAddNPCEvent(const AddSceneObjectEvent& record) override;
    void OnAddGoodsEvent(const AddSceneObjectEvent& record, int price) override;
    void OnLightningEffectEvent(int sourceID, int targetID) override;
    void OnPickUpItemEvent(int entityID, eItemType type, int gold) override;
    void AddOrDeletPotionRelicCurse(int entityID, eSceneEventType event, int templateID,
                                    int level) override;

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnReceiveLogicEvent(const EventPackage& package);
    void LoadSceneInfo();
    void ChooseMasks(int chapter);
    void StepProgress();
    void Init();
    void CheckBattleObjsNull();

    int m_iProgressCount = 0;  // a step for each terrain piece, and one for the own player
    int m_iProgressIdx = 0;
    float m_fLastCheckNullTime = 0;
};

}  // namespace lodestep
