// The rules of a run that the tables leave open: which rooms a stage has (from the stages file),
// what a blow takes, which pools drop what, and what earns a star.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/scene/SceneTypes.h"

namespace lodestep::devserver {

struct StagePlan {
    // On the line from the start room to the way out, each a different row.
    int m_FightRooms = 2;
    // The hundreds digits of the fight rooms' terrain ids; any when empty.
    std::vector<int> m_FightLists;
    // Fight rooms (row ids) that the run holds in any case, counted among the fights.
    std::vector<int> m_MustRooms;
    // Off that line, each beside the start or a fight room.
    std::vector<eRoomType> m_SideRooms;
    // The row id of the boss room between the fights and the way out; 0 for none.
    int m_BossRoom = 0;
};

// Which rooms each stage is laid out from, as the stages file (devserver/stages.xml) lists them.
class StagePlans {
public:
    // A line that cannot be read is logged and left out.
    static StagePlans Parse(std::string_view text, std::string_view file);
    // No file gives no plans, which is logged.
    static StagePlans Load(const std::filesystem::path& file);

    // The stage's own line, or else a short run to the way out.
    const StagePlan& Of(eSceneType kind, int chapter, int index) const;
    // The stage as its line in the file would read, and whether the file has that line.
    std::string Describe(eSceneType kind, int chapter, int index) const;
    // Where the plans were read from; empty for none.
    const std::string& File() const { return m_File; }

private:
    std::map<std::tuple<eSceneType, int, int>, StagePlan> m_Plans;
    StagePlan m_Default;
    std::string m_File;
};

namespace Rules {

// The role of a run.
inline constexpr float kMoveSpeed = 0.7f;
inline constexpr float kThrowSpeed = 3.0f;
inline constexpr float kThrowGravity = 5.0f;

// A monster's blow takes a share of its own HP, within these.
inline constexpr int kMonsterHpPerDamage = 60;
inline constexpr int kFewestMonsterDamage = 2;
inline constexpr int kMostMonsterDamage = 5;
// A monster's shot takes this share of its blow.
inline constexpr int kShotShare = 2;
// What a hazard, an object or a bullet without a known host does when its row names nothing.
inline constexpr int kPlainDamage = 3;
// A fall into a pit.
inline constexpr int kPitDamage = 5;
// A healing skill of a monster gives back this part of its HP, in hundredths.
inline constexpr int kTreatPercent = 20;

// The reward pools that deaths and rooms draw from.
inline constexpr std::string_view kMonsterDrop = "2";
inline constexpr std::string_view kShopGoods = "shop";
inline constexpr std::string_view kAltarRelics = "altar";
inline constexpr std::string_view kCurses = "curse";
inline constexpr int kShopGoodsCount = 3;

// Repenting at an altar lifts one curse for HP; the price grows with each one.
inline constexpr int kFirstRepentCost = 20;
inline constexpr int kRepentCostStep = 10;

// Where a stage names no condition for them, the second star: cleared within this; the third: at
// least this part of the HP left, in hundredths.
inline constexpr int kQuickClearSeconds = 180;
inline constexpr int kHealthyPercent = 50;

// Gold left on the floor stays this long.
inline constexpr float kGoldLifeTime = 30.0f;
// How long a buff lasts when its row gives no time.
inline constexpr float kBuffSeconds = 3.0f;

}  // namespace Rules

}  // namespace lodestep::devserver
