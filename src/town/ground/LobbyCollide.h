// What is solid in the town: the edge of the map, the fixed walls, and the scene objects of the
// town's layout. The town's art is drawn to fit the walls.
#pragma once

#include "town/ground/Shapes.h"

namespace lodestep {

struct SceneObjectDesc;

class CLobbyCollide {
public:
    static constexpr float kWallHeight = 2;
    static constexpr float kSceneObjectHeight = 4;

    // The shapes in the way of one step. Of several of a kind, it names the last.
    struct Contact {
        static constexpr int kOffTheMap = 100;  // as the count and as the height

        int m_iCount = 0;
        float m_fBlockY = 0;
        const CRect* m_stBlockRect = nullptr;      // touched along a side
        const CCircle* m_stBlockCircle = nullptr;  // a round obstacle, or a rectangle's corner
    };

    // Builds the shapes, on the first call only. Without the town's layout row there are none.
    void Initialize();

    // Of the tallest obstacle at the point, or under a mover of that radius.
    float GetHeight(const Vector3& point) const;
    float GetHeight(const Vector3& point, float moverRadius) const;
    // Only what is taller than `fRoleY` counts.
    Contact CheckCollideDirect(const Vector3& next, float fRoleY, float fRoleRadius) const;
    // Whether the straight walk is blocked. Its two ends are not tested.
    bool CheckCollide(const Vector3& start, const Vector3& end) const;

private:
    void AddSceneObject(const SceneObjectDesc& row, Vector2 position);
    float TallestAt(const Vector3& point, auto covers) const;

    CRect m_stSquareRect{0.3f, 17.0f, 0.1f, 11.8f, 0};
    std::vector<CRect> m_stBlockRectList;
    std::vector<CCircle> m_stBlockCircleList;
    bool m_isInit = false;
};

}  // namespace lodestep
