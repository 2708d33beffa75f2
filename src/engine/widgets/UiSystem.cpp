/*
 * Draws the node trees of the canvases into a batcher and registers the widget types under the
 * names that templates use. One recursive walk, DrawTree, serves both the visible pass and the
 * unseen passes over held trees, which go into a separate batcher. The visible walk skips children
 * that HeldTrees still holds. Positions come from Layout, so it has to run before a tree is drawn;
 * RehearseNew therefore repeats it for trees held since.
 */
#include "engine/widgets/UiSystem.h"

#include <algorithm>

#include "engine/graphics/Batcher.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/HeldTrees.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "engine/widgets/layout/SizeFitter.h"
#include "engine/widgets/text/ScreenLabel.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/text/WorldText.h"

namespace lodestep {
namespace {

// Feedback is passed by value: an enabled control replaces what its ancestors gave, for its own
// subtree only, and siblings still get the parent's.
void DrawTree(const Node& node, Batcher& batcher, Feedback feedback) {
    if (const Control* control = FindEnabled<Control>(node)) {
        feedback = control->CurrentFeedback();
    }
    node.ForEachComponent<Graphic>([&](const Graphic& graphic) {
        if (graphic.Enabled() && graphic.GetPose().visible) {
            graphic.Draw(batcher, feedback);
        }
    });
    // The node's own graphics are already drawn, so the clip affects only its children. Without
    // children no clip is pushed and DrawOverContent is not called.
    const Mask* mask = node.ChildCount() > 0 ? FindEnabled<Mask>(node) : nullptr;
    if (mask) {
        batcher.PushClip(ScreenBounds(node));
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        // Only children are tested, not the node passed in, so a rehearsal can start at a held
        // root.
        if (const Node& child = node.Child(i); child.Active() && !HeldTrees::IsHeld(child)) {
            DrawTree(child, batcher, feedback);
        }
    }
    if (mask) {
        // Runs before the clip is popped, so this drawing is clipped too.
        mask->DrawOverContent(batcher);
        batcher.PopClip();
    }
}

}  // namespace

UiSystem::UiSystem() {
    ComponentRegistry::Add<Canvas>("Canvas");
    ComponentRegistry::Add<Image>("Image");
    ComponentRegistry::Add<Text>("Text");
    ComponentRegistry::Add<WorldText>("WorldText");
    ComponentRegistry::Add<Mask>("Mask");
    ComponentRegistry::Add<Button>("Button");
    ComponentRegistry::Add<Toggle>("Toggle");
    ComponentRegistry::Add<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Add<Slider>("Slider");
    ComponentRegistry::Add<InputField>("InputField");
    ComponentRegistry::Add<Dropdown>("Dropdown");
    ComponentRegistry::Add<ScrollView>("ScrollView");
    ComponentRegistry::Add<HorizontalLayout>("HorizontalLayout");
    ComponentRegistry::Add<VerticalLayout>("VerticalLayout");
    ComponentRegistry::Add<GridLayout>("GridLayout");
    ComponentRegistry::Add<IgnoreLayout>("IgnoreLayout");
    ComponentRegistry::Add<SizeFitter>("SizeFitter");
}

void UiSystem::Layout() {
    for (const Canvas* canvas : Canvas::All()) {
        LayOutNow(canvas->GetNode());
    }
}

void UiSystem::RehearseNew() {
    if (!HeldTrees::HasNew()) {
        return;
    }
    Layout();
    // Dropped on return, so m_Unseen keeps what the last Draw put there.
    Batcher scratch;
    HeldTrees::RehearseNew([&scratch](const Node& root) {
        DrawTree(root, scratch, {});
        return true;
    });
}

bool UiSystem::IsOnCard(const Batcher& batcher, size_t first) const {
    const auto& batches = batcher.Batches();
    // With `first` at 3 and five batches, batches 3 and 4 are tested. An empty range passes, as
    // does a batch without a texture.
    return !m_IsOnCard || std::all_of(batches.begin() + static_cast<std::ptrdiff_t>(first),
                                      batches.end(), [this](const Batcher::Batch& batch) {
                                          return !batch.texture || m_IsOnCard(*batch.texture);
                                      });
}

void UiSystem::Draw(Batcher& batcher) const {
    // Cleared once for all held trees: each appends its batches, and `first` marks where its own
    // begin.
    m_Unseen.Clear();
    HeldTrees::Rehearse([this](const Node& root) {
        const size_t first = m_Unseen.Batches().size();
        DrawTree(root, m_Unseen, {});
        return IsOnCard(m_Unseen, first);
    });
    for (const Canvas* canvas : Canvas::All()) {
        DrawTree(canvas->GetNode(), batcher, {});
    }
    ScreenLabel::DrawAll(batcher);
}

}  // namespace lodestep
