// The numbers that pop up where damage is dealt or gold is picked up.
#pragma once

#include "presentation/hud/HudPart.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class DeltaNumber final : public IGroup {
public:
    // Swells, rises and fades over the screen point, and then hides itself.
    void Pop(Vector2 point, std::string_view value, const Color& color, bool showsCoin);

private:
    void Init() override;

    Handle<Image> m_img;
    Handle<Text> m_txt;
};

class DeltaNumbers : HudPart {
public:
    explicit DeltaNumbers(BattleView& hud);

private:
    // World position, value, colour, and whether a coin goes with it.
    void DeltaHPTip(const Args& args);

    CellList<DeltaNumber> m_listDeltaHP;
};

}  // namespace lodestep
