// The view of a treasure chest.
#pragma once

#include "presentation/objects/BattleObj.h"
#include "presentation/objects/RoomTally.h"

namespace lodestep {

struct ChestDesc;

class Chest final : public BattleObj {
public:
    // The row's type of a chest that takes a key.
    static constexpr int kLockedType = 1;

    void UpateState(ActionState state, std::optional<StateArgs> args) override;
    void SortLayer() override;
    void Init(bool bDelete) override;
    void Update() override;

    const ChestDesc* m_desc = nullptr;
    Handle<SpriteRenderer> m_rendLock;
    Handle<SpriteRenderer> m_rendBlocked;  // shown while only a bomb opens it

private:
    void OnBind() override;
    Args PromptArgs() override;
    void OnPromptChanged(bool isShown) override;
    void SetTrigger(ActionState state);
    void HideLocks();

    RoomTally m_tally;
};

}  // namespace lodestep
