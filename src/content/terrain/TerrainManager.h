// Builds a mesh from a height map. Rooms do not use it, and the engine draws no meshes.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/objects/Component.h"

namespace lodestep {

class Material;
struct PixelBlock;

// The finished mesh, on the node that `TerrainManager` makes for it.
class TerrainMesh : public Component {
public:
    void RecalculateNormals();
    void RecalculateBounds();

    std::vector<Vector3> m_Vertices;
    std::vector<Vector2> m_Uvs;
    std::vector<int> m_Triangles;  // three vertex indices each
    std::vector<Vector3> m_Normals;
    Vector3 m_BoundsMin{};
    Vector3 m_BoundsMax{};
    std::shared_ptr<Material> m_Material;
};

class TerrainManager : public Component {
public:
    void OnCreate() override { SetTerrain(); }

    // Replaces the terrain node. A side has at least one segment.
    void SetTerrain(float width = 100.0f, float height = 100.0f, int segmentX = 50,
                    int segmentY = 50, float min = -10.0f, float max = 10.0f);
    void SetPos(const Vector3& pos);
    Handle<Node> Terrain() const { return terrain; }

    std::shared_ptr<Material> diffuseMap;
    std::shared_ptr<const PixelBlock> heightMap;

private:
    void Init(Vector2 newSize, glm::ivec2 segments, float min, float max);
    void GetUV();
    void GetTriangles();
    void GetVertives();
    float GetHeight(const PixelBlock* texture, Vector2 uv) const;
    static Color GetColor(const PixelBlock& texture, Vector2 uv);
    void DrawMesh();

    std::vector<Vector3> vertives;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    Vector2 size{};
    glm::ivec2 segment{};
    float minHeight = -10.0f;
    float maxHeight = 10.0f;
    float unitH = 0.0f;
    Handle<Node> terrain;
};

}  // namespace lodestep
