// The potion that the player carries: a tap describes it, and holding the button drinks it.
#pragma once

#include "presentation/hud/HudPart.h"

namespace lodestep {

class HeadBanner;
class TaskList;
struct ItemDesc;

class PotionButton : HudPart {
public:
    PotionButton(BattleView& hud, TaskList& tasks, HeadBanner& banner);

    // A potion picked up: the button shows, but without a row it has no picture and cannot be
    // pressed.
    void AddPotion(int id);
    // The potion carried into the scene. Without a row the button stays as it was, unpressable.
    void ShowPotion(int id);
    void HidePotion();

    // Once a frame. The potion key does what the button does.
    void UsePotion();
    // Ends a press that has not yet emptied the bottle.
    void Interrupt();

private:
    enum class Press { None, Held, Drinking, Drunk };

    // Gives null without a row.
    const ItemDesc* TakePotion(int id);
    void OnBtnPotionClick();
    void OnBtnPotionClickUp();
    void StartDrinking();
    void ReadKey();
    float HeldTime() const;

    TaskList& m_tasks;
    HeadBanner& m_banner;
    Handle<Node> m_btnPotion = GetChild("Bottom_Right/Btn_Potion");
    Handle<Image> m_imgBtnPotion = GetChild<Image>("Bottom_Right/Btn_Potion/Image");
    Handle<Node> m_rectPotionTip = GetChild("Bottom_Right/Btn_Potion/Img_Tip");
    Handle<Text> m_txtPotionName = GetChild<Text>("Bottom_Right/Btn_Potion/Img_Tip/Txt_Name");
    Handle<Text> m_txtPotionDesc = GetChild<Text>("Bottom_Right/Btn_Potion/Img_Tip/Txt_Desc");
    const ItemDesc* m_descPotion = nullptr;
    Press m_press = Press::None;
    bool m_isKeyHeld = false;    // the press is the key's
    float m_fClickDownTime = 0;  // real time
};

}  // namespace lodestep
