// The server's descriptions of an entity, a door and a room, which several scene messages share.
#pragma once

#include "engine/base/Math.h"
#include "protocol/codec/WireForms.h"
#include "protocol/scene/SceneTypes.h"

namespace lodestep {

struct AttrValue {
    int m_iAttrID = 0;
    int m_iValue = 0;

    void Fields(auto& wire) { wire(Int8(m_iAttrID), Int16(m_iValue)); }
};

// Each kind of entity travels with some of these fields only: see the layouts below.
struct GameEntity {
    int m_iEntityID = 0;
    int m_iUin = 0;
    std::string m_strName{};
    int m_iTotalHP = 0;
    int m_iCurHP = 0;
    Vector3 m_vPos{};
    int m_cFacing = 0;  // a face index
    int m_iTemplateID = 0;
    eStateDefine m_cState{};
    float m_fMoveSpeed = 0;
    float m_fThrowGravity = 0;
    float m_fThrowSpeed = 0;
    int m_shOwnerID = 0;  // negative: the item is anyone's
    bool m_isExclusivity = false;
    float m_fLifeTime = 0;  // seconds
    std::vector<AttrValue> m_astAttr{};
    int m_shPetObjectID = 0;
    int m_shPetTemplateID = 0;
};

struct RoleLayout {
    GameEntity& m_entity;

    void Fields(auto& wire) {
        GameEntity& e = m_entity;
        wire(Int16(e.m_iEntityID), e.m_iUin, e.m_strName, Int16(e.m_iTotalHP), Int16(e.m_iCurHP),
             e.m_vPos, Int8(e.m_cFacing), Int16(e.m_iTemplateID), e.m_fMoveSpeed, e.m_fThrowGravity,
             e.m_fThrowSpeed, Int16(e.m_shPetObjectID), Int16(e.m_shPetTemplateID), e.m_astAttr);
    }
};

struct MonsterLayout {
    GameEntity& m_entity;

    void Fields(auto& wire) {
        GameEntity& e = m_entity;
        wire(Int16(e.m_iEntityID), Int16(e.m_iTotalHP), e.m_vPos, Int16(e.m_iTemplateID));
    }
};

struct ItemLayout {
    GameEntity& m_entity;

    void Fields(auto& wire) {
        GameEntity& e = m_entity;
        wire(Int16(e.m_iEntityID), e.m_vPos, Int16(e.m_iTemplateID), Int16(e.m_shOwnerID),
             e.m_fLifeTime, e.m_isExclusivity);
    }
};

// Chests, scene objects and ground hazards.
struct FixtureLayout {
    GameEntity& m_entity;

    void Fields(auto& wire) {
        GameEntity& e = m_entity;
        wire(Int16(e.m_iEntityID), e.m_vPos, Int16(e.m_iTemplateID), Int8(e.m_cState),
             e.m_isExclusivity);
    }
};

// A counted list of entities of one kind.
template <class Layout>
struct EntityList {
    std::vector<GameEntity>& m_list;

    void Fields(auto& wire) {
        wire.template Counted<int16_t>(m_list,
                                       [&wire](GameEntity& entity) { wire(Layout{entity}); });
    }
};

struct stGameDoor {
    static constexpr int16_t kSize = 17;

    int m_iEntityID = 0;
    int m_iTemplateID = 0;
    Vector3 m_vPos{};
    eDoorState m_cState{};
    int16_t m_shSize = kSize;  // as received: a sender may append fields, which are skipped

    void Fields(auto& wire) {
        int16_t size = kSize;
        wire(size, m_iEntityID, m_iTemplateID, m_vPos, Int8(m_cState));
        if constexpr (kIsReading<decltype(wire)>) {
            m_shSize = size;
            if (size < kSize) {
                wire.Fail();
            } else {
                wire.decode_memory(size - kSize);
            }
        }
    }
};

// One room of a run.
struct GamePlayBase {
    int m_iGamePlayID = 0;
    int m_iTterrainId = 0;
    int m_iPosX = 0;  // room column
    int m_iPosZ = 0;  // room row
    eRoomType m_iRoomType{};
    Vector2 m_vecMinPos{};  // (x, z) of the centre of the room's first cell
    std::vector<stGameDoor> m_ListGameDoors{};

    void Fields(auto& wire) {
        wire(m_iGamePlayID, m_iTterrainId, Int8(m_iPosX), Int8(m_iPosZ), Int8(m_iRoomType),
             m_vecMinPos, m_ListGameDoors);
    }
};

struct EventGameGood {
    int m_iEntityID = 0;
    Vector3 m_vPos{};
    int m_iTemplateID = 0;
    int m_iPrice = 0;

    void Fields(auto& wire) {
        wire(Int16(m_iEntityID), m_vPos, Int16(m_iTemplateID), Int16(m_iPrice));
    }
};

}  // namespace lodestep
