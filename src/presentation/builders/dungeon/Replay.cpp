/*
 * Walks the doors and then the lists in `kKinds`, collecting every id it meets in one set. A view
 * that exists is updated, and one that is missing is added where its kind allows. The deletion of
 * views outside the set comes last, because it would remove listed ones if a list were still to be
 * walked.
 */
#include "presentation/builders/dungeon/Replay.h"

#include <set>

#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/BattleManager.h"
#include "presentation/builders/dungeon/DungeonViews.h"
#include "presentation/objects/props/Door.h"
#include "protocol/scene/SceneMessages.h"

namespace lodestep {

namespace {

// How the views of one of the snapshot's lists are brought up to date.
struct EntityKind {
    std::vector<GameEntity> NotifyGameReplay::*list;
    void (*update)(BattleObj&, const GameEntity&);
    // Null for a kind whose missing views are only logged.
    BattleObj* (*add)(const AddSceneObjectEvent&);
    std::string_view missing;
    std::string_view done;
};

void UpdatePlayer(BattleObj& view, const GameEntity& entity) {
    view.MovePostion(entity.m_vPos);
    view.SetFacing(entity.m_cFacing);
    view.SetDirectIcon();
    view.ShowState(ActionState::Idle);
    view.m_fCurrenHP = static_cast<float>(entity.m_iCurHP);
    // The own hit points are kept in the account as well as in the view, so both have to be set.
    if (GameChar* account = GamePlayer::Instance();
        account && entity.m_iEntityID == GamePlayer::PlayerID()) {
        account->SetCurrentHp(entity.m_iCurHP);
    }
}

void UpdatePlace(BattleObj& view, const GameEntity& entity) {
    view.MovePostion(entity.m_vPos);
}

void UpdateState(BattleObj& view, const GameEntity& entity) {
    // The state comes as a number from the server; a view without that state keeps the one it
    // shows.
    if (const auto state = static_cast<ActionState>(entity.m_cState); view.HasState(state)) {
        view.ShowState(state);
    }
}

// Players have no `add`: `DungeonViews::AddPlayer` takes a second argument, a callback, and does
// not fit the pointer type.
constexpr EntityKind kKinds[] = {
    {&NotifyGameReplay::m_astPlayer, UpdatePlayer, nullptr, "---------断线重连玩家不存在!---------",
     "---------玩家已更新----------"},
    {&NotifyGameReplay::m_astMonster, UpdatePlace, DungeonViews::AddMonste,
     "---------断线重连怪物不存在!-----可能需要添加----", "---------怪物已更新----------"},
    {&NotifyGameReplay::m_astItem, UpdateState, DungeonViews::AddItem,
     "---------断线重连Itme不存在!-----需要添加----", "---------Item已更新----------"},
    {&NotifyGameReplay::m_astChest, UpdateState, DungeonViews::AddChest,
     "---------断线重连chest不存在!-----需要添加----", "---------宝箱已更新----------"},
    {&NotifyGameReplay::m_astGeology, UpdateState, DungeonViews::AddGeology,
     "---------断线重连geology不存在!-----需要添加----", "---------地质已更新----------"},
    {&NotifyGameReplay::m_astSceneObject, UpdateState, DungeonViews::AddSceneObj,
     "---------断线重连sceneObj不存在!-----需要添加----", "---------场景对象已更新----------"},
};

void ReplayDoors(const NotifyGameReplay& snapshot, std::set<int>& listed) {
    for (const stGameDoor& record : snapshot.m_ListGameDoors) {
        listed.insert(record.m_iEntityID);
        if (Door* door = BattleData::Instance().Find<Door>(record.m_iEntityID)) {
            door->UpdateState(record.m_cState);
            door->GetNode().SetActive(true);
        } else {
            Debuger::Log("---------断线重连门不存在!-----------{}", record.m_iEntityID);
        }
    }
    Debuger::Log("---------门已更新----------");
}

void ReplayEntities(const NotifyGameReplay& snapshot, const EntityKind& kind,
                    std::set<int>& listed) {
    for (const GameEntity& entity : snapshot.*kind.list) {
        // Also done for a missing view, or `DeleteAllBut` would delete the one just added.
        listed.insert(entity.m_iEntityID);
        if (BattleObj* view = BattleData::Instance().GetBattleObjByID(entity.m_iEntityID)) {
            kind.update(*view, entity);
            continue;
        }
        Debuger::Log("{}{}", kind.missing, entity.m_iEntityID);
        if (kind.add) {
            // A view made here skips `update`; if its id is listed twice, the second entry finds
            // the view and updates it.
            kind.add(AddSceneObjectEvent::From(entity));
        }
    }
    Debuger::Log("{}", kind.done);
}

// The ids are gathered first, since a deletion during the loop could change the map under it. The
// walls that close sides without a door are not registered by the room builder, so they are not
// touched here.
void DeleteAllBut(const std::set<int>& listed) {
    std::vector<int> stale;
    for (const auto& [id, view] : BattleData::Instance().m_DicBattleObj) {
        if (!listed.contains(id)) {
            stale.push_back(id);
        }
    }
    for (const int id : stale) {
        BattleManager::Instance().DeletObject(id);
    }
}

}  // namespace

void ReplayGame(const NotifyGameReplay& snapshot) {
    // Checked before anything is touched: the ids of another scene would make `DeleteAllBut` clear
    // this one.
    if (snapshot.m_iSceneID != GamePlayer::SceneID()) {
        Debuger::Log("-----场景不同----:{}  :{}", snapshot.m_iSceneID, GamePlayer::SceneID());
        return;
    }
    std::set<int> listed;
    ReplayDoors(snapshot, listed);
    for (const EntityKind& kind : kKinds) {
        ReplayEntities(snapshot, kind, listed);
    }
    DeleteAllBut(listed);
}

}  // namespace lodestep
