// The stars earned on the maps of each chapter, and the chapter's reward boxes.
#pragma once

#include "protocol/Records.h"

#include <array>
#include <map>
#include <span>
#include <vector>

namespace lodestep {

struct MapStarInfo {
    int m_idx = 0;  // the map within its chapter, from 1
    int m_iStar1 = 0;
    int m_iStar2 = 0;
    int m_iStar3 = 0;

    bool operator==(const MapStarInfo&) const = default;
};

class MapStars {
public:
    // The cleared maps in order; null for a chapter without a record.
    const std::vector<MapStarInfo>* GetCheckPointList(int chapterId) const;
    const MapStarInfo* GetMapStarInfo(int chapterId, int pointId) const;
    // A star once earned is never cleared.
    void UpdateMapStarInfo(int chapterId, int mapIndex, int star1, int star2, int star3);

    // For each of the three boxes, 1 when it has been taken.
    std::array<int, 3> GetMapRewarMask(int chapterId) const;
    void UpdateMapRewardMask(int chapterId, int mask) { m_dicMapRewardMask[chapterId] = mask; }

protected:
    void InitMapStars(std::span<const CMapStarInfo> chapters);

private:
    std::map<int, std::vector<MapStarInfo>> m_dicMapStarInfo;
    std::map<int, int> m_dicMapRewardMask;
};

}  // namespace lodestep
