// Helpers for the parts of a view object's template. Each does nothing when its part is missing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/objects/Node.h"
#include "engine/rendering/SpriteRenderer.h"

namespace lodestep {

template <class T>
Handle<T> ComponentOf(Handle<Node> node) {
    return node ? node->GetComponent<T>() : nullptr;
}

void ShowPart(Handle<Node> part, bool isShown);
bool IsPartShown(Handle<Node> part);
void EnableSprite(Handle<SpriteRenderer> sprite, bool isEnabled);
bool IsSpriteEnabled(Handle<SpriteRenderer> sprite);
void SetSpriteOrder(Handle<SpriteRenderer> sprite, int order);
void SetSpriteWidth(Handle<SpriteRenderer> sprite, float width);
void SetSpriteHeight(Handle<SpriteRenderer> sprite, float height);

void FireTrigger(Handle<Animator> animator, std::string_view name);
void ResetTriggers(Handle<Animator> animator);
// Fires it in place of those still pending, so that of two changes within a frame the later wins.
void SwitchTrigger(Handle<Animator> animator, std::string_view name);
// Its "DirectX" and "DirectY".
void SetAnimatorDirect(Handle<Animator> animator, Vector2 direct);
void SetAnimatorSpeed(Handle<Animator> animator, float speed);

// Sprites or particles laid over a view, such as a flame: a part of its template, or a template of
// their own that is made on first use.
class ViewOverlay {
public:
    ViewOverlay() = default;
    explicit ViewOverlay(Handle<Node> node);

    // Unless it exists already.
    void Make(std::string_view name, std::string_view folder, Node& parent,
              const Vector3& localPosition = {});
    void Show(bool isShown) { ShowPart(m_node, isShown); }
    // These two act while it is shown.
    void SetOrder(int order);
    void MoveTo(const Vector3& localPosition);

    Handle<Node> GetNode() const { return m_node; }

private:
    Handle<Node> m_node;
    std::vector<Handle<Renderer>> m_renderers;
};

}  // namespace lodestep
