// The view of a door, or of the stretch of wall that hides one or stands where there is none.
#pragma once

#include "presentation/objects/BattleObj.h"
#include "presentation/objects/SideMasks.h"

namespace lodestep {

struct DoorDesc;

class Door final : public BattleObj {
public:
    void UpdateState(eDoorState doorState);
    // Turns it into a wall that many cells long.
    void SetMaskWall(int iDistance);
    eDoorFace Side() const;

    void SortLayer() override;
    void Update() override;

    const DoorDesc* m_desc = nullptr;
    Handle<RoomInfo> m_roomInfo;  // empty for a mere wall
    eDoorState m_currntState = eDoorState::Opened;

private:
    void OnBind() override;
    Args PromptArgs() override;
    void Open();
    void Close();
    void Conceal();
    void Reveal();
    void StretchWall(float length);

    Handle<Node> m_objLock;
    Handle<SpriteRenderer> m_spLockRenderer;
    Handle<Node> m_objHideWall;
    Handle<SpriteRenderer> m_spMaskWall;
    Handle<Node> m_objAlphaDoor;
    Handle<Node> m_objHideTip;
    SideMasks m_sideMasks;
};

}  // namespace lodestep
