// A bird that preens and sings on a perch, and now and then flies to another. The view shows it as
// a monster, and its animations as that monster's skills.
#pragma once

#include "town/objects/LobbyXObject.h"

namespace lodestep {

class Perches;

// Flies straight and level.
class CLobbyBirdFlyComponent : public LobbyMoveState<CPetMoveAction> {
public:
    using LobbyMoveState::LobbyMoveState;

    void Update(float fDeltaTime) override;

private:
    void Begin(const CPetMoveAction& action) override;
    void Cease() override;

    Vector3 m_vDestPos{};
};

// Decides every two seconds or so what a perched bird does next.
class CLobbyBirdAI : public CLobbyComponent {
public:
    CLobbyBirdAI(CLobbyXObject& bird, Perches& perches);

    void Update(float fDeltaTime) override;

private:
    void Fly();
    void ChooseIdleAnimation();

    Perches& m_perches;
    float m_fElapsed = 0;
    float m_fNextDecisionTime;
    float m_fFlyCDTime;
    int m_iCurSkillID;  // the animation it chose last
};

class CLobbyXBird final : public CLobbyXObject {
public:
    // It starts on a free perch.
    CLobbyXBird(int id, Perches& perches);

    // Wherever it was, should it have been in the town before.
    void OnEnterLobby(CLobbyLogic& stLobby) override;
    void Update(float fDeltaTime) override;
    // Left or right only.
    void SetFace(const Vector3& vFaceDirect) override;

private:
    CLobbyBirdFlyComponent m_stFly{*this};
    CLobbyBirdAI m_stAI;
};

}  // namespace lodestep
