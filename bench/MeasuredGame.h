// What the measured scenes start and end with: the log off, a fixed random seed, the own player,
// and the game's types and presentation.
#pragma once

#include "app/Client.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "core/math/CGameRandom.h"
#include "net/account/GameChar.h"
#include "presentation/Presentation.h"
#include "protocol/lobby/PlayerMessages.h"
#include "scene/SceneLogicManager.h"
#include "ui/GUIManager.h"

namespace lodestep {

inline void StartMeasuredGame(int self) {
    Debuger::EnableLog = false;
    CGameRandom::Instance().Seed(1);
    GamePlayer::SetPlayerID(self);
    GamePlayer::CreateInstance().Init(
        {.m_iUin = self, .m_iTemplateID = 1, .m_szPlayerName = "矿工", .m_iLevel = 1});
    RegisterGameTypes();
    ConnectPresentation();
}

inline void EndMeasuredGame() {
    GUIManager::Instance().Release();
    SceneLogicManager::Instance().Reset();
    ForgetPresentation();
    GamePlayer::Reset();
}

}  // namespace lodestep
