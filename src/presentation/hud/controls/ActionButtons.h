// The two sticks, the four action buttons in the player's own layout, and the interact button that
// takes the main one's place.
#pragma once

#include <array>
#include <span>

#include "presentation/hud/HudPart.h"

namespace lodestep {

class Joystick;
class TaskList;

// Numbered as in the stored layout.
enum class ActionButton { Jump, Boomrang, Bomb, Attack };

class ActionButtons : HudPart {
public:
    ActionButtons(BattleView& hud, TaskList& tasks);

    // Gives the movement stick to the own player's view.
    void HandOverJoystick();
    void ShowJoystick(bool isShown) { m_objJoystick->SetActive(isShown); }
    // Lets go of the stick and stands still.
    void StopSteering();
    void DropTaskWhileSteering();

    // The movement stick and the unlocked buttons together.
    void ShowOperateBtn(bool isShow);
    // For the tutorial. A locked button stays hidden until it is unlocked.
    void HideButtons(bool locks);
    Node& Unlock(ActionButton action);

    // In place of the main button, with the key that does the same on its cap. An empty icon leaves
    // that place empty.
    void ShowInteract(std::string_view icon, std::string_view key);
    void HideInteract();

private:
    static constexpr size_t kCount = 4;

    struct Control {
        Handle<Node> m_node;
        bool m_bCanShow = true;
    };

    void BindButtons();
    void BindAimStick();
    void ShowAimStick(bool isShown);
    void Attack(int skillID);
    void OnBtnAttackBoomrang(Vector2 vec);

    void LoadCustomBtnPos();
    void SaveCustomBtnPos(Vector2 stick, Vector2 cluster, std::span<const int> slots);
    // The id of the button for each slot; an unknown id leaves its slot alone.
    void SetBtnPos(std::span<const int> slots);
    void MakeMain(Node& button);

    Control& Get(ActionButton action) { return m_buttons[static_cast<size_t>(action)]; }

    TaskList& m_tasks;
    Handle<Node> m_objJoystick = GetChild("Joystick_Left");
    Handle<Node> m_objJoyBg = GetChild("Joystick_Left/BackGround");
    Handle<Joystick> m_joystick;
    Handle<Node> m_joystickBoomrang = GetChild("Bottom_Right/Joystick_Boomrang");
    Handle<Node> m_rectSkill = GetChild("Bottom_Right");
    Handle<Image> m_imgInteract = GetChild<Image>("Bottom_Right/Btn_Interact");
    Handle<Text> m_txtInteractKey = GetChild<Text>("Bottom_Right/Btn_Interact/Key/Text");
    std::array<Control, kCount> m_buttons;
    std::array<Vector2, kCount> m_listVecSkillsPos{};  // the slots, as the template has them
    Handle<Node> m_objCurrentMainBtn;
    bool m_isWaitingForInteract = false;  // some buttons are held back until it goes
};

}  // namespace lodestep
