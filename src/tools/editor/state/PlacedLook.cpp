/*
 * Finds the animator on a placed object's "Body" child and sets its "Type" to the starting look of
 * a monster id.
 */
#include "tools/editor/state/PlacedLook.h"

#include "engine/animation/Animator.h"
#include "engine/objects/Node.h"
#include "presentation/objects/figures/MonsterLook.h"

namespace lodestep::editor {

Animator* BodyAnimator(const Node& object) {
    const Handle<Node> body = object.Find("Body");
    return body ? body->FindComponent<Animator>() : nullptr;
}

void ShowMonsterLook(const Node& monster, int templateId) {
    const std::optional<int> look = StartingLook(static_cast<eMonsterID>(templateId));
    Animator* animator = BodyAnimator(monster);
    // An id without a starting look leaves the animator as it was.
    if (look && animator) {
        animator->SetInteger("Type", *look);
        // Shown at once, not in the next frame's animation.
        animator->Advance(0.0f);
    }
}

}  // namespace lodestep::editor
