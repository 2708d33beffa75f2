/*
 * Checks which bodies each hit shape reaches, and where the hit point lies for a given aim. The
 * cases sit just inside or outside an edge, so they pin down whether the body's radius counts
 * there.
 */
#include "scene/behaviour/skill/HitShapes.h"

#include <gtest/gtest.h>

namespace lodestep {
namespace {

using HitSize = SkillDesc::CSkillHitSize;

// The circle reaches 0.5 + 0.1 = 0.6, so 0.59 hits and 0.61 misses; widened by 50 percent it
// reaches 0.85.
const HitSize kCircle{eGameShape::Circle, 0.5f};
// The 45 degrees count to either side of the aim, hence a hit at 40 and a miss at 50.
const HitSize kSector{eGameShape::Sector, 0.5f, 45};
const HitSize kTurnedBox{eGameShape::Rectangle, 0, 0, 1.0f, 0.2f};
const HitSize kFrontBox{eGameShape::FixedRectangle, 0, 0, 1.0f, 0.4f};
const Vector3 kRight{1, 0, 0};
const Vector3 kLeft{-1, 0, 0};
const Vector3 kForward{0, 0, 1};

TEST(HitShapes, TouchABodyOfRadiusOneTenth) {
    const struct {
        const char* what;
        HitSize size;
        Vector3 aim;
        Vector3 offset;
        bool hits;
    } cases[] = {
        {"circle, behind and high up", kCircle, kRight, {-0.59f, 9, 0}, true},
        {"circle, out of reach", kCircle, kRight, {0.61f, 0, 0}, false},
        {"widened circle", Widened(kCircle, 50), kRight, {0.84f, 0, 0}, true},
        {"sector, 40 degrees off", kSector, kRight, {0.383f, 0, 0.321f}, true},
        {"sector, 50 degrees off", kSector, kRight, {0.321f, 0, 0.383f}, false},
        {"sector, behind but overlapping", kSector, kRight, {-0.14f, 0, 0}, true},
        {"unknown shape is a sector", {eGameShape{9}, 0.5f, 45}, kRight, {-0.3f, 0, 0}, false},
        {"turned box, its own side", kTurnedBox, kForward, {-0.25f, 0, 0.9f}, true},
        {"turned box, the other side", kTurnedBox, kForward, {0.15f, 0, 0.9f}, false},
        {"turned box, no radius at its tip", kTurnedBox, kForward, {0, 0, 1.05f}, false},
        {"turned box, backward", kTurnedBox, -kForward, {0.25f, 0, -0.9f}, true},
        {"turned box fired left points right", kTurnedBox, kLeft, {0.9f, 0, 0}, true},
        {"front box, ahead", kFrontBox, kLeft, {-1.09f, 0, 0.29f}, true},
        {"front box, too wide", kFrontBox, kLeft, {-0.5f, 0, 0.31f}, false},
        {"front box, just behind", kFrontBox, kRight, {-0.01f, 0, 0}, false},
        {"front box fired along z has two sides", kFrontBox, kForward, {-0.9f, 0, 0}, true},
    };
    // Away from zero, so that mixing up offsets and positions would show.
    const Vector3 origin{2, 0, 3};
    for (const auto& c : cases) {
        EXPECT_EQ(CanAttack(origin, c.aim, origin + c.offset, 0.1f, c.size), c.hits) << c.what;
    }
}

TEST(HitShapes, HitPointFollowsOrMirrorsTheAim) {
    const Vector3 origin{1, 0, 1};
    EXPECT_EQ(GetHitPoint(origin, {}, kLeft), origin);
    EXPECT_EQ(GetHitPoint(origin, {0.5f}, kForward), Vector3(1, 0, 1.5f));
    // With two numbers the first follows the aim to the left, 1 - 0.5, and the second is added to
    // z as it stands, 1 + 0.25.
    EXPECT_EQ(GetHitPoint(origin, {0.5f, 0.25f}, kLeft), Vector3(0.5f, 0, 1.25f));
}

}  // namespace
}  // namespace lodestep
