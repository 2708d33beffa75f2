// The companion that hovers beside a role, through walls and over pits. It belongs to its role,
// which updates it; it is in none of the scene's maps.
#pragma once

#include "scene/entities/GameXEntity.h"

namespace lodestep {

class CGameXMonster;
class CGameXPlayer;
class CPetAIComponent;
struct CSceneEventPetAttack;
struct GameEntity;
struct PetDesc;

class CGameXPetBase : public CGameXEntity {
public:
    static constexpr eEntityKind kKind = eEntityKind::AnyPet;

    // From the owner's record. When that names no known pet, this one is absent and does nothing.
    void Initialize(const GameEntity& stRole);
    bool IsPresent() const { return m_stPetConf != nullptr; }

    void OnEnterScene(CSceneLogic* stScene) override;
    void Update(float fDeltaTime) override;
    float GetMoveSpeed() const override;

    CGameXPlayer& GetHost() const { return m_stHost; }
    // Flies to its place beside the owner.
    void OnHostMove();
    // Likewise, but at once if it was left far behind.
    void OnHostTransmit();

protected:
    CGameXPetBase(eEntityKind kind, CGameXPlayer& host);

    // Attaches the components that follow the skill and the AI.
    void AttachMovement();
    virtual void OnInitialized(const PetDesc& /*row*/) {}

private:
    Vector3 PlaceBeside(int iHostFace) const;

    CGameXPlayer& m_stHost;
    const PetDesc* m_stPetConf = nullptr;
};

// The player's own pet, which acts by itself.
class CGameXPet final : public CGameXPetBase {
public:
    static constexpr eEntityKind kKind = eEntityKind::Pet;

    explicit CGameXPet(CGameXPlayer& host);

    void OnLockedMonster(const CGameXMonster* monster);

private:
    void OnInitialized(const PetDesc& row) override;

    CPetAIComponent& m_stAIComponent;
};

// A team-mate's pet, which replays the attacks that the server reports.
class CGameXOtherPet final : public CGameXPetBase {
public:
    static constexpr eEntityKind kKind = eEntityKind::OtherPet;

    explicit CGameXOtherPet(CGameXPlayer& host);

    void OnPetAttackEvent(const CSceneEventPetAttack& stEvent);
};

}  // namespace lodestep
