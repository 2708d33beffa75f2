/*
 * Holds a list of trees that are drawn unseen until they lack nothing or have waited too long.
 * Drawing code reports back through NoteLacking, which sets a flag that RehearseOne clears before
 * each tree and reads after it. Rehearse can drop trees from the list, while RehearseNew only
 * gives newcomers their first drawing.
 */
#include "engine/widgets/HeldTrees.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/platform/Workers.h"
#include "engine/widgets/text/Font.h"

namespace lodestep {
namespace {

using Clock = std::chrono::steady_clock;

struct Held {
    Handle<Node> m_Root;
    Clock::time_point m_Since = Clock::now();
    bool m_IsRehearsed = false;
};

std::vector<Held> g_Held;
bool g_IsRehearsing = false;
bool g_IsLacking = false;

}  // namespace

void HeldTrees::Hold(Node& root) {
    if (Workers::AreApart() && !IsHeld(root)) {
        g_Held.push_back({root});
    }
}

bool HeldTrees::IsHeld(const Node& node) {
    return std::any_of(g_Held.begin(), g_Held.end(),
                       [&](const Held& held) { return held.m_Root.Get() == &node; });
}

bool HeldTrees::IsRehearsing() {
    return g_IsRehearsing;
}

void HeldTrees::NoteLacking() {
    g_IsLacking = true;
}

namespace {

bool IsGone(const Held& held) {
    // A tree that is destroyed, inactive or doomed has nothing to wait for and would otherwise be
    // drawn for no use.
    return !held.m_Root || !held.m_Root->ActiveInScene() || held.m_Root->IsDoomed();
}

// Whether it may be shown now: it lacked nothing, and what it drew is on the card.
bool RehearseOne(Held& held, const HeldTrees::Draw& draw) {
    g_IsRehearsing = true;
    g_IsLacking = false;
    const bool isOnCard = draw(*held.m_Root);
    g_IsRehearsing = false;
    held.m_IsRehearsed = true;
    return !g_IsLacking && isOnCard;
}

}  // namespace

void HeldTrees::Rehearse(const Draw& draw) {
    std::erase_if(g_Held, [&](Held& held) {
        if (IsGone(held)) {
            return true;
        }
        // The drawing comes first, so even a tree whose time is up is drawn unseen once more
        // before it is let go.
        return RehearseOne(held, draw) ||
               std::chrono::duration<double>(Clock::now() - held.m_Since).count() >= kLongestHold;
    });
    // Once after all trees, so that one call serves what they asked for together.
    Font::Default().MakeAskedFor();
}

bool HeldTrees::HasNew() {
    return std::any_of(g_Held.begin(), g_Held.end(),
                       [](const Held& held) { return !held.m_IsRehearsed && !IsGone(held); });
}

void HeldTrees::RehearseNew(const Draw& draw) {
    for (Held& held : g_Held) {
        if (!held.m_IsRehearsed && !IsGone(held)) {
            RehearseOne(held, draw);
        }
    }
    Font::Default().MakeAskedFor();
}

}  // namespace lodestep
