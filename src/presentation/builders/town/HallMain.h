// The controller of the town scene. It builds the town, asks the server who is there, makes the
// views of players and birds, keeps everything in depth order and bounds the camera.
#pragma once

#include <span>

#include "presentation/SceneBuilder.h"

namespace lodestep {

struct EventPackage;

class HallMain final : public SceneBuilder {
public:
    // Empty outside the town.
    static Handle<HallMain> Instance() { return Current().As<HallMain>(); }

    // The own player's arrival ends the loading view.
    void OnAddPlayerEvent(const AddSceneObjectEvent& record) override;
    void OnAddMonsterEvent(const AddSceneObjectEvent& record) override;

    // Call it whenever the camera's size has changed.
    void SetCameraMoveRang() override;
    // There are none while the tutorial moves the camera.
    std::optional<CameraBounds> TownCameraBounds() const override;
    // The tutorial's look over the whole town, which ends with the HUD's buttons coming back.
    void GuideCameraMove() override;

    // Walks the own role to that NPC; 0 stands for the mine gate and -1 for nobody.
    void GoToAccepteTask(int npcId) override;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreatMap();
    void OnReceiveLogicEvent(const EventPackage& package);
    // Each arrow is (x, y, degrees). Those of an earlier, longer path are hidden.
    void ShowArrowTip(std::span<const Vector3> arrows);

    std::optional<Rect> m_mapExtent;
    std::optional<CameraBounds> m_cameraBounds;
    Handle<Node> m_objArrowNode;
    bool m_bGuideCamreaMove = false;
};

}  // namespace lodestep
