/*
 * Builds a grid mesh whose heights come from the grey levels of a height map. `SetTerrain` runs
 * the steps in a fixed order: `Init` stores the sizes and makes a fresh node, `GetVertives` fills
 * the shared vertex, uv and index lists, and `DrawMesh` copies them into a mesh component on that
 * node. Each run rebuilds everything, so a new height map shows only after another `SetTerrain`.
 */
#include "content/terrain/TerrainManager.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "core/Debuger.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PixelBlock.h"
#include "engine/objects/Node.h"

namespace lodestep {
namespace {

float GreyLevel(const Color& color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

// The far edge belongs to the last pixel.
int PixelAt(float coordinate, int pixels) {
    // Of 4 pixels, 0.5 picks pixel 2, while 1.0 would give 4 and is held at 3. The coordinate must
    // not be negative, as there is no lower limit.
    return std::min(static_cast<int>(coordinate * static_cast<float>(pixels)), pixels - 1);
}

}  // namespace

void TerrainMesh::RecalculateNormals() {
    m_Normals.assign(m_Vertices.size(), Vector3(0.0f));
    // Adding to `first` instead of subtracting from the size keeps an empty list from wrapping
    // around, and skips an incomplete last triangle.
    for (size_t first = 0; first + 2 < m_Triangles.size(); first += 3) {
        const int a = m_Triangles[first];
        const int b = m_Triangles[first + 1];
        const int c = m_Triangles[first + 2];
        // Left at its full length, which grows with the triangle's area, so larger faces weigh
        // more in a shared corner's normal.
        const Vector3 face =
            glm::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        for (const int corner : {a, b, c}) {
            m_Normals[corner] += face;
        }
    }
    for (Vector3& normal : m_Normals) {
        normal = Normalized(normal);
    }
}

void TerrainMesh::RecalculateBounds() {
    // Starts from a real vertex, as starting from zero would stretch the box to the origin.
    m_BoundsMin = m_Vertices.empty() ? Vector3(0.0f) : m_Vertices.front();
    m_BoundsMax = m_BoundsMin;
    for (const Vector3& vertex : m_Vertices) {
        m_BoundsMin = glm::min(m_BoundsMin, vertex);
        m_BoundsMax = glm::max(m_BoundsMax, vertex);
    }
}

void TerrainManager::SetTerrain(float width, float height, int segmentX, int segmentY, float min,
                                float max) {
    Init({width, height}, {std::max(segmentX, 1), std::max(segmentY, 1)}, min, max);
    GetVertives();
    DrawMesh();
}

void TerrainManager::SetPos(const Vector3& pos) {
    if (!terrain) {
        SetTerrain();
    }
    terrain->SetPosition(pos);
}

void TerrainManager::Init(Vector2 newSize, glm::ivec2 segments, float min, float max) {
    size = newSize;
    segment = segments;
    minHeight = min;
    maxHeight = max;
    unitH = maxHeight - minHeight;
    // The old node must go before the handle is overwritten, or it would stay behind with nothing
    // here pointing to it.
    if (terrain) {
        terrain->Destroy();
    }
    terrain = &Node::Create("plane");
}

void TerrainManager::GetUV() {
    uvs.clear();
    // Runs to the segment count inclusive, as a row of segments has one more vertex than segments:
    // 50 by 50 segments need 51 * 51 = 2601 vertices.
    for (int row = 0; row <= segment.y; ++row) {
        for (int column = 0; column <= segment.x; ++column) {
            uvs.push_back(Vector2(column, row) / Vector2(segment));
        }
    }
}

void TerrainManager::GetTriangles() {
    triangles.clear();
    for (int row = 0; row < segment.y; ++row) {
        for (int column = 0; column < segment.x; ++column) {
            const int near = row * (segment.x + 1) + column;
            const int far = near + segment.x + 1;
            // With 2 segments across, row 1, column 0 has near 3 and far 6, giving triangles 3, 7,
            // 4 and 3, 6, 7. This corner order makes the normals of a flat grid point along +y.
            triangles.insert(triangles.end(), {near, far + 1, near + 1, near, far, far + 1});
        }
    }
}

void TerrainManager::GetVertives() {
    GetUV();
    GetTriangles();
    vertives.clear();
    // One vertex per uv in the same order, which the triangle indices rely on.
    for (const Vector2 uv : uvs) {
        vertives.emplace_back(size.x * uv.x, GetHeight(heightMap.get(), uv), size.y * uv.y);
    }
}

float TerrainManager::GetHeight(const PixelBlock* texture, Vector2 uv) const {
    return texture && !texture->pixels.empty() ? GreyLevel(GetColor(*texture, uv)) * unitH : 0.0f;
}

Color TerrainManager::GetColor(const PixelBlock& texture, Vector2 uv) {
    return texture.At(PixelAt(uv.x, texture.width), PixelAt(uv.y, texture.height)).ToColor();
}

void TerrainManager::DrawMesh() {
    if (!diffuseMap) {
        Debuger::LogWarning("No material, Create diffuse!!");
        // Kept in the member, so later rebuilds use the same material.
        diffuseMap = std::make_shared<Material>("Diffuse", "Diffuse");
    }
    if (!heightMap) {
        Debuger::LogWarning("No heightMap!!!");
    }
    auto& mesh = terrain->AddComponent<TerrainMesh>();
    mesh.m_Material = diffuseMap;
    mesh.m_Vertices = vertives;
    mesh.m_Uvs = uvs;
    mesh.m_Triangles = triangles;
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

}  // namespace lodestep
