/*
 * Fires a skill trigger on two animators, bends a mesh by sine waves or opens a view, tuned by the
 * values that DescribeFields names.
 */
#include "ui/debug/TestComponents.h"

#include "engine/animation/Animator.h"
#include "engine/objects/Time.h"
#include "engine/templates/Fields.h"
#include "ui/GUIManager.h"

namespace lodestep {

void Test::DescribeFields(Fields& fields) {
    fields("animator1", m_animator1);
    fields("animator2", m_animator2);
    fields("skill", m_strSkillId);
    fields("dirX", m_iDirX);
    fields("dirY", m_iDirY);
}

void Test::Init() {
    for (const Handle<Animator>& animator : {m_animator1, m_animator2}) {
        // Both direction values go in before the trigger, so that they are already set when it
        // fires.
        animator->SetFloat("DirectX", static_cast<float>(m_iDirX));
        animator->SetFloat("DirectY", static_cast<float>(m_iDirY));
        animator->SetTrigger(m_strSkillId);
    }
}

void TestMy::DescribeFields(Fields& fields) {
    fields("scale", scale);
    fields("speed", speed);
    fields("isMultiply", isMultiply);
}

void TestMy::OnStart() {
    m_mesh = GetNode().GetOrAddComponent<MeshVertices>();
    // A copy of the rest shape, so the vertices must be filled before OnStart; an empty copy
    // leaves nothing to move.
    m_baseVertices = m_mesh->m_vertices;
}

void TestMy::Update() {
    const auto wave = [this](float offset) {
        return scale * std::sin(Time::GameTime() * speed + offset);
    };
    // Starting from the rest shape keeps the offsets from piling up frame after frame.
    m_mesh->m_vertices = m_baseVertices;
    for (Vector3& vertex : m_mesh->m_vertices) {
        // At scale 0.5, the single wave moves a point by at most 0.5, the sum of two by at most 1.
        vertex.y += isMultiply ? wave(vertex.x + vertex.z) : wave(vertex.x) + wave(vertex.z);
    }
}

void Testttttt::OnStart() {
    GUIManager::Instance().ShowView(ViewId::CreatCSView);
}

}  // namespace lodestep
