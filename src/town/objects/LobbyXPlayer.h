// What the own role and the other players have in common: a name, an account and perhaps a pet.
#pragma once

#include <string>

#include "town/ambient/LobbyXPet.h"

namespace lodestep {

struct CLobbyPlayer;

class CLobbyXPlayer : public CLobbyXObject {
public:
    static constexpr float kWalkSpeed = 0.7f;

    // Whatever it was doing before, it now stands idle where the record says.
    virtual void Initialize(const CLobbyPlayer& stPlayer);

    void OnEnterLobby(CLobbyLogic& stLobby) override;
    void OnLeaveLobby() override;
    void Update(float fDeltaTime) override;

    int GetUid() const { return m_iUid; }
    const std::string& GetName() const { return m_strName; }

protected:
    // Sends the pet after its owner.
    void LeadPet();

private:
    void DismissPet();

    std::string m_strName;
    int m_iUid = 0;
    std::optional<CLobbyXPet> m_stPet;
};

}  // namespace lodestep
