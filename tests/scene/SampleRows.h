// A row for each kind of bullet, hazard, scene object and item, and monsters that stand still.
#pragma once

#include "scene/SceneRig.h"

namespace lodestep {

namespace rows {

constexpr int kDummy = 9001, kSnake = 1003, kBomb = 1014, kJelly = 1033;
constexpr int kBoomerang = 3001, kArrow = 3002, kDud = 3003, kThorn = 3004, kFlame = 3005,
              kFlameBall = 3006, kBubbleShot = 3010, kSummon = 3011, kLaser = 3012, kWave = 3013,
              kRock = 3014, kStone = 3016;
constexpr int kOil = 7001, kFire = 7002, kWater = 7003, kSpikes = 7010, kTimedSpikes = 7011,
              kLateSpikes = 7012, kHiddenSpikes = 7013, kEmbers = 7014, kPlate = 7020,
              kLeftShooter = 7021, kRightShooter = 7022, kAutoShooter = 7023, kTrigger = 7030;
constexpr int kCrate = 2009, kBoulder = 2010, kTorch = 2011, kColdTorch = 2012, kBucket = 2013,
              kFireballPillar = 2014, kFlamePillar = 2015, kGear = 2016, kFlower = 2017,
              kPot = 2018, kVine = 2019, kGrass = 2020, kIronWall = 2021;
constexpr int kKey = 4001, kMeat = 4002, kRoast = 4003, kGold = 4004, kPotion = 4005, kRelic = 4006;
// A door's template is the wall that it is in, 1 to 4.

}  // namespace rows

void SetSampleRows(TableFixture& tables);

// The rig with those rows. The own role is at (2, 0, 1).
class SampleScene : public testing::Test, public SceneRig {
protected:
    SampleScene() { SetSampleRows(m_tables); }

    using SceneRig::Run;

    // The frames, counted from 1, in which a hit on `id` is reported.
    std::vector<int> FramesHurt(int id, int frames);
};

}  // namespace lodestep
