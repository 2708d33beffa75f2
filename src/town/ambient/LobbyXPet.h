// A player's pet in the town, which keeps to its owner's side.
#pragma once

#include "town/objects/LobbyXObject.h"

namespace lodestep {

struct PetDesc;

// Heads for the last destination it was given; from rest, only after a moment.
class CLobbyPetMoveComponent : public LobbyMoveState<CPetMoveAction> {
public:
    using LobbyMoveState::LobbyMoveState;

    void Update(float fDeltaTime) override;

private:
    void Begin(const CPetMoveAction& action) override;

    std::optional<Vector3> m_vDestPos;
    float m_fDelayTime = 0;
};

class CLobbyXPet final : public CLobbyXObject {
public:
    CLobbyXPet(const PetDesc& row, const CLobbyXObject& owner);

    void OnEnterLobby(CLobbyLogic& stLobby) override;
    void Update(float fDeltaTime) override;
    void OnHostMove(const Vector3& hostPos, int hostFace);

private:
    Vector3 PlaceBeside(const Vector3& hostPos, int hostFace) const;

    CLobbyPetMoveComponent m_stMove{*this};
    float m_flyHeight;  // counts as its ground
};

}  // namespace lodestep
