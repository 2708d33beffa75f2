// The base of the HUD's parts, which live as long as the view and bind its widgets when made.
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "presentation/hud/BattleView.h"

namespace lodestep {

class HudPart {
public:
    HudPart(const HudPart&) = delete;
    HudPart& operator=(const HudPart&) = delete;

protected:
    explicit HudPart(BattleView& hud) : m_hud(hud) {}
    ~HudPart() = default;

    bool InTown() const { return m_hud.IsGameMenu(); }

    // By their paths from the HUD's root.
    Handle<Node> GetChild(std::string_view path) const { return m_hud.GetChild(path); }
    template <class T>
    Handle<T> GetChild(std::string_view path) const {
        return m_hud.GetChild<T>(path);
    }

    BattleView& m_hud;
};

}  // namespace lodestep
