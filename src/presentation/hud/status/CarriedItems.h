// The relics, curses and potion of the run. It keeps the account's lists of them in step with the
// scene's events, and shows them as two rows of icons and on the potion button.
#pragma once

#include "presentation/hud/status/InfoTip.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class GameChar;
class HeadBanner;
class PotionButton;
enum class eSceneEventType;

// The icon of a relic or a curse.
class TemplatePickup final : public IGroup {
public:
    // An id without a row changes nothing.
    void UpdateData(int id, bool bRelic, InfoTip& tip);

private:
    void Init() override;

    InfoTip* m_tip = nullptr;
    Handle<Image> m_imgIcon;
    ItemTexts m_texts;
};

class CarriedItems : HudPart {
public:
    CarriedItems(BattleView& hud, PotionButton& potion, HeadBanner& banner, InfoTip& tip);

private:
    void TakeStartingItems(GameChar& account);
    void SetPotionAndRelic(GameChar& account, eSceneEventType eventType, int templateID);
    // These set the account's list and its row.
    void SetRelicIconShow(GameChar& account, std::vector<int> ids);
    void SetCurseIconShow(GameChar& account, std::vector<int> ids);

    PotionButton& m_potion;
    HeadBanner& m_banner;
    InfoTip& m_tip;
    CellList<TemplatePickup> m_listRelic;
    CellList<TemplatePickup> m_listCurses;
};

}  // namespace lodestep
