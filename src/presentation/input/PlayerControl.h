// Turns the keys, the joystick and the HUD's buttons into the own player's commands, and tells the
// simulation where the player steers.
#pragma once

#include <optional>

#include "core/LogicEventDispatcher.h"
#include "presentation/input/DirectionKeys.h"
#include "presentation/objects/ViewTypes.h"

namespace lodestep {

class Player;

// Directions lie on the ground, as (x, z).
class PlayerControl : public Object {
public:
    explicit PlayerControl(Player& player);

    // Reads the keyboard, once a frame.
    void Update();
    // Not normalised. Nothing while the player does not steer, or may not move.
    std::optional<Vector2> GetCurrentDirect() const;

    // The stick's value of this frame.
    void OnJoystickValue(Vector2 value);
    // Starts steering by the stick, or with `bUp` false stops all steering.
    void JoyControlState(Vector2 vec, bool bUp);
    bool IsSteeredByJoystick() const { return m_iControlType == ControlType::Joystick; }
    // Aims, and turns the arrow at the player's feet.
    void SetDirIcon(Vector2 vec);

    // Animates the player, unless that is the state shown.
    void ChangeState(ActionState state);
    void AfterAction() { ChangeState(ActionState::Idle); }

    bool m_bIsCanMove = true;
    int m_iStunClick = 0;  // jump presses during this stun

private:
    enum class ControlType { None, Keyboard, Joystick };

    void KeyboardContril();
    void JumpSkill();
    void Struggle();
    void UseAttackSkill(int iSkill);
    void OpenOrPickUpItem();

    Player& m_player;
    DirectionKeys m_keys;
    ControlType m_iControlType = ControlType::None;
    Vector2 m_vecAllDir{0, -1};        // the aim
    std::optional<Vector2> m_vecDrag;  // the stick's value taken last
};

}  // namespace lodestep
