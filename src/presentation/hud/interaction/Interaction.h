// What the interact button does with the selected object.
#pragma once

#include "presentation/hud/HudPart.h"

namespace lodestep {

class ActionButtons;
class BufferIcons;
class Npc;
class Prompts;
class SceneObj;
class TaskList;

class Interaction : HudPart {
public:
    Interaction(BattleView& hud, Prompts& prompts, ActionButtons& actions, TaskList& tasks,
                BufferIcons& buffs);

    // Its key presses the button wherever the pointer could.
    void Update();

private:
    bool IsWithinReach() const;
    void OnBtnInteractClick();
    // True when the object's prompt stays.
    bool SelectSceneObj(const SceneObj& object);
    void UsePortal();
    void SelectNPC(Npc& npc);
    void AskForService(Npc& npc);
    void HandInTask(Npc& npc);

    Handle<Node> m_button = GetChild("Bottom_Right/Btn_Interact");
    Prompts& m_prompts;
    ActionButtons& m_actions;
    TaskList& m_tasks;
    BufferIcons& m_buffs;
};

}  // namespace lodestep
