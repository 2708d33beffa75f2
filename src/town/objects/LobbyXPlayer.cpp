/*
 * Fills a player from the server's record and ties the pet's life to its owner's. Initialize
 * creates the pet, OnEnterLobby shows the player and then the pet, and OnLeaveLobby ends both.
 * Moving the player is left to derived classes, which call LeadPet afterwards.
 */
#include "town/objects/LobbyXPlayer.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/PetDesc.h"
#include "protocol/lobby/TownMessages.h"
#include "scene/SceneView.h"
#include "town/ground/Shapes.h"

namespace lodestep {

namespace {

constexpr int kFullHP = 100;  // nobody is hurt in the town

}  // namespace

void CLobbyXPlayer::Initialize(const CLobbyPlayer& stPlayer) {
    // Has to come before the sync, which then sends the idle state, still under the old object id.
    GetMachine().ForceToDefaultState();
    // The own view outlasts an entry that follows a reconnect, and must not go on walking.
    SyncEntityState();
    DismissPet();

    m_strName = stPlayer.m_strName;
    m_iUid = stPlayer.m_iUin;
    m_iObjectID = stPlayer.m_shPlayerID;
    m_iTemplateID = stPlayer.m_iTemplateID;
    m_vPos = OnGround(stPlayer.m_vPos);
    SetFaceIndex(stPlayer.m_iFacing);
    // An id without a row means no pet.
    if (const auto* row =
            DataManager::Instance().PetContainer().GetPetDescById(stPlayer.m_iPetID)) {
        m_stPet.emplace(*row, *this);
    }
}

void CLobbyXPlayer::OnEnterLobby(CLobbyLogic& stLobby) {
    // Sets the lobby that View() reads; before it, AddPlayer would reach the view that shows
    // nothing.
    CLobbyXObject::OnEnterLobby(stLobby);
    View().AddPlayer(m_strName, m_iUid, m_iObjectID, m_vPos, GetFaceIndex(), m_iTemplateID, kFullHP,
                     kFullHP, kWalkSpeed);
    if (m_stPet) {
        m_stPet->OnEnterLobby(stLobby);
    }
}

void CLobbyXPlayer::OnLeaveLobby() {
    CLobbyXObject::OnLeaveLobby();
    // The pet is destroyed, not just hidden, so a later entry has one only after another
    // Initialize.
    DismissPet();
}

void CLobbyXPlayer::Update(float fDeltaTime) {
    if (m_stPet) {
        m_stPet->Update(fDeltaTime);
    }
    CLobbyXObject::Update(fDeltaTime);
}

void CLobbyXPlayer::LeadPet() {
    if (m_stPet) {
        m_stPet->OnHostMove(m_vPos, GetFaceIndex());
    }
}

void CLobbyXPlayer::DismissPet() {
    if (m_stPet) {
        m_stPet->OnLeaveLobby();
        m_stPet.reset();
    }
}

}  // namespace lodestep
