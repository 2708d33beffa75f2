// The pool of short texts that follow an object or explain a counter.
#pragma once

#include "presentation/hud/HudPart.h"
#include "presentation/hud/floating/NameLabels.h"
#include "presentation/hud/floating/Placement.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class CommonTip final : public IGroup {
public:
    // Shows the tip. Without an object it stays where it is put.
    void SetText(Handle<Node> obj, std::string_view str, float dalteHight);
    // A tip over an object stands clear above `keepClearOf`.
    void Update(Handle<Node> keepClearOf = nullptr);

private:
    void Init() override;

    Handle<Text> m_txt;
    WorldAnchor m_anchor;
};

// Whoever shows a tip holds it until they release it.
class CommonTips : HudPart {
public:
    // Tips over objects keep clear of the own player's name.
    CommonTips(BattleView& hud, NameLabels& names);

    // A height of 0 is the scene's usual one.
    CommonTip& ShowCommTip(Node& obj, std::string_view str, float daltaHight = 0);
    CommonTip& GetCanShowCommonTip() { return m_listCommTip.Spare(); }
    // Returns the held tip, if any, to the pool.
    static void Release(Handle<CommonTip>& tip);

    void UpdateCommonTip();

private:
    CellList<CommonTip> m_listCommTip;
    NameLabels& m_names;
};

}  // namespace lodestep
