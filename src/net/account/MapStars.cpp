/*
 * Unpacks each chapter's star masks into one record per cleared map, and looks maps up by
 * position, with map 1 at index 0. Later results are merged into those records star by star. The
 * reward masks are kept packed in a map of their own and are split only when read.
 */
#include "net/account/MapStars.h"

#include <bit>

namespace lodestep {

namespace {

int Bit(int mask, int index) {
    return (mask >> index) & 1;
}

// Bits 1 to n set make 2^(n + 1) - 2.
int ClearedMapCount(int firstStars) {
    if (firstStars < 0) {
        return 0;
    }
    // Bit 0 is unused. With maps 1 to 3 cleared the mask is 14; 14 + 2 = 16 has a width of 5, and
    // 5 - 2 gives 3. An empty mask gives 2, of width 2, and so 0.
    return static_cast<int>(std::bit_width(static_cast<uint64_t>(firstStars) + 2)) - 2;
}

std::vector<MapStarInfo> Unpack(const CMapStarInfo& chapter) {
    std::vector<MapStarInfo> maps;
    for (int i = 1; i <= ClearedMapCount(chapter.m_iStarMask1); ++i) {
        // A counted map has its first star by definition. A second mask of 10 has bits 1 and 3
        // set, so maps 1 and 3 get the second star.
        maps.push_back({i, 1, Bit(chapter.m_iStarMask2, i), Bit(chapter.m_iStarMask3, i)});
    }
    return maps;
}

void KeepStar(int& held, int earned) {
    if (earned != 0) {
        held = earned;
    }
}

}  // namespace

void MapStars::InitMapStars(std::span<const CMapStarInfo> chapters) {
    m_dicMapStarInfo.clear();
    m_dicMapRewardMask.clear();
    for (const CMapStarInfo& chapter : chapters) {
        m_dicMapStarInfo.try_emplace(chapter.m_iChapterID, Unpack(chapter));
        UpdateMapRewardMask(chapter.m_iChapterID, chapter.m_iRewardMask);
    }
}

const std::vector<MapStarInfo>* MapStars::GetCheckPointList(int chapterId) const {
    const auto found = m_dicMapStarInfo.find(chapterId);
    return found == m_dicMapStarInfo.end() ? nullptr : &found->second;
}

const MapStarInfo* MapStars::GetMapStarInfo(int chapterId, int pointId) const {
    const std::vector<MapStarInfo>* maps = GetCheckPointList(chapterId);
    if (!maps || pointId < 1 || pointId > std::ssize(*maps)) {
        return nullptr;
    }
    return &(*maps)[static_cast<size_t>(pointId - 1)];
}

void MapStars::UpdateMapStarInfo(int chapterId, int mapIndex, int star1, int star2, int star3) {
    // Tested before the look-up below, which creates a missing chapter, so that a bad index leaves
    // no empty chapter behind.
    if (mapIndex < 1) {
        return;
    }
    std::vector<MapStarInfo>& maps = m_dicMapStarInfo[chapterId];
    if (std::ssize(maps) < mapIndex) {
        maps.push_back({mapIndex, star1, star2, star3});
        return;
    }
    MapStarInfo& map = maps[static_cast<size_t>(mapIndex - 1)];
    KeepStar(map.m_iStar1, star1);
    KeepStar(map.m_iStar2, star2);
    KeepStar(map.m_iStar3, star3);
}

std::array<int, 3> MapStars::GetMapRewarMask(int chapterId) const {
    const auto found = m_dicMapRewardMask.find(chapterId);
    const int mask = found == m_dicMapRewardMask.end() ? 0 : found->second;
    // The boxes also count from bit 1: a mask of 6 gives {1, 1, 0}.
    return {Bit(mask, 1), Bit(mask, 2), Bit(mask, 3)};
}

}  // namespace lodestep
