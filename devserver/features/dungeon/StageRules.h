// The rules of a run that the tables leave open: which rooms a stage has, what a blow takes, which
// pools drop what, and what earns a star. All of them are here, so that they read as one page.
#pragma once

#include <string_view>
#include <vector>

#include "protocol/scene/SceneTypes.h"

namespace lodestep::devserver {

struct StagePlan {
    // Between the start room and the way out, in a line.
    int m_FightRooms = 1;
    // Off that line, each beside one of its rooms.
    std::vector<eRoomType> m_SideRooms;
    bool m_HasBoss = false;
};

// The plan of a stage: its own line in the table, or else the one for its kind.
const StagePlan& PlanOf(eSceneType kind, int chapter, int index);

namespace Rules {

// The role of a run.
inline constexpr float kMoveSpeed = 0.7f;
inline constexpr float kThrowSpeed = 3.0f;
inline constexpr float kThrowGravity = 5.0f;

// A monster's blow takes a twentieth of its own HP, within these.
inline constexpr int kFewestMonsterDamage = 2;
inline constexpr int kMostMonsterDamage = 20;
// What a hazard, an object or a bullet without a known host does when its row names nothing.
inline constexpr int kPlainDamage = 3;
// A fall into a pit.
inline constexpr int kPitDamage = 5;
// A healing skill of a monster gives back this part of its HP, in hundredths.
inline constexpr int kTreatPercent = 20;

// The reward pools that deaths and rooms draw from.
inline constexpr std::string_view kMonsterDrop = "2";
inline constexpr std::string_view kBossDrop = "1";
inline constexpr std::string_view kShopGoods = "shop";
inline constexpr std::string_view kAltarRelics = "altar";
inline constexpr std::string_view kCurses = "curse";
inline constexpr int kShopGoodsCount = 3;

// Repenting at an altar lifts one curse for HP; the price grows with each one.
inline constexpr int kFirstRepentCost = 20;
inline constexpr int kRepentCostStep = 10;

// The second star: cleared within this; the third: at least this part of the HP left, in
// hundredths.
inline constexpr int kQuickClearSeconds = 180;
inline constexpr int kHealthyPercent = 50;

// Gold left on the floor stays this long.
inline constexpr float kGoldLifeTime = 30.0f;
// How long a buff lasts when its row gives no time.
inline constexpr float kBuffSeconds = 3.0f;

}  // namespace Rules

}  // namespace lodestep::devserver
