/*
 * Checks room keys, ground-plane geometry and random numbers against values worked out by hand or
 * by statistics. The random tests use a fixed seed.
 */
#include <gmock/gmock.h>

#include "core/math/CCircle.h"
#include "core/math/CGameCommon.h"
#include "core/math/CGameExtention.h"
#include "core/math/CGameRandom.h"
#include "core/math/GaussianRNG.h"

namespace lodestep {
namespace {

TEST(RoomKeyTest, NegativeIndicesSurviveThePacking) {
    // The key is x times 2^32 plus z taken as unsigned 32 bits. For (-1, 1) that is -4294967296 +
    // 1. Without the unsigned step, a negative z would overwrite x.
    const std::tuple<int, int, int64_t> cases[] = {
        {1, 0, 4294967296}, {0, -1, 4294967295}, {-1, 1, -4294967295}, {-1, -1, -1}};
    for (const auto& [x, z, key] : cases) {
        EXPECT_EQ(CGameCommon::get_int64_key(x, z), key);
        std::pair<int, int> parsed;
        CGameCommon::parse_int64_key(key, parsed.first, parsed.second);
        EXPECT_EQ(parsed, std::pair(x, z));
    }
}

TEST(GroundPlaneTest, IgnoresHeightAndTurnsClockwise) {
    // Only x and z count: 3 and 4 give 5 despite the height difference of 7.
    EXPECT_EQ(CGameExtention::Distance({0, 5, 0}, {3, -2, 4}), 5);
    EXPECT_TRUE(NearlyEqual(CGameExtention::HorizontalRotate({0, 7, 1}, 90), Vector3(1, 7, 0)));
    EXPECT_TRUE(CGameExtention::Clockwise({0, 0, 1}, {1, 0, 0}));
    EXPECT_FALSE(CGameExtention::Clockwise({0, 0, 1}, {0, 0, 2}));
    // A vertical vector has no direction on the ground, yet a unit vector still comes back.
    const Vector3 invented = CGameExtention::Horizontal({0, 3, 0});
    EXPECT_NEAR(CGameExtention::Magnitude(invented), 1, 1e-5);

    const CCircle circle({1, 2}, 0.5f, 4);
    EXPECT_TRUE(circle.Contains({1, 9, 2.54f}));
    EXPECT_FALSE(circle.Contains({1, 0, 2.56f}));
    EXPECT_TRUE(circle.Collide({1, 0, 2.56f}, 0.1f));
}

TEST(RandomTest, DrawsFillTheirRangeAndNoMore) {
    CGameRandom random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.RandInt(-2, 2));
        EXPECT_THAT(random.RandFloat(2, 1), testing::AllOf(testing::Ge(1), testing::Le(2)));
    }
    // The upper bound of RandInt is excluded, while an empty range such as 5 to 5 returns its
    // bound. RandFloat accepts its bounds in either order.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.RandInt(5, 5), 5);
    EXPECT_THROW(random.RandInt(-1), std::invalid_argument);
    EXPECT_THROW(random.Choose({}), std::invalid_argument);
}

TEST(RandomTest, GaussianValuesHaveMeanZeroAndDeviationOne) {
    constexpr int kDraws = 20000;
    CGameRandom::Instance().Seed(1);
    GaussianRNG gaussian;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double value = gaussian.GetRandom();
        sum += value;
        squares += value * value;
    }
    // With 20000 draws the standard error is about 0.007 for the mean and 0.01 for the squares, so
    // both tolerances exceed four errors.
    EXPECT_NEAR(sum / kDraws, 0, 0.03);
    EXPECT_NEAR(squares / kDraws, 1, 0.05);
}

}  // namespace
}  // namespace lodestep
