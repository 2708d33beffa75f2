// Covers the screen while a dungeon is loaded and built, then opens the HUD. It shows a progress
// bar or, when BattleData holds a voyage, a ship that crosses the sea map.
#pragma once

#include "screens/frontend/boot/LoadingClouds.h"
#include "ui/IView.h"

namespace lodestep {

class Image;

class LoadingGoView final : public IView {
public:
    static constexpr ViewId kId = ViewId::LoadingGoView;

    void Update() override;
    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return EscapeState::Wait; }

private:
    void Init() override;
    void OnShow() override;
    void OnHide() override;

    void StartVoyage(Vector2 start, Vector2 target);
    void UpdateProgress();
    void ShowProgress(float voyageShare, float barFill);
    void PlaceShip(float distance);
    void OpenHud();

    LoadingClouds m_clouds;
    Handle<Image> m_imgProgress;
    Handle<Node> m_objShip;
    Handle<Node> m_objArrow;

    Vector2 m_vecStart{};
    Vector2 m_vecDir{};
    float m_fDistance = 0;
    float m_fCountTime = 0;    // what is left of the voyage
    float m_fMoveDisProg = 0;  // how far the loading lets the ship go
};

}  // namespace lodestep
