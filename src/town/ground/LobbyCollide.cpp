/*
 * Holds the town's solid shapes and answers three questions about them: how tall the ground is at
 * a point, what a step would touch, and whether a straight walk is clear. Initialize must run
 * first, since it fills the two lists that the queries scan. The map's bounds are separate from
 * those lists, and each query treats a point outside them as blocked.
 */
#include "town/ground/LobbyCollide.h"

#include <algorithm>

#include "content/tables/DataManager.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "core/math/CGameExtention.h"

namespace lodestep {

namespace {

struct Wall {
    float x;  // of the centre
    float z;
    float sizeX;
    float sizeZ;
};

// Centre and full size: the first wall covers x from 8.2 to 8.7 and z from 9.5 to 9.9.
constexpr Wall kWalls[] = {
    {8.45f, 9.7f, 0.5f, 0.4f},     {8.1f, 9.5f, 0.2f, 0.2f},       {7.9f, 9.4f, 0.2f, 0.2f},
    {7.7f, 9.3f, 0.2f, 0.2f},      {6.25f, 9.22f, 0.7f, 0.2f},     {5.8f, 8.54f, 0.2f, 1.4f},
    {5.62f, 7.65f, 0.2f, 0.45f},   {3.2f, 5.16f, 0.2f, 1.5f},      {3.6f, 4.31f, 1.0f, 0.2f},
    {4.0f, 3.71f, 0.2f, 1.0f},     {5.8f, 3.13f, 3.4f, 0.2f},      {12.1f, 3.13f, 1.2f, 0.2f},
    {12.8f, 3.6f, 0.2f, 1.0f},     {12.99f, 4.865f, 1.06f, 1.54f}, {12.09f, 5.26f, 0.8f, 0.74f},
    {12.29f, 4.76f, 0.4f, 0.26f},  {13.454f, 5.97f, 0.2f, 0.68f},  {12.94f, 6.41f, 1.0f, 0.2f},
    {11.94f, 7.1f, 0.2f, 0.94f},   {12.74f, 7.67f, 2.1f, 0.2f},    {13.78f, 7.97f, 0.2f, 0.4f},
    {13.59f, 8.23f, 0.2f, 0.2f},   {12.7f, 8.4f, 1.6f, 0.2f},      {12.0f, 8.8f, 0.2f, 0.8f},
    {9.75f, 9.7f, 0.5f, 0.4f},     {10.1f, 9.5f, 0.2f, 0.2f},      {10.3f, 9.4f, 0.2f, 0.2f},
    {10.97f, 8.98f, 1.26f, 0.64f}, {11.7f, 9.0f, 0.2f, 0.2f},      {9.1f, 9.975f, 0.8f, 0.2f},
    {5.31f, 6.07f, 0.81f, 0.35f},  {3.99f, 7.28f, 0.59f, 0.2f},    {5.29f, 7.28f, 0.4f, 0.2f},
    {3.4f, 6.73f, 0.2f, 1.64f},    {4.5f, 7.45f, 2.4f, 0.2f},      {12.21f, 6.46f, 0.64f, 0.34f},
    {12.1f, 4.22f, 0.84f, 0.26f},  {8.4f, 6.3f, 0.3f, 0.4f},
};

constexpr int kPassableObject = 2040;
constexpr float kFlatHeight = 0.001f;
constexpr float kRoundBelow = 0.4f;  // a smaller rectangular footprint blocks as a circle
constexpr float kSampleSpacing = 0.1f;

}  // namespace

void CLobbyCollide::Initialize() {
    // The flag is set before the row is looked up, so a call that finds no row is not retried by a
    // later one.
    if (std::exchange(m_isInit, true)) {
        return;
    }
    const DataManager& tables = DataManager::Instance();
    const GamePlayDesc* town = tables.GamePlayContainer().GetGamePlayByID(GamePlayDesc::kTownId);
    if (!town) {
        return;
    }
    for (const Wall& wall : kWalls) {
        m_stBlockRectList.emplace_back(Vector2(wall.x, wall.z), wall.sizeX, wall.sizeZ,
                                       kWallHeight);
    }
    for (const GamePlayDesc::SceneObject& entry : town->m_SceneObjectList) {
        const auto* row = tables.SceneObjectContainer().GetSceneObjectInfoByID(entry.m_id);
        // Objects without a row, nearly flat ones and the passable one are left out, so walkers
        // cross them freely.
        if (row && row->m_id != kPassableObject && row->m_fHeight > kFlatHeight) {
            AddSceneObject(*row, entry.m_pos);
        }
    }
}

// The row's own height only decides whether the object gets here; as an obstacle it has
// kSceneObjectHeight. Shapes other than circles and rectangles add nothing.
void CLobbyCollide::AddSceneObject(const SceneObjectDesc& row, Vector2 position) {
    const CSceneObjectSize& size = row.m_stSize;
    const float longerSide = std::max(size.m_fSizeX, size.m_fSizeZ);
    if (size.m_eShape == eGameShape::Circle) {
        m_stBlockCircleList.emplace_back(position, size.m_fRadius, kSceneObjectHeight);
    } else if (size.m_eShape == eGameShape::Rectangle && longerSide < kRoundBelow) {
        // The longer side becomes the diameter: 0.3 by 0.2 blocks as a circle of radius 0.15,
        // while 0.5 by 0.3 stays a rectangle.
        m_stBlockCircleList.emplace_back(position, longerSide * 0.5f, kSceneObjectHeight);
    } else if (size.m_eShape == eGameShape::Rectangle) {
        m_stBlockRectList.emplace_back(position, size.m_fSizeX, size.m_fSizeZ, kSceneObjectHeight);
    }
}

// Shared by both GetHeight overloads, which differ only in `covers`. It must accept a CRect and a
// CCircle alike. Open ground gives 0.
float CLobbyCollide::TallestAt(const Vector3& point, auto covers) const {
    if (!m_stSquareRect.Contains(point)) {
        return kWallHeight;
    }
    float height = 0;
    const auto raise = [&](const auto& shapes) {
        for (const auto& shape : shapes) {
            // The cheap height test comes first, so shapes that could not raise the result skip
            // the geometry.
            if (shape.m_fHeight > height && covers(shape)) {
                height = shape.m_fHeight;
            }
        }
    };
    raise(m_stBlockRectList);
    raise(m_stBlockCircleList);
    return height;
}

float CLobbyCollide::GetHeight(const Vector3& point) const {
    return TallestAt(point, [&](const auto& shape) { return shape.Contains(point); });
}

float CLobbyCollide::GetHeight(const Vector3& point, float moverRadius) const {
    return TallestAt(point, [&](const auto& shape) { return shape.Collide(point, moverRadius); });
}

CLobbyCollide::Contact CLobbyCollide::CheckCollideDirect(const Vector3& next, float fRoleY,
                                                         float fRoleRadius) const {
    if (!m_stSquareRect.Contains(next)) {
        return {.m_iCount = Contact::kOffTheMap, .m_fBlockY = Contact::kOffTheMap};
    }
    // The margin lets a walker standing exactly on top of an obstacle pass: at height 2 a wall of
    // height 2 does not count.
    const float y = fRoleY + GameConst::epsilon;
    Contact contact;
    for (const CRect& rect : m_stBlockRectList) {
        if (y < rect.m_fHeight && rect.Collide(next, fRoleRadius)) {
            ++contact.m_iCount;
            contact.m_fBlockY = rect.m_fHeight;
            // A corner is reported as its circle and a side as its rectangle, so one contact sets
            // exactly one of the two pointers. They point into this object's lists and hold only
            // while those stay unchanged.
            if (const CCircle* corner = rect.GetCollideCircle(next, fRoleRadius)) {
                contact.m_stBlockCircle = corner;
            } else {
                contact.m_stBlockRect = &rect;
            }
        }
    }
    for (const CCircle& circle : m_stBlockCircleList) {
        // Circles are tested against the walker's centre alone; fRoleRadius matters for rectangles
        // only.
        if (y < circle.m_fHeight && circle.Contains(next)) {
            ++contact.m_iCount;
            contact.m_fBlockY = circle.m_fHeight;
            contact.m_stBlockCircle = &circle;
        }
    }
    return contact;
}

// Tests the middle and then each half, until the pieces are shorter than kSampleSpacing. A walk of
// 1 unit is halved to 0.0625, which tests 15 points between the ends. The points have no radius,
// so the walker's width is not considered, and a walk under 0.1 counts as clear.
bool CLobbyCollide::CheckCollide(const Vector3& start, const Vector3& end) const {
    if (CGameExtention::Distance(start, end) < kSampleSpacing) {
        return false;
    }
    const Vector3 mid = (start + end) * 0.5f;
    return GetHeight(mid) > GameConst::epsilon || CheckCollide(start, mid) ||
           CheckCollide(mid, end);
}

}  // namespace lodestep
