// A patch of ground with an effect: oil, water and fire, thorns, traps and trigger plates. It acts
// only in a solo run, and only on what stands on it.
#pragma once

#include "content/tables/room/GeologyDesc.h"
#include "scene/entities/ContactList.h"
#include "scene/entities/GameXEntity.h"

#include <optional>

namespace lodestep {

// Positive: always out. Fixed: out at the end of each loop, and Fixed2 half a loop from that.
// Passive: out shortly after it is stepped on.
enum class eThornKind { Positive, Fixed, Fixed2, Passive };

// The wall that an arrow shooter is in; it fires away from it.
enum class eTrapKind { Forward = 1, Back, Left, Right };

class CGameXGeology final : public CGameXEntity {
public:
    static constexpr eEntityKind kKind = eEntityKind::Geology;

    CGameXGeology();

    // An unknown template leaves the hazard inert.
    void Initialize(int iObjectID, int iTemplateID, const Vector3& vPos, int64_t lWaveID);
    void OnEnterScene(CSceneLogic* stScene) override;
    void Update(float fDeltaTime) override;

    eGeologyType GetGeologyType() const;
    // False for a point in the air.
    bool ContainsPoint(const Vector3& vPos) const;
    bool IsAttacking() const { return m_isAttacking; }
    bool CanBakeFood() const { return m_canBakeFood; }

    // Sets this oil alight if the burning thing touches it.
    void TrySpreadOil(const CGameXEntity& stBurning);
    // A partner shows this hazard's state, and shoots when this plate is pressed.
    void AddParterEntity(const CGameXEntity& partner);

    // Eases toward a position from the server. The scene logics use the puppet component instead.
    void UpdateServerPos(const Vector3& vPos) { m_vServerPos = vPos; }
    void ServerSceneUpdate(float fDeltaTime);

private:
    void DestoryGameGeology();
    void SetAttacking(bool isAttacking);
    void NotifyAttackState() const { ShowState(eStateDefine::ATTACK); }
    void NotifyDefaultState() const { ShowState(eStateDefine::IDLE); }
    void ShowState(eStateDefine state) const;
    bool Carries(const CGameXEntity& entity) const;
    bool IsPressedDown() const;
    bool IsMixed(const CGameXEntity& other) const;
    void ForEachCreature(auto visit) const;

    void UpdateOil();
    void UpdateWater();
    void UpdateFire();
    void ExecuteFireAttack();
    void AddBufferToEntity(const CGameXEntity& target, eBufferResID buffer) const;
    void RemoveBufferFromEntity(const CGameXEntity& target, eBufferResID buffer) const;

    void UpdateThorn();
    void UpdateFixedThorn();
    void UpdatePassiveThorn();
    void ForEachThornTarget(auto visit) const;
    void ExecutePositiveAttack();
    void ExecuteFixedAttack();
    void AttackEntity(CGameXEntity& target) const;

    void UpdateTrap();
    void UpdateAutoTrap();
    void ShootParterArrows();
    void ShootAnArrow(const CGameXGeology& shooter);
    void UpdateTrigger();
    void CheckTriggerDrop();

    const GeologyDesc* m_stGeologyConf = nullptr;
    float m_fElapsed = 0;         // the clock of its cycle, which also counts against its life time
    bool m_isAttacking = false;   // burning, out, fired or pressed
    bool m_isSpreaded = false;    // a fire that has passed itself to the oil around
    bool m_isEnable = true;       // a passive thorn that has been woken
    bool m_isDontUpdate = false;  // a trigger whose room has given its reward
    bool m_canBakeFood = false;
    std::optional<Vector3> m_vServerPos;
    std::vector<int> m_iParterIDList;
    ContactList m_stHurtTargets;
};

}  // namespace lodestep
