// The stages as the world map lists them: the tables' rows joined with the player's progress.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "protocol/scene/SceneTypes.h"

namespace lodestep {

inline constexpr int kStarsPerStage = 3;

using StageStars = std::array<bool, kStarsPerStage>;

struct StageEntry {
    eSceneType m_kind = eSceneType::Common;
    int m_iChapterId = 0;
    int m_iIndex = 0;  // from 1
    std::string m_name;
    std::string m_sprite;  // in the atlas "Point_Icon"
    std::string m_awards;
    int m_level = 0;  // that the player needs
    bool m_isOpen = false;
    bool m_hasTask = false;
    StageStars m_stars{};
};

struct ChapterEntry {
    int m_level = 0;
    bool m_isOpen = false;
    bool m_hasTask = false;
    int m_stars = 0;
    int m_starTotal = 0;
};

// All of these need the account model.
namespace StageCatalog {

ChapterEntry Chapter(int chapter);
// Elite and chieftain stages are one list each, whatever the chapter.
std::vector<StageEntry> Stages(eSceneType kind, int chapter);
StageStars EarnedStars(int chapter, int mapIndex);

}  // namespace StageCatalog

}  // namespace lodestep
