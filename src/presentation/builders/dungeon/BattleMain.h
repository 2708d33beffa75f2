// The controller of the dungeon scene. It builds every room of the run, tells the server so, and
// from then on makes the views that the simulation asks for and keeps them in depth order.
#pragma once

#include "engine/rendering/SpriteRenderer.h"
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
    void FindMasks();
    void ChooseMasks(int chapter);
    void StepProgress();
    void Init();
    void CheckBattleObjsNull();

    Handle<Node> m_objMapBase;  // every room's terrain hangs under it
    int m_iProgressCount = 0;   // a step for each terrain piece, and one for the own player
    float m_fProgressIdx = 0;
    // The side masks, in the look of most chapters and in that of the third.
    Handle<SpriteRenderer> m_spSceneMaskLeft;
    Handle<SpriteRenderer> m_spSceneMaskLeft3;
    Handle<SpriteRenderer> m_spSceneMaskRight;
    Handle<SpriteRenderer> m_spSceneMaskRight3;
    float m_fLastCheckNullTime = 0;
};

}  // namespace lodestep
