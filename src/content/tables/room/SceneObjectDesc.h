// The scene objects: torches, bomb buckets, pillars, gears, altars, portals and the like.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"
#include "content/tables/room/Footprint.h"

namespace lodestep {

// The numbers are written out because rows refer to a type by its value; a new type needs a fresh
// number, and renumbering would change what existing data means. The values start at 1, so 0 is no
// named type.
enum class eSceneObjectType {
    Common = 1,
    GoldMine = 2,
    Torch = 3,
    BombBucket = 4,
    FireballPillar = 5,
    FlamePillar = 6,
    SpinGear = 7,
    FlameCrystal = 8,
    LightningCrystal = 9,
    LockedIronWall = 10,
    Altar = 11,
    LobbyDoor = 12,
    Portal = 13,
    Bubble = 14,
    SeaWeed = 15,
    Statue = 16,
    SnakePot = 17,
    SpinyRattan = 18,
    TipsBoard = 19,
    SpiderEggs = 20,
    MonkeyGrass = 21,
    Cage = 22,
};

struct SceneObjectDesc : TableRow<SceneObjectDesc> {
    static constexpr TableFormat kFormat{"SceneObjectConfig", "SceneObjectDesc",
                                         MissingRoot::NoRows};

    int m_strId = 0;
    // The key of the container's index; `m_strId`, though also a number here, takes no part in the
    // lookup.
    int m_id = 0;
    int m_world = 0;
    // Empty braces give 0, which matches no enumerator, so a switch over the type has to cope with
    // a value outside the list.
    eSceneObjectType m_iType{};
    int m_iKind = 0;
    std::string m_name;
    std::string m_res;
    CSceneObjectSize m_stSize;
    int m_iHP = 0;
    int m_iAttack = 0;
    float m_fHeight = 0.0f;  // above the floor, for the collision grids
    int m_iHardness = 0;     // against a bullet's
    std::string m_rewardId;
    int m_iBeHitType = 0;
    int m_iBeHitLevel = 0;

    void Read(const RowReader& row);
};

class SceneObjectDescContainer : public DescTable<SceneObjectDesc> {
public:
    void Load(const TableSource& source) override;

    // Warns when there is no such row.
    const SceneObjectDesc* GetSceneObjectInfoByID(int id) const;
    // A search through this index skips the warning that `GetSceneObjectInfoByID` logs, which
    // suits a caller that expects misses.
    const RowIndex<int, SceneObjectDesc>& DicSceneObjectDecodeInfo() const {
        return *m_DicSceneObjectDecodeInfo;
    }

private:
    // Filled by `Load`, which replaces the whole index at once.
    Reloadable<RowIndex<int, SceneObjectDesc>> m_DicSceneObjectDecodeInfo;
};

}  // namespace lodestep
