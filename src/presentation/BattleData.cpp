/*
 * Keeps the tables through which the presentation finds its views and rooms. AddBattleObj enters a
 * view by entity id and, where they apply, by animator, by account and in the depth-sorted list;
 * RemoveBattleObj has to undo these together. Init empties the scene's part, while GameOverInit
 * resets the buffs after a run. Rooms are kept in a std::list, so a pointer to one stays good
 * while others are added.
 */
#include "presentation/BattleData.h"

#include <algorithm>

#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "engine/base/Immortal.h"
#include "presentation/objects/player/Player.h"
#include "protocol/scene/SceneTypes.h"

namespace lodestep {

BattleData& BattleData::Instance() {
    static Immortal<BattleData> instance;
    return instance.m_Value;
}

void BattleData::DestroyInstance() {
    Instance() = {};
}

void BattleData::Init() {
    m_ListBattleObjs.clear();
    m_DicBattleObj.clear();
    m_DirBattleAnimator.clear();
    m_DicRoomInfo.clear();
    m_DicPlayer.clear();
    m_PlayerSelf = nullptr;
    m_CurrentSelectObj = nullptr;
    m_CurrentRoomInfo = nullptr;
    m_LastRoomInfo = nullptr;
    m_iChapterID = 0;
}

void BattleData::Init(int playerNum) {
    Init();
    m_shPlayerNum = playerNum;
}

bool BattleData::IsTutorialDungeon() const {
    return CommonDefine::IsGuideMode && m_iChapterID == kTutorialChapter;
}

void BattleData::GameOverInit(eSceneType mapType) {
    m_iMapType = mapType;
    m_arrPlayerBodyBuffer = {};
    m_arrPlayerOtherBodyBuffer = {};
    m_listBufferInfo.clear();
}

void BattleData::AddBattleObj(int objId, BattleObj& obj, bool bInsert) {
    // An entry whose handle gives null does not count as taken, so its id can be given to a new
    // object.
    if (GetBattleObjByID(objId)) {
        return;
    }
    m_DicBattleObj[objId] = obj;
    if (bInsert) {
        m_ListBattleObjs.emplace_back(obj);
    }
    // Only an animator that is already set is entered here; one that is set later needs its own
    // call to AddAnimatorObj.
    if (obj.m_Animator) {
        AddAnimatorObj(*obj.m_Animator, obj);
    }
    if (auto* player = dynamic_cast<Player*>(&obj)) {
        m_DicPlayer[player->m_iUid] = player;
    }
}

BattleObj* BattleData::RemoveBattleObj(int objId) {
    BattleObj* obj = GetBattleObjByID(objId);
    // The id is dropped even when its handle gives null. The caller then gets null and has no view
    // to retire.
    m_DicBattleObj.Remove(objId);
    if (!obj) {
        return nullptr;
    }
    // TargetId has to match the id that AddAnimatorObj took from ObjectId, or the entry would stay
    // behind.
    m_DirBattleAnimator.erase(obj->m_Animator.TargetId());
    std::erase(m_ListBattleObjs, Handle<BattleObj>(obj));
    if (const auto* player = dynamic_cast<Player*>(obj)) {
        m_DicPlayer.erase(player->m_iUid);
    }
    // The view is only taken out of the tables, not destroyed; BattleManager::DeletObject goes on
    // to retire it.
    return obj;
}

BattleObj* BattleData::GetBattleObjByID(int objId) const {
    const Handle<BattleObj>* found = m_DicBattleObj.Find(objId);
    return found ? found->Get() : nullptr;
}

void BattleData::AddAnimatorObj(const Animator& ani, BattleObj& obj) {
    // An animator that is already entered keeps its first object, since try_emplace does not
    // overwrite.
    m_DirBattleAnimator.try_emplace(ani.ObjectId(), obj);
}

BattleObj* BattleData::GetBattleObjByAnimator(const Animator& ani) const {
    const auto found = m_DirBattleAnimator.find(ani.ObjectId());
    return found != m_DirBattleAnimator.end() ? found->second.Get() : nullptr;
}

RoomInfo* BattleData::AddRoomInfo(const RoomInfo& roomInfo) {
    // Rooms are told apart by their grid position alone, so a second room there is refused even if
    // its other fields differ.
    const bool isTaken = std::ranges::find(m_DicRoomInfo, roomInfo.m_vecViewPos,
                                           &RoomInfo::m_vecViewPos) != m_DicRoomInfo.end();
    return isTaken ? nullptr : &m_DicRoomInfo.emplace_back(roomInfo);
}

RoomInfo* BattleData::GetInRoomInfoByPos(Vector2 vec) {
    const auto found = std::ranges::find_if(
        m_DicRoomInfo, [vec](const RoomInfo& room) { return room.Contains(vec); });
    return found != m_DicRoomInfo.end() ? &*found : nullptr;
}

RoomInfo* BattleData::GetRoomInfoByViewPos(Vector2Int vec) {
    const auto found = std::ranges::find(m_DicRoomInfo, vec, &RoomInfo::m_vecViewPos);
    if (found == m_DicRoomInfo.end()) {
        Debuger::LogError("-----地图房间信息获取失败-----({}, {})", vec.x, vec.y);
        return nullptr;
    }
    return &*found;
}

}  // namespace lodestep
