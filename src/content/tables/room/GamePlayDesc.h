// The room layouts: which terrain a room is drawn on, and what is placed in it.
#pragma once

#include <string>
#include <vector>

#include "content/tables/reading/DescContianer.h"
#include "engine/base/Math.h"

namespace lodestep {

struct GamePlayDesc : TableRow<GamePlayDesc> {
    static constexpr TableFormat kFormat{"GamePlayConfig", "GamePlayDesc", MissingRoot::NoRows};

    static constexpr int kTownId = 1999901;

    // A row of another table, standing at x and z in the room.
    struct Placement {
        Vector2 m_pos{};
        int m_id = 0;

        void Read(const RowReader& row);
    };

    using Monster = Placement;
    using Item = Placement;
    using Chest = Placement;
    using Npc = Placement;
    using ParterInfo = Placement;

    struct SceneObject {
        float m_attack = 0.0f;
        Vector2 m_pos{};
        int m_id = 0;
        std::string m_dropID;
        std::vector<Vector2> m_Directions;  // the file lists them behind the position
        std::string m_desc;

        void Read(const RowReader& row);
    };

    struct Geology {
        float m_attack = 0.0f;
        Vector2 m_pos{};
        int m_id = 0;
        std::vector<ParterInfo> m_ParterInfoList;

        void Read(const RowReader& row);
    };

    struct Door {
        Vector2 m_pos{};
        int m_id = 0;
        int m_direct = 0;
        int m_dynamicCount = 0;  // the door wall's mask count

        void Read(const RowReader& row);
    };

    struct Random {
        Vector2 m_pos{};
        std::string m_id;  // a random pool

        void Read(const RowReader& row);
    };

    // A drop point.
    struct Task {
        Vector2 m_pos{};
        int type = 0;
        int m_templateID = 0;
        std::string m_dropID;

        void Read(const RowReader& row);
    };

    int m_id = 0;
    Vector2 m_dropPos{};
    std::string m_dropID;
    int m_terrainId = 0;
    std::string m_name;
    int m_type = 0;
    std::vector<int> m_door;
    std::vector<Monster> m_MonsterList;
    std::vector<Item> m_ItemList;
    std::vector<Chest> m_ChestList;
    std::vector<SceneObject> m_SceneObjectList;
    std::vector<Geology> m_GeologyList;
    OrderedMap<int, Door> m_DoorDic;  // by direction
    std::vector<Random> m_RandomList;
    std::vector<Task> m_TaskList;
    std::vector<Npc> m_NpcList;

    void Read(const RowReader& row);
};

class GamePlayDescContianer : public DescTable<GamePlayDesc> {
public:
    void Load(const TableSource& source) override;

    const GamePlayDesc* GetGamePlayByID(int id) const;
    const RowList<GamePlayDesc>* GetGamePlayListByID(int terrainId) const;
    const RowIndex<int, GamePlayDesc>& GamePlayDescDic() const { return *m_GamePlayDescDic; }
    // The layouts by terrain id.
    const RowGroups<int, GamePlayDesc>& RoomDescDic() const { return *m_RoomDescDic; }

private:
    Reloadable<RowIndex<int, GamePlayDesc>> m_GamePlayDescDic;
    Reloadable<RowGroups<int, GamePlayDesc>> m_RoomDescDic;
};

}  // namespace lodestep
