// The kinds and animation states of view objects, and how the simulation maps onto the screen.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

enum class eBattleObjType {
    EFFECT,
    PLAYER,
    MONSTER,
    BULLET,
    ITEM,
    BOMB,
    CHEST,
    DOOR,
    GEOLOGY,
    SCENEOBJ,
    WAVE,
    NPC,
    PET
};

// Numbered like the simulation's states.
enum class ActionState {
    None = -1,
    Idle,
    Move,
    Jump,
    Attack,
    BeHit,
    Transmit,
    FallDown,
    FallIntoPit,
    Death,
    Stun,
    Sleep,
    Awake,
    Roll,
    OpenedObj = 101,
    Blocked,
    Droped,
};

// What comes with a state change from the simulation.
struct StateArgs {
    int m_iSkillID = 0;
    float m_fAngle = 0;  // the aim, in degrees
};

// Whose name a label shows.
enum class TxtNameType { Self, Other, NPC };

// Where a position of the simulation is drawn: its height adds to its depth.
inline Vector3 ScreenPoint(const Vector3& pos) {
    return {pos.x, pos.y + pos.z, 0};
}

// The same for the ground beneath it.
inline Vector3 GroundPoint(const Vector3& pos) {
    return {pos.x, pos.z, 0};
}

}  // namespace lodestep
