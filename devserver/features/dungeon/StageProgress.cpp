/*
 * Decides which stages an account may enter, rates runs with stars and pays out a chapter's star
 * rewards. RecordWin writes what RequireOpen and ClaimStarReward read back from the account: a
 * main stage leaves a bit in the star masks of its chapter, an elite or chieftain stage raises a
 * counter of the highest index cleared. The mask from EarnedStars has a bit for each star, those
 * in the account a bit for each stage, and RecordWin turns the one into the other.
 */
#include "devserver/features/dungeon/StageProgress.h"

#include <bit>

#include "content/tables/Tables.h"
#include "content/tables/progress/MapDropDesc.h"
#include "content/tables/progress/StarRewardDesc.h"
#include "content/tables/settings/GlobalDesc.h"
#include "devserver/accounts/Wallet.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace lodestep::devserver {
namespace {

constexpr int kStarRewardBoxes = 3;

// Null until RecordWin has made an entry for the chapter. The pointer leads into the account's own
// list, so do not keep it while entries are added.
CMapStarInfo* StarsOf(Account& account, int chapter) {
    for (CMapStarInfo& stars : account.m_Stars) {
        if (stars.m_iChapterID == chapter) {
            return &stars;
        }
    }
    return nullptr;
}

const CMapStarInfo* StarsOf(const Account& account, int chapter) {
    return StarsOf(const_cast<Account&>(account), chapter);
}

// Bits 0 to 30 can be read; outside them the answer is false, which keeps the shift defined and
// away from the sign bit.
bool HasBit(int mask, int bit) {
    return bit >= 0 && bit < 31 && ((mask >> bit) & 1) != 0;
}

// A lacking row or a value that is no number gives 0, which RequireOpen takes as no limit.
int DailyLimit(const Tables& tables, eSceneType kind) {
    const GlobalDesc* row = tables.GlobalDescContainer().GetGlobalData(
        kind == eSceneType::Elite ? "ELITE_COUNT_PER_DAY" : "CHIEFTAIN_COUNT_PER_DAY");
    return row ? ParseInt(row->m_value).value_or(0) : 0;
}

// Every kind but Elite ends up in the chieftain table, so callers deal with Common first.
const BossStageColumns* BossRow(const Tables& tables, const Stage& stage) {
    if (stage.m_Kind == eSceneType::Elite) {
        return tables.EliteMapDropContianer().GetMapDropDescInfo(stage.m_Index);
    }
    return tables.ChieftainMapDropContianer().GetMapDropDescInfo(stage.m_Index);
}

SpecialStages& SpecialOf(Account& account, eSceneType kind) {
    return kind == eSceneType::Elite ? account.m_Elite : account.m_Chieftain;
}

// "win"; "time:N", within N seconds; "hp:N", with N percent of the HP left; "nohurt:N", after at
// most N blows. An empty condition is the star's usual one.
bool Meets(std::string_view condition, int star, const RunResult& result) {
    // Reads "win", "time:180" and "hp:50" with the present rules. The array stands outside the if
    // because condition may go on to view one of its strings.
    const std::array<std::string, 3> usual{"win", fmt::format("time:{}", Rules::kQuickClearSeconds),
                                           fmt::format("hp:{}", Rules::kHealthyPercent)};
    if (Trim(condition).empty()) {
        condition = usual[static_cast<size_t>(star)];
    }
    const size_t colon = condition.find(':');
    const std::string_view word = Trim(condition.substr(0, colon));
    // "time:180" gives the word "time" and the bound 180. Without a number the bound is 0, so a
    // bare "nohurt" asks for no blow at all.
    const int bound = colon == std::string_view::npos
                          ? 0
                          : ParseInt(Trim(condition.substr(colon + 1))).value_or(0);
    if (word == "win") {
        return result.m_Won;
    }
    if (word == "time") {
        return result.m_Seconds <= bound;
    }
    if (word == "hp") {
        // Multiplied out so that no integer division rounds: with 7 HP at most and a bound of 50,
        // 3 HP fail (300 < 350) and 4 pass (400 >= 350).
        return result.m_Hp * 100 >= result.m_MaxHp * bound;
    }
    if (word == "nohurt") {
        return result.m_Hits <= bound;
    }
    Log::Warning("Unknown star condition \"{}\"", condition);
    return false;
}

}  // namespace

// Only a main stage has stars: a team stage names no conditions, and its result panel makes room
// for star rows whenever the mask is not 0.
int StageProgress::EarnedStars(const Tables& tables, const Stage& stage, const RunResult& result) {
    if (!result.m_Won || stage.m_Kind != eSceneType::Common) {
        return 0;
    }
    // A stage without a row is rated by the three usual conditions.
    const MapDropDesc* row =
        tables.MapDropContianer().GetMapDropDescInfo(stage.m_Chapter, stage.m_Index);
    const std::string empty;
    const std::array<const std::string*, 3> conditions{row ? &row->m_star1_cond : &empty,
                                                       row ? &row->m_star2_cond : &empty,
                                                       row ? &row->m_star3_cond : &empty};
    int mask = 0;
    for (int star = 0; star < 3; ++star) {
        if (Meets(*conditions[static_cast<size_t>(star)], star, result)) {
            // Under the usual conditions, a win in 200 seconds with 60 percent of the HP left
            // earns the first and third star: 1 + 4 = 5.
            mask |= 1 << star;
        }
    }
    return mask;
}

StageProgress::StageProgress(Realm& realm) : m_Realm(realm) {
    realm.On(this, &StageProgress::ClaimStarReward);
}

void StageProgress::RequireOpen(const Account& account, const Tables& tables, const Stage& stage) {
    if (stage.m_Kind == eSceneType::Common) {
        const MapDropDescContianer& table = tables.MapDropContianer();
        const MapDropDesc* row = table.GetMapDropDescInfo(stage.m_Chapter, stage.m_Index);
        Require(row != nullptr, "没有这个关卡");
        const MapDropDesc* first = table.GetMapDropDescInfo(stage.m_Chapter, 1);
        Require(account.m_Level >= row->m_level && account.m_Level >= first->m_level, "等级不足");
        const CMapStarInfo* stars = StarsOf(account, stage.m_Chapter);
        // The first star of the stage before opens this one. Stage 3 looks for bit 2, as masks are
        // indexed by the stage index itself.
        Require(stage.m_Index == 1 || (stars && HasBit(stars->m_iStarMask1, stage.m_Index - 1)),
                "请先通过上一关");
        return;
    }
    const BossStageColumns* row = BossRow(tables, stage);
    Require(row != nullptr, "没有这个关卡");
    const SpecialStages& special =
        stage.m_Kind == eSceneType::Elite ? account.m_Elite : account.m_Chieftain;
    Require(account.m_Level >= row->m_level, "等级不足");
    // With 4 cleared, stages 1 to 5 are open.
    Require(stage.m_Index <= special.m_Cleared + 1, "请先通过上一关");
    const int limit = DailyLimit(tables, stage.m_Kind);
    // A limit of 3 lets through 0, 1 or 2 runs used; the count is read here, not raised.
    Require(limit <= 0 || special.m_UsedToday < limit, "今天的次数已用完");
}

std::optional<StageAwards> StageProgress::AwardsOf(const Tables& tables, const Stage& stage) {
    if (stage.m_Kind == eSceneType::Common) {
        const MapDropDesc* row =
            tables.MapDropContianer().GetMapDropDescInfo(stage.m_Chapter, stage.m_Index);
        if (!row) {
            return std::nullopt;
        }
        return StageAwards{row->m_gold, row->m_exp, ParsePropCounts(row->m_prop, "MapDropConfig")};
    }
    const BossStageColumns* row = BossRow(tables, stage);
    if (!row) {
        return std::nullopt;
    }
    return StageAwards{row->m_gold, row->m_exp, ParsePropCounts(row->m_prop, "stage awards")};
}

void StageProgress::RecordWin(Account& account, const Stage& stage, int starMask) {
    if (stage.m_Kind != eSceneType::Common) {
        SpecialStages& special = SpecialOf(account, stage.m_Kind);
        // Winning stage 2 again after clearing 5 leaves the counter at 5.
        special.m_Cleared = std::max(special.m_Cleared, stage.m_Index);
        return;
    }
    CMapStarInfo* stars = StarsOf(account, stage.m_Chapter);
    if (!stars) {
        stars = &account.m_Stars.emplace_back(CMapStarInfo{.m_iChapterID = stage.m_Chapter});
    }
    // Stage 3 takes the value 8 in each mask. With a starMask of 5, the first and third masks gain
    // it; the second keeps what it had, so stars from earlier runs stay.
    const int bit = 1 << stage.m_Index;
    int* masks[] = {&stars->m_iStarMask1, &stars->m_iStarMask2, &stars->m_iStarMask3};
    for (int star = 0; star < 3; ++star) {
        if (HasBit(starMask, star)) {
            *masks[star] |= bit;
        }
    }
}

// The checks read through Data, and Edit comes after the last of them, so a refused claim has
// changed nothing here.
CResponseGetStarReward StageProgress::ClaimStarReward(Player& player,
                                                      const CRequestGetStarReward& request) {
    const Tables& tables = m_Realm.GetTables();
    const int chapter = request.m_iChapterID;
    const int box = request.m_iRewardIndex;
    const StarRewardDesc* row = tables.StarRewardContainer().GetRewardDesc(chapter, box);
    Require(box >= 1 && box <= kStarRewardBoxes && row != nullptr, "没有这个奖励");
    const CMapStarInfo* stars = StarsOf(player.Data(), chapter);
    // Each set bit is one star of one stage: masks 6, 2 and 0 make 3 stars. The casts are there
    // because std::popcount takes unsigned types alone.
    const int earned = stars ? std::popcount(static_cast<unsigned>(stars->m_iStarMask1)) +
                                   std::popcount(static_cast<unsigned>(stars->m_iStarMask2)) +
                                   std::popcount(static_cast<unsigned>(stars->m_iStarMask3))
                             : 0;
    // The null test matters even for a box that asks for 0 stars, since the next check reads
    // through the pointer.
    Require(stars != nullptr && earned >= row->m_starCount, "星星不足");
    Require(!HasBit(stars->m_iRewardMask, box), "奖励已经领取");

    Account& account = player.Edit();
    CMapStarInfo* kept = StarsOf(account, chapter);
    // Boxes count from 1, so bit 0 stays free: boxes 1 and 3 claimed make 2 + 8 = 10.
    kept->m_iRewardMask |= 1 << box;
    CResponseGetStarReward reply{.m_iChapterID = chapter, .m_iRewardMask = kept->m_iRewardMask};
    if (row->m_gold > 0) {
        Grant(account, tables, MoneyType::Gold, row->m_gold);
        reply.m_astMoney.push_back({static_cast<int>(MoneyType::Gold), row->m_gold});
    }
    for (const auto& [id, count] : row->m_dicProp) {
        GrantProp(account, id, count);
        reply.m_astProp.push_back({id, count});
    }
    return reply;
}

}  // namespace lodestep::devserver
