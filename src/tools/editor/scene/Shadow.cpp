/*
 * Finds its parent, target and sprite once at start, then each frame sets rotation and size from
 * the offset between the two positions.
 */
#include "tools/editor/scene/Shadow.h"

#include <cmath>

#include "engine/objects/World.h"
#include "engine/rendering/SpriteRenderer.h"

namespace lodestep::editor {

void Shadow::OnStart() {
    m_Position = GetNode().Parent();
    m_TargetPosition = World::Current().Find(kTargetName);
    m_SpriteRender = GetNode().GetComponentInChildren<SpriteRenderer>();
}

void Shadow::Update() {
    if (!m_Position || !m_TargetPosition) {
        return;
    }
    const Vector3 d = m_TargetPosition->Position() - m_Position->Position();
    GetNode().SetLocalRotation(std::atan2(d.y, d.x) * 57.29578f - 90.0f);
    // An offset of (3, 2) gives k = 0.5, so the size is 0.3 by 0.5.
    const float k = 1.0f - (std::abs(d.x) + std::abs(d.y)) / 10.0f;
    if (m_SpriteRender) {
        m_SpriteRender->SetSize({k - 0.2f, k});
    }
}

}  // namespace lodestep::editor
