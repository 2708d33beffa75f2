// The own player's HP with the flash of a hit, and the HP of the monster hit last.
#pragma once

#include "presentation/hud/HudPart.h"

namespace lodestep {

class Animator;
class PotionButton;
enum class eDamageType;

class HealthBars : HudPart {
public:
    HealthBars(BattleView& hud, PotionButton& potion);

    // The town shows the account's maximum, a dungeon the own player's HP.
    void ShowHPText();
    // Hides the monster's panel a while after its last hit.
    void ShowMatchOrMonsterHPTime();

private:
    void UpdatePlayerHP(float fill, eDamageType damageType);
    void MoveLateBar(float fill);
    void SnapLateBar();
    // Fill, HP text, name and head sprite.
    void UpdateMonsterHP(const Args& args);

    PotionButton& m_potion;
    Handle<Image> m_imgHpLate = GetChild<Image>("Top_Left/Img_HP_Bg/Img_HP_Bg/Image");
    Handle<Image> m_imgHP = GetChild<Image>("Top_Left/Img_HP_Bg/Img_HP_Bg/Img_HP");
    Handle<Text> m_txtHP = GetChild<Text>("Top_Left/Img_HP_Bg/Img_HP_Bg/Img_HP/Text");
    Handle<Image> m_imgBeHitEffect = GetChild<Image>("BeHitEffect");
    Handle<Animator> m_aniBeHitEffect;

    Handle<Node> m_objMonsterHP = GetChild("Top/Img_MonsterHP");
    Handle<Image> m_imgMonsterHP = GetChild<Image>("Top/Img_MonsterHP/Img_HP");
    Handle<Text> m_txtMonsterHP = GetChild<Text>("Top/Img_MonsterHP/Img_HP/Text");
    Handle<Text> m_txtMonsterName = GetChild<Text>("Top/Img_MonsterHP/Text");
    Handle<Image> m_imgMonsterIcon = GetChild<Image>("Top/Img_MonsterHP/Img_Icon");
    float m_fTime = 0;  // of that hit
};

}  // namespace lodestep
