// The view of loot on the floor, or of goods in a shop.
#pragma once

#include "presentation/objects/BattleObj.h"
#include "presentation/objects/RoomTally.h"
#include "presentation/objects/ViewParts.h"

namespace lodestep {

struct ItemDesc;

class Item final : public BattleObj {
public:
    static constexpr int kNoPrice = -1;

    // Enters the item in its room's counts, or with a negative `n` takes it off.
    void SetItemNum(int n);
    // It blinks until it is reset.
    void StartTwinkle() { m_bTwinkle = true; }

    void UpateState(ActionState state, std::optional<StateArgs> args) override;
    void MovePostion(const Vector3& pos) override;
    void BeHit(eDamageType damageType, int iDeltaHP) override;
    void AddOrDeleteBuffer(eBufferResID buffer, bool bAdd) override;
    void SortLayer() override;
    // Also ends the tweens of the root, the body and the sprite.
    void Init(bool bDelete) override;
    void Update() override;

    const ItemDesc* m_desc = nullptr;
    int m_iPrice = kNoPrice;
    bool m_bIsGood = false;
    bool m_bExclusivity = false;

private:
    void OnBind() override;
    Args PromptArgs() override;
    void OnPromptChanged(bool isShown) override;
    void SetTrigger(ActionState state);
    void Twinkle();
    // The rest is collected by walking over it.
    bool IsSelectable() const;

    SpritePtr m_spInitSprit;
    ViewOverlay m_flame;
    ViewOverlay m_star;
    RoomTally m_tally;
    bool m_bTwinkle = false;
    bool m_bReturn = false;  // fading back in
};

}  // namespace lodestep
