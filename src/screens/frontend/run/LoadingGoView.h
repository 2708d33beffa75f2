// Covers the screen while a dungeon is loaded and built, then opens the HUD. It shows a progress
// bar or, when BattleData holds a voyage, a ship that crosses the sea map.
#pragma once

#include <array>

#include "screens/frontend/boot/LoadingClouds.h"
#include "ui/IGroup.h"
#include "ui/IView.h"

namespace lodestep {

class Button;
class Image;

class LoadingGoView final : public IView {
public:
    static constexpr ViewId kId = ViewId::LoadingGoView;

    // An island of the sea map, which is only looked at here.
    class WorldBtn final : public IGroup {
    public:
        // Only the first three islands are named.
        void ShowAsPassed(bool isNamed);

        int m_iWorldId = 0;

    private:
        void Init() override;
    };

    void Update() override;
    void OnReceiveLogicEvent(const EventPackage& package) override;
    // Hidden early, it would no longer hand over to the HUD once the rooms are built.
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

    static constexpr int kWorldCount = 7;
    static constexpr int kNamedWorlds = 3;

    LoadingClouds m_clouds;
    std::array<Handle<WorldBtn>, kWorldCount> m_worlds;
    Handle<Image> m_imgProgress;
    Handle<Node> m_objShip;
    Handle<Node> m_objArrow;

    Vector2 m_vecStart{};
    Vector2 m_vecDir{};
    float m_fDistance = 0;
    float m_fDeltaDis = 0;       // the ship's way a unit of the countdown
    float m_fDeltaDisArrow = 0;  // the arrow's growth a unit of the countdown
    float m_fCountTime = 0;      // what is left of the voyage
    float m_fMoveDis = 0;        // how far the countdown lets the ship go
    float m_fMoveDisProg = 0;    // how far the loading lets the ship go
};

}  // namespace lodestep
