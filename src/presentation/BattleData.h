// The presentation's shared state: the view objects by entity id, the dungeon's rooms, and what the
// HUD and the screens hand to each other. It outlasts scenes and owns no nodes.
#pragma once

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "presentation/RoomInfo.h"

namespace lodestep {

class Animator;
class BattleObj;
class Player;
struct TaskData;

// A buff icon, kept from one HUD for the next.
struct ItemUIInfo {
    int m_iTemplateId = 0;
    std::string m_strName;
    std::string m_strType;
    std::string m_strDesc;
    float m_fShowTime = 0;  // seconds left
    int m_iNum = 0;
    float m_fDetla = 0;  // fill lost per second
    std::string m_strSpriteName;
    float m_fFillAmount = 0;
};

class BattleData {
public:
    // Which buffs a body shows, by buff id - 1.
    using BodyBuffers = std::array<bool, 14>;

    static BattleData& Instance();
    // Starts afresh. References to the instance stay good.
    static void DestroyInstance();

    // Forgets the scene; money, buffs and what the screens share survive.
    void Init();
    void Init(int playerNum);
    void GameOverInit(eSceneType mapType);
    // The dungeon is the tutorial's own, whose portal takes the player home without a result.
    // The tutorial's town stretches send the player on real stages, which end as any run does.
    bool IsTutorialDungeon() const;

    // An id that is taken keeps its first object. `bInsert` enters it for depth sorting too.
    void AddBattleObj(int objId, BattleObj& obj, bool bInsert);
    BattleObj* RemoveBattleObj(int objId);
    BattleObj* GetBattleObjByID(int objId) const;
    // Null also when the object is of another class.
    template <class View>
    View* Find(int objId) const {
        return dynamic_cast<View*>(GetBattleObjByID(objId));
    }
    void AddAnimatorObj(const Animator& ani, BattleObj& obj);
    BattleObj* GetBattleObjByAnimator(const Animator& ani) const;

    // Gives the stored room; a second room at one grid position is ignored and gives null.
    RoomInfo* AddRoomInfo(const RoomInfo& roomInfo);
    // The first room that holds the screen point.
    RoomInfo* GetInRoomInfoByPos(Vector2 vec);
    // Logs an error when there is none.
    RoomInfo* GetRoomInfoByViewPos(Vector2Int vec);
    const std::list<RoomInfo>& Rooms() const { return m_DicRoomInfo; }

    // The scene.
    Handle<Player> m_PlayerSelf;
    std::map<int, Handle<Player>> m_DicPlayer;        // by account id
    std::vector<Handle<BattleObj>> m_ListBattleObjs;  // those that are depth-sorted
    OrderedMap<int, Handle<BattleObj>> m_DicBattleObj;
    Handle<BattleObj> m_CurrentSelectObj;  // what the own player can interact with
    Handle<RoomInfo> m_CurrentRoomInfo;    // empty in the town
    Handle<RoomInfo> m_LastRoomInfo;
    Vector2 m_vecCameraSize{};  // half the view, in world units

    // The run.
    int m_shPlayerNum = 0;
    int m_iChapterID = 0;
    float m_fGameStartTime = 0;
    int m_iGold = 0;
    int m_iBomb = 0;
    int m_iKey = 0;
    BodyBuffers m_arrPlayerBodyBuffer{};
    BodyBuffers m_arrPlayerOtherBodyBuffer{};  // shared by all other players
    std::vector<ItemUIInfo> m_listBufferInfo;

    // The screens.
    Vector2 m_vecStartPos{};  // of the loading screen's traveller
    Vector2 m_vecTargetPos{};
    float m_fScreenScale = 1;
    eSceneType m_iMapType{};                      // of the run that ended last
    eSceneType m_iEnterFBType{};                  // the tab that the world selection opens next
    std::shared_ptr<TaskData> m_taskDateCurrent;  // the task that the player is walking to

private:
    std::map<Object::Id, Handle<BattleObj>> m_DirBattleAnimator;
    std::list<RoomInfo> m_DicRoomInfo;
};

}  // namespace lodestep
