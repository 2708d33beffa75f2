// The view of a monster, a bomb or a town bird.
#pragma once

#include "presentation/objects/BattleObj.h"
#include "presentation/objects/ViewParts.h"

namespace lodestep {

struct MonsterDesc;

class Monster final : public BattleObj {
public:
    // Switches to another look of the same template.
    void ChangeMonsterType(int typ);

    void UpateState(ActionState state, std::optional<StateArgs> args) override;
    void MovePostion(const Vector3& pos) override;
    void SetDirect(int directX, int directY) override;
    void BeHit(eDamageType damageType, int iDeltaHP) override;
    void AddOrDeleteBuffer(eBufferResID buffer, bool bAdd) override;
    void AddEffect(int effectID) override;
    void SortLayer() override;
    void Init(bool bDelete) override;
    void Update() override;

    // Must be set before attacks and hits, as Attack reads the skill list and BeHit the name and
    // icon without a test.
    const MonsterDesc* m_desc = nullptr;

private:
    void OnBind() override;
    // Plays a state without storing it; UpateState does the storing.
    void SetTrigger(ActionState state, std::optional<StateArgs> args);
    void Attack(std::optional<StateArgs> args);
    void Explode();
    void AimWeapon(float angle);
    void Die();
    void RestBody();

    // Found once in OnBind; while false, SetDirect does nothing.
    bool m_bIsHaveFaceDir = false;
    ViewOverlay m_flame;
    ViewOverlay m_poison;
    // Placed by AddEffect and MovePostion, not by Update.
    ViewOverlay m_electrific;
    ViewOverlay m_leadWire;  // a bomb's fuse
    ViewOverlay m_addHP;
    ViewOverlay m_addAttackAndHP;
    // Tells AddEffect, together with the overlay's visibility, whether to lengthen the effect or
    // start it anew.
    Handle<TimerManager::Timer> m_electrificTimer;
};

}  // namespace lodestep
