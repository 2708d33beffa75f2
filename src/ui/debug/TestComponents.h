// Components that a developer puts into a scene to try something out; the game creates none.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/objects/Component.h"

namespace lodestep {

class Animator;

// Plays one skill on two animators, facing one way.
class Test final : public Component {
public:
    void DescribeFields(Fields& fields) override;
    void Init();

private:
    Handle<Animator> m_animator1;
    Handle<Animator> m_animator2;
    std::string m_strSkillId = "1";
    int m_iDirX = -1;
    int m_iDirY = 0;
};

// The points of a mesh. They are data only: the engine draws sprites, not meshes.
struct MeshVertices final : Component {
    std::vector<Vector3> m_vertices;
};

// Runs waves through the MeshVertices of its node.
class TestMy final : public Component {
public:
    void DescribeFields(Fields& fields) override;
    void OnStart() override;
    void Update() override;

private:
    float scale = 0.5f;
    float speed = 1.0f;
    bool isMultiply = false;
    Handle<MeshVertices> m_mesh;
    std::vector<Vector3> m_baseVertices;
};

// Opens the view generator.
class Testttttt final : public Component {
public:
    void OnStart() override;
};

}  // namespace lodestep
