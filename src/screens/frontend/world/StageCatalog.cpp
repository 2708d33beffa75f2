/*
 * Joins the stage tables with the player's progress and tasks into plain entries that the map's
 * cells can draw. Stages picks a builder by kind: main stages use the chapter's own rows and the
 * list of played stages, while elite and chieftain stages share one builder fed with a single
 * progress index. Chapter sums up one chapter from the same sources. Nothing is cached, so entries
 * show the account as it was at the call and have to be built again after progress changes.
 */
#include "screens/frontend/world/StageCatalog.h"

#include <fmt/format.h>

#include "content/tables/DataManager.h"
#include "content/tables/progress/MapDropDesc.h"
#include "core/GamePlayer.h"
#include "net/account/GameChar.h"
#include "services/stores/TaskManager.h"

namespace lodestep::StageCatalog {

namespace {

const GameChar& Account() {
    return *GamePlayer::Instance();
}

// A chapter without a list counts as one with nothing played. The span views the account's vector
// without copying it, so it must not be kept while the progress may change.
std::span<const MapStarInfo> PlayedStages(int chapter) {
    const std::vector<MapStarInfo>* played = Account().GetCheckPointList(chapter);
    return played ? *played : std::span<const MapStarInfo>();
}

// The stage of this chapter that the main task asks for.
std::optional<int> TaskStage(int chapter) {
    const std::vector<int> target = TaskManager::Instance().GetMainTask();
    // The list holds the chapter, then the stage. A shorter list or another chapter gives no
    // value, which then compares unequal to every stage index.
    return target.size() >= 2 && target[0] == chapter ? std::optional(target[1]) : std::nullopt;
}

bool IsMainStageOpen(std::span<const MapStarInfo> played, int index, int level) {
    // With nothing played, stage 1 is open whatever its level; returning here also keeps back()
    // away from an empty span.
    if (played.empty()) {
        return index == 1;
    }
    const auto count = std::ssize(played);
    // With 4 stages played, 1 to 4 are reached, and 5 as well once the fourth has its first star;
    // 6 is not. The level must be met on top of that.
    const bool isReached = index <= count || (index == count + 1 && played.back().m_iStar1 == 1);
    return isReached && level <= Account().PlayerLv();
}

std::vector<StageEntry> MainStages(int chapter) {
    const MapDropDescContianer& table = DataManager::Instance().MapDropContianer();
    std::vector<StageEntry> stages;
    // Indexes run from 1 up to and including the count, and each must have a row, since it is
    // dereferenced at once.
    for (int index = 1; index <= table.HaveCheckPoint(chapter); ++index) {
        const MapDropDesc& row = *table.GetMapDropDescInfo(chapter, index);
        stages.push_back({
            .m_kind = eSceneType::Common,
            .m_iChapterId = chapter,
            .m_iIndex = index,
            .m_name = row.m_mapName,
            .m_sprite = fmt::format("world{}_1", chapter),
            .m_awards = row.m_awardProp,
            .m_level = row.m_level,
            .m_isOpen = IsMainStageOpen(PlayedStages(chapter), index, row.m_level),
            .m_hasTask = TaskStage(chapter) == index,
            .m_stars = EarnedStars(chapter, index),
        });
    }
    return stages;
}

// Works for both tables because their rows bind to BossStageColumns. With cleared at 2, stages 1
// to 3 open, provided the player's level suffices. The stars keep their default of false.
std::vector<StageEntry> BossStages(eSceneType kind, int chapter, const auto& table, int cleared,
                                   int taskIndex) {
    std::vector<StageEntry> stages;
    for (int index = 1; index <= table.HaveCheckPoint(); ++index) {
        const BossStageColumns& row = *table.GetMapDropDescInfo(index);
        stages.push_back({
            .m_kind = kind,
            .m_iChapterId = chapter,
            .m_iIndex = index,
            .m_name = row.m_mapName,
            .m_sprite = row.m_res,
            .m_awards = row.m_awardProp,
            .m_level = row.m_level,
            .m_isOpen = Account().PlayerLv() >= row.m_level && cleared >= index - 1,
            .m_hasTask = index == taskIndex,
        });
    }
    return stages;
}

}  // namespace

ChapterEntry Chapter(int chapter) {
    const MapDropDescContianer& table = DataManager::Instance().MapDropContianer();
    const MapDropDesc* first = table.GetMapDropDescInfo(chapter, 1);
    ChapterEntry entry;
    entry.m_level = first ? first->m_level : 0;
    // Chapter 1 ignores the level; the others need that of their first stage. A chapter without a
    // first row stays closed at level 0.
    entry.m_isOpen = first && (chapter == 1 || Account().PlayerLv() >= entry.m_level);
    entry.m_hasTask = entry.m_isOpen && TaskStage(chapter);
    entry.m_starTotal = kStarsPerStage * table.HaveCheckPoint(chapter);
    for (const MapStarInfo& stage : PlayedStages(chapter)) {
        // The star fields are added as numbers, while EarnedStars tests them for exactly 1, so the
        // two agree as long as the fields hold 0 or 1.
        entry.m_stars += stage.m_iStar1 + stage.m_iStar2 + stage.m_iStar3;
    }
    return entry;
}

std::vector<StageEntry> Stages(eSceneType kind, int chapter) {
    const Tables& tables = DataManager::Instance();
    const auto [eliteTask, chieftainTask] = TaskManager::Instance().GetBranchTask();
    switch (kind) {
        case eSceneType::Elite:
            return BossStages(kind, chapter, tables.EliteMapDropContianer(),
                              Account().EliteMapIndex(), eliteTask);
        case eSceneType::Chieftain:
            return BossStages(kind, chapter, tables.ChieftainMapDropContianer(),
                              Account().ChieftainMapIndex(), chieftainTask);
        default:
            return MainStages(chapter);
    }
}

StageStars EarnedStars(int chapter, int mapIndex) {
    const MapStarInfo* info = Account().GetMapStarInfo(chapter, mapIndex);
    return info ? StageStars{info->m_iStar1 == 1, info->m_iStar2 == 1, info->m_iStar3 == 1}
                : StageStars{};
}

}  // namespace lodestep::StageCatalog
