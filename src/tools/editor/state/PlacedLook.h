// How a placed object looks in the editor: the animator on its child "Body" gives its poses and,
// where one template serves several monsters, the look of each.
#pragma once

namespace lodestep {
class Animator;
class Node;
}  // namespace lodestep

namespace lodestep::editor {

// None when the object has no "Body" or it has no animator.
Animator* BodyAnimator(const Node& object);

// A copy of a monster template shows the look that the game gives the monster of this id, when
// the template serves several; other monsters keep the template's own.
void ShowMonsterLook(const Node& monster, int templateId);

}  // namespace lodestep::editor
