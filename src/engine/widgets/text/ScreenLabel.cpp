/*
 * Enabled labels enter themselves in a shared list, and DrawAll draws them in the order in which
 * they were enabled.
 */
#include "engine/widgets/text/ScreenLabel.h"

#include "engine/graphics/Screen.h"

namespace lodestep {
namespace {

constexpr float kOutlineWidth = 2.0f;

std::vector<const ScreenLabel*> g_Running;

}  // namespace

ScreenLabel::ScreenLabel() {
    m_Block.m_Style.alignment = Alignment::TopLeft;
    m_Block.m_Style.wrap = false;
    m_Block.m_Effects.outline = kOutlineWidth;
}

void ScreenLabel::DrawAll(Batcher& batcher) {
    for (const ScreenLabel* label : g_Running) {
        Rect box = label->m_Rect;
        // Turns the distance from the top into one from the bottom: y 10 and height 30 give
        // kHeight - 40.
        box.y = Screen::kHeight - box.Max().y;
        label->m_Block.Draw(batcher, box, {.color = label->m_Color});
    }
}

void ScreenLabel::OnEnable() {
    g_Running.push_back(this);
}

void ScreenLabel::OnDisable() {
    std::erase(g_Running, this);
}

}  // namespace lodestep
