/*
 * Wraps calls on nodes, sprites and animators so that a view can use them without knowing which
 * parts its template has. `ViewOverlay` does the same for a whole group of renderers, which it
 * collects once and then orders together.
 */
#include "presentation/objects/ViewParts.h"

#include "content/ResourcesManager.h"

namespace lodestep {

void ShowPart(Handle<Node> part, bool isShown) {
    if (part) {
        part->SetActive(isShown);
    }
}

bool IsPartShown(Handle<Node> part) {
    return part && part->Active();
}

void EnableSprite(Handle<SpriteRenderer> sprite, bool isEnabled) {
    if (sprite) {
        sprite->SetEnabled(isEnabled);
    }
}

bool IsSpriteEnabled(Handle<SpriteRenderer> sprite) {
    return sprite && sprite->Enabled();
}

void SetSpriteOrder(Handle<SpriteRenderer> sprite, int order) {
    if (sprite) {
        sprite->SetSortingOrder(order);
    }
}

void SetSpriteWidth(Handle<SpriteRenderer> sprite, float width) {
    if (sprite) {
        // The size is set as a whole, so the other side is read back to keep it.
        sprite->SetSize({width, sprite->Size().y});
    }
}

void SetSpriteHeight(Handle<SpriteRenderer> sprite, float height) {
    if (sprite) {
        sprite->SetSize({sprite->Size().x, height});
    }
}

void FireTrigger(Handle<Animator> animator, std::string_view name) {
    if (animator) {
        animator->SetTrigger(name);
    }
}

void ResetTriggers(Handle<Animator> animator) {
    if (!animator) {
        return;
    }
    for (const AnimatorParameter& parameter : animator->Parameters()) {
        // Only triggers that are still pending are reset; other kinds of parameter keep their
        // values.
        if (parameter.type == AnimatorParameter::Type::Trigger && parameter.value != 0) {
            animator->ResetTrigger(parameter.name);
        }
    }
}

void SwitchTrigger(Handle<Animator> animator, std::string_view name) {
    // Checked before the reset, so that an unknown name does not cost the animator its pending
    // triggers.
    if (animator && animator->HasParameter(name)) {
        ResetTriggers(animator);
        animator->SetTrigger(name);
    }
}

void SetAnimatorDirect(Handle<Animator> animator, Vector2 direct) {
    if (animator) {
        animator->SetFloat("DirectX", direct.x);
        animator->SetFloat("DirectY", direct.y);
    }
}

void SetAnimatorSpeed(Handle<Animator> animator, float speed) {
    if (animator) {
        animator->SetSpeed(speed);
    }
}

ViewOverlay::ViewOverlay(Handle<Node> node) : m_node(node) {
    if (node) {
        // Collected just once, so renderers added below the node later are not ordered with the
        // rest.
        m_renderers = node->GetComponentsInChildren<Renderer>();
    }
}

void ViewOverlay::Make(std::string_view name, std::string_view folder, Node& parent,
                       const Vector3& localPosition) {
    if (m_node) {
        return;
    }
    // If the prefab is not found the overlay stays empty, and the next call tries again.
    if (const Handle<Node> prefab = ResourcesManager::Instance().LoadPrefab(name, folder)) {
        *this = ViewOverlay(prefab->Instantiate(parent));
        m_node->SetLocalPosition(localPosition);
    }
}

void ViewOverlay::SetOrder(int order) {
    // An order given while the overlay is hidden is not remembered, so it has to be set again once
    // it is shown. `MoveTo` works the same way.
    if (!IsPartShown(m_node)) {
        return;
    }
    for (const Handle<Renderer>& renderer : m_renderers) {
        renderer->SetSortingOrder(order);
    }
}

void ViewOverlay::MoveTo(const Vector3& localPosition) {
    if (IsPartShown(m_node)) {
        m_node->SetLocalPosition(localPosition);
    }
}

}  // namespace lodestep
