// The pool of short texts that follow an object or explain a counter.
#pragma once

#include "presentation/hud/HudPart.h"
#include "presentation/hud/floating/Placement.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class CommonTip final : public IGroup {
public:
    // Shows the tip. Without an object it stays where it is put.
    void SetText(Handle<Node> obj, std::string_view str, float dalteHight);
    void Update();

private:
    void Init() override;

    Handle<Text> m_txt;
    WorldAnchor m_anchor;
};

// Whoever shows a tip holds it until they release it.
class CommonTips : HudPart {
public:
    explicit CommonTips(BattleView& hud);

    // A height of 0 is the scene's usual one.
    CommonTip& ShowCommTip(Node& obj, std::string_view str, float daltaHight = 0);
    CommonTip& GetCanShowCommonTip() { return m_listCommTip.Spare(); }
    // Returns the held tip, if any, to the pool.
    static void Release(Handle<CommonTip>& tip);

    void UpdateCommonTip();

private:
    CellList<CommonTip> m_listCommTip;
};

}  // namespace lodestep
