/*
 * Reads the stage rows. Ordinary stages are grouped by chapter and then found by their place in
 * the group; elite and chieftain rows share one set of columns, to which chieftain rows add two.
 */
#include "content/tables/progress/MapDropDesc.h"

namespace lodestep {

void MapDropDesc::Read(const RowReader& row) {
    row("chapterId", m_chapterId);
    row("chapterName", m_chapterName);
    row("mapIndex", m_mapIndex);
    row("mapId", m_mapId);
    row("mapName", m_mapName);
    row("res", m_res);
    row("level", m_level);
    row("monster_level", m_monster_level);
    row("gold", m_gold);
    row("exp", m_exp);
    row("prop", m_prop);
    row("awardDesc", m_awardProp);
    row("star1_cond", m_star1_cond);
    row("star1_desc", m_star1_desc);
    row("star2_cond", m_star2_cond);
    row("star2_desc", m_star2_desc);
    row("star3_cond", m_star3_cond);
    row("star3_desc", m_star3_desc);
    // Copies the three texts, so they must have been read by now.
    m_listStarDesc = {m_star1_desc, m_star2_desc, m_star3_desc};
}

void MapDropDescContianer::Load(const TableSource& source) {
    m_MapDropDescDic.Replace(GroupBy(LoadRows(source), &MapDropDesc::m_chapterId));
}

// With three rows in a chapter, 1 to 3 find a stage, while 0 and 4 give null.
const MapDropDesc* MapDropDescContianer::GetMapDropDescInfo(int chapterId, int mapIndex) const {
    return m_MapDropDescDic->NthOf(chapterId, mapIndex);
}

// Gives 0 for an unknown chapter, whose span is empty. This is also the highest mapIndex that
// GetMapDropDescInfo accepts for the chapter.
int MapDropDescContianer::HaveCheckPoint(int chapterId) const {
    return static_cast<int>(m_MapDropDescDic->RowsOf(chapterId).size());
}

void BossStageColumns::Read(const RowReader& row) {
    row("mapIndex", m_mapIndex);
    row("chapterId", m_chapterId);
    row("chapterName", m_chapterName);
    row("mapId", m_mapId);
    row("mapName", m_mapName);
    row("res", m_res);
    row("level", m_level);
    row("monsterLevel", m_monsterLevel);
    row("bossRoomID", m_bossRoomID);
    row("bossID", m_bossID);
    row("bossHP", m_bossHP);
    row("bossAttack", m_bossAttack);
    row("gold", m_gold);
    row("exp", m_exp);
    row("prop", m_prop);
    row("awardDesc", m_awardProp);
}

void ChieftainMapDropDesc::Read(const RowReader& row) {
    // Qualified because this Read hides the inherited one; a bare call would recurse.
    BossStageColumns::Read(row);
    row("desc", m_desc);
    row("color", m_color);
}

}  // namespace lodestep
