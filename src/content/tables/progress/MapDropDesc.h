// The ordinary, elite and chieftain stages. A stage is found by its position in the file, counted
// from 1, never by its own `m_mapIndex`.
#pragma once

#include <string>
#include <vector>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct MapDropDesc : TableRow<MapDropDesc> {
    static constexpr TableFormat kFormat{"MapDropConfig", "MapDropDesc"};

    int m_chapterId = 0;
    std::string m_chapterName;
    int m_mapIndex = 0;
    int m_mapId = 0;
    std::string m_mapName;
    std::string m_res;
    int m_level = 0;  // that the player needs
    int m_monster_level = 0;
    int m_gold = 0;
    int m_exp = 0;
    std::string m_prop;
    std::string m_awardProp;  // the rewards shown, "id=count|id=count"
    std::vector<std::string> m_listStarDesc;
    std::string m_star1_cond;
    std::string m_star1_desc;
    std::string m_star2_cond;
    std::string m_star2_desc;
    std::string m_star3_cond;
    std::string m_star3_desc;

    void Read(const RowReader& row);
};

class MapDropDescContianer : public DescTable<MapDropDesc> {
public:
    void Load(const TableSource& source) override;

    const MapDropDesc* GetMapDropDescInfo(int chapterId, int mapIndex) const;
    // The number of the chapter's stages.
    int HaveCheckPoint(int chapterId) const;

private:
    Reloadable<RowGroups<int, MapDropDesc>> m_MapDropDescDic;
};

// What elite and chieftain stages have in common.
struct BossStageColumns {
    int m_mapIndex = 0;
    int m_chapterId = 0;
    std::string m_chapterName;
    int m_mapId = 0;
    std::string m_mapName;
    std::string m_res;
    int m_level = 0;
    int m_monsterLevel = 0;
    int m_bossRoomID = 0;
    int m_bossID = 0;
    int m_bossHP = 0;
    int m_bossAttack = 0;
    int m_gold = 0;
    int m_exp = 0;
    std::string m_prop;
    std::string m_awardProp;

    void Read(const RowReader& row);
};

struct EliteMapDropDesc : BossStageColumns, TableRow<EliteMapDropDesc> {
    static constexpr TableFormat kFormat{"EliteMapDropConfig", "EliteMapDropDesc"};
};

struct ChieftainMapDropDesc : BossStageColumns, TableRow<ChieftainMapDropDesc> {
    static constexpr TableFormat kFormat{"ChieftainMapDropConfig", "ChieftainMapDropDesc"};

    std::string m_desc;
    std::string m_color;  // an HTML colour

    void Read(const RowReader& row);
};

// The stages of a daily-limited mode, as one plain list.
template <class Row>
class BossStageTable : public DescTable<Row> {
public:
    void Load(const TableSource& source) override { this->LoadRows(source); }

    const Row* GetMapDropDescInfo(int mapIndex) const {
        const bool listed = mapIndex >= 1 && mapIndex <= HaveCheckPoint();
        return listed ? &this->Rows()[static_cast<std::size_t>(mapIndex - 1)] : nullptr;
    }
    // The number of stages.
    int HaveCheckPoint() const { return static_cast<int>(this->Rows().size()); }
};

class EliteMapDropDescContianer : public BossStageTable<EliteMapDropDesc> {};
class ChieftainMapDropDescContianer : public BossStageTable<ChieftainMapDropDesc> {};

}  // namespace lodestep
