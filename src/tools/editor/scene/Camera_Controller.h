// The room editor's controller, on its camera: it finds the panels, keeps them current, lets the
// user choose, drag and delete what the current layer holds, sets the layer's game-play positions,
// and moves and zooms the camera. Its panels and the trap editing are parts in files of their own.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "tools/editor/scene/UnsavedQuestion.h"
#include "tools/editor/state/PanelInfo.h"
#include "tools/editor/state/Records.h"

namespace lodestep {
class Text;
}

namespace lodestep::editor {

class RPGMakerData;
class TrapSprite;

class Camera_Controller : public Component {
public:
    static constexpr float kCameraStep = 0.03f;
    // The zoom stops here, so the view never turns over.
    static constexpr float kLeastCameraSize = 0.2f;

    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    // Does `then`, asking first when the room has unsaved edits that `what` would drop.
    void AskBeforeDropping(const std::string& what, std::function<void()> then);
    bool IsAskingBeforeDropping() const { return m_Unsaved.IsAsking(); }

    // Flips open-door flag `index` (0 up, 1 down, 2 left, 3 right); others do nothing.
    void Door(int index);

    // --- Info panels ---
    void SetEnemyInfoMessage();
    void SetMessageToMapTexture();
    void SetSceneObject();
    void SetRandomInfo();
    void UpdateEnemyDrop();
    void RegexEnemyInfo();
    void UpdateEnemyInfo();
    void UpdateEnemyInfoAll();
    void SetForward();
    void SetBackground();
    void UpdateSceneObjectDrop();
    void UpdateSceneObjectDesc();
    void RegexSceneObjectAttack();
    void UpdateRandomTag();
    void UpdateRandomInfo();
    void SetRoomName();
    void ChangeLevel();
    // The name of a random pool's row, "空" for a type without one.
    static std::string parseRandom(const struct RandomDesc& desc);

    // --- Traps ---
    void SetGear();
    // 1 starts an edit, 2 cancels it, 3 confirms it, 4 shows the stored points for a while.
    void SetDirections(int i);
    void RegexGeologyAttack();
    Node& CreateMap(int width, int height);
    // A trap marker was clicked.
    void ClickTrapMarker(TrapSprite& marker);

    // --- Save and load ---
    void ReadyLoadMap();
    void UpdateLoadMap();
    void LoadMap();
    void CloseLoadMap();
    void SetSaveInfo();
    void ChangeMapType();
    void ChangeWorld();
    void ChangeRandomListID();
    void SaveMap();
    void CancelSave();
    // Fits a room of another size than the one in view between the panels, as the scene frames
    // one of the run's size; a room of the same size keeps the view that the author has set.
    void FrameRoom(int width, int height);
    // The line at the top of the screen; as tall as its text needs, hidden when it is empty. What
    // it says goes to the log too, once each time it changes.
    void ShowMessage(const std::string& text);
    // The controller of the editor's scene, if it is open.
    static Camera_Controller* InScene();
    // What the last save said; empty after a complete one.
    // What the last save wrote, until the scripts take it to show once the room is read back.
    std::string TakeSaveNotice();

    Handle<Node> m_TrapBase;
    PanelInfo m_BreakItemTop;
    PanelInfo m_MapTexture;
    PanelInfo m_Trap;
    Handle<Node> gearDirection;
    PanelInfo m_SceneObject;
    PanelInfo m_Random;
    std::array<Handle<Text>, 4> m_arrDoorDirection;
    PanelInfo m_Load;
    PanelInfo m_MapInfo;
    PanelInfo m_SaveInfo;
    std::map<std::string, std::map<int, std::vector<std::string>>> m_RandomList;
    std::vector<int> ArrowTraps;
    std::vector<int> GearTraps;
    std::vector<int> SacrificeTraps;
    std::vector<int> BarTraps;
    std::vector<Handle<Node>> oldParters;
    bool IsMove = false;
    Vector3 mousePosition{0.0f};

private:
    RPGMakerData& Data() const;
    void FindPanels();
    void ShowLoadedRoom();
    void BindHandlers();
    void ShowDoorLabels();
    void Drag();
    void ClickObject();
    void DeleteAt(Vector2 key, Node& hit);
    void SetGamePlayPosition();
    void ChooseAt(Vector2 key, Node& hit);
    void FollowStroke();
    void MoveCamera();
    Vector2 MouseWorld() const;
    // The steps of a trap edit.
    void BeginTrapEdit();
    void EndTrapEdit(bool keep);
    void PreviewTrap();
    void ClickGearMarker(TrapSprite& marker);
    void ClickArrowMarker(TrapSprite& marker);
    void ClickSacrificeMarker(TrapSprite& marker);

    // The record and kind of the trap under edit, held from its start: the choice may change.
    Record<RPGMakerBase> m_TrapTarget;
    TrapType m_TrapKind = TrapType::none;
    std::string m_SaveNotice;
    std::string m_LastLogged;
    // The size of the room in view, and the scene's own view of a room of the run's size.
    int m_FramedWidth = 0;
    int m_FramedHeight = 0;
    Vector3 m_RunRoomView{0.0f};
    float m_RunRoomSize = 0.0f;
    UnsavedQuestion m_Unsaved;
    // What the last press of 保存 warned of, which the next press saves anyway.
    std::string m_SaveWarnings;
};

}  // namespace lodestep::editor
