// Runs the canvases: the application calls each of these once a frame, in this order.
#pragma once

#include <functional>

#include "engine/graphics/Batcher.h"
#include "engine/widgets/pointer/PointerRouter.h"

namespace lodestep {

class UiSystem {
public:
    // Makes the widgets known to templates.
    UiSystem();

    // After Input::BeginFrame and before the updates.
    void RoutePointers() { m_Router.Route(); }
    // After the updates.
    void Layout();
    // Over the world. Held trees are drawn unseen first (HeldTrees).
    void Draw(Batcher& batcher) const;
    // What the held trees drew unseen in the last Draw.
    const Batcher& Unseen() const { return m_Unseen; }
    // Lays out and draws unseen the trees held since Draw (HeldTrees::RehearseNew). At the end
    // of the frame.
    void RehearseNew();
    // Whether the graphics card has a copy of a texture; without one, every texture counts as on
    // the card, as headless.
    void SetCardCheck(std::function<bool(const Texture&)> isOnCard) {
        m_IsOnCard = std::move(isOnCard);
    }

private:
    // Whether the batches from `first` on draw only what is on the card.
    bool IsOnCard(const Batcher& batcher, size_t first) const;

    PointerRouter m_Router;
    mutable Batcher m_Unseen;
    std::function<bool(const Texture&)> m_IsOnCard;
};

}  // namespace lodestep
