// What the room editor places: one record a kind, each tied to its object in the editor scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/terrain/MapDecodeInfo.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/objects/Node.h"
#include "tools/editor/state/EditorTypes.h"

namespace lodestep::editor {

// The positions a trap needs besides its own. Keys by kind: gear 1, 2, 3 ... in click order;
// arrow x * 1000 + 2 * y of the marker; sacrifice 1.
struct Trap {
    TrapType m_iType = TrapType::none;
    OrderedMap<float, Vector3> m_dicDirections;
    std::vector<Handle<Node>> m_parterList;  // partners made in the editor
};

// Destroys a record's object, where it has one.
void DestroyObject(const Handle<Node>& node);

struct RPGMakerBase {
    virtual ~RPGMakerBase() = default;

    Handle<Node> m_gameObject;
    Trap m_Trap;
};

// Records outlive their stores while they are chosen, so they are shared.
template <class T>
using Record = std::shared_ptr<T>;

// A floor cell; its height is 0 for floor, kWallHigh for a wall, -1 until set.
struct BackgroundInfo : RPGMakerBase {
    // The height that the terrain file gives a wall.
    static constexpr int kWallHigh = static_cast<int>(MapDecodeInfo::kWallHeight);

    int m_iHigh = -1;
    int m_iRotate = 1;
    std::string m_strPath;
    Handle<Node> m_Wall;

    // Height kWallHigh; the wall goes under the record's object when there is one.
    void SetWall(Node& wall);
    void SetWall(Node& wall, Node& parent);
    void SetFloor() { m_iHigh = 0; }
};

struct MapTextureInfo : RPGMakerBase {
    int m_iRotate = 1;
    std::string m_strPath;
    std::string m_sortingLayer = "Wall";
};

struct DecorateInfo : RPGMakerBase {
    std::string m_strPath;
};

// A monster. Only its id and position are exported; the rest is for the panel.
struct BreakItemTopInfo : RPGMakerBase {
    int m_ID = 0;
    Vector2 m_Face{0.0f, -1.0f};
    int m_type = 0;
    int m_iDropValue = 0;
    std::string m_strName;
    float m_fHP = 0.0f;
    float m_fAttack = 0.0f;
    float m_fDefence = 0.0f;
    float m_fSpeed = 0.0f;
};

struct ItemInfo : RPGMakerBase {
    int m_ID = 0;
};

struct ChestInfo : RPGMakerBase {
    int m_ID = 0;
};

struct SceneObjectInfo : RPGMakerBase {
    int m_ID = 0;
    std::string m_strDropValue;  // a reward group, "0" for none
    float m_fAttack = 0.0f;
    std::string m_strDesc;
};

// A ground hazard.
struct GeologyInfo : RPGMakerBase {
    int m_ID = 0;
    float m_fAttack = 0.0f;
};

struct RandomInfo : RPGMakerBase {
    std::string m_Tag = "other";  // other, chest, monster, sceneObject or relic
    std::string m_strRandomID;    // a random pool
};

struct NpcInfo : RPGMakerBase {
    int m_id = 0;
};

// A drop of the room, and what sets it off.
struct TaskInfo : RPGMakerBase {
    // One entry of a choice.
    struct ChooseInfo {
        std::string m_DropID;
        int m_iChooseIndex = 0;
        Vector2 m_Pos{0.0f, 0.0f};
    };

    TaskType m_TaskType = TaskType::Break;
    std::string m_strDropID;
    int m_itemplateID = 0;
    int m_iTemplateIndex = 0;  // the choice entry under edit
    std::vector<ChooseInfo> m_ChooseInfoList;
    int m_iDropIndex = 0;
};

}  // namespace lodestep::editor
