/*
 * Turns each spawn record into a view with `ViewFactory` and enters it in `BattleData` under its
 * entity id, which is how the replay finds it again. The factory may give null, and null then
 * passes through to the caller without being entered. The own player takes a longer path: its room
 * is settled first, because placing the camera reads the current room.
 */
#include "presentation/builders/dungeon/DungeonViews.h"

#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "engine/rendering/Camera.h"
#include "presentation/BattleData.h"
#include "presentation/ViewFactory.h"
#include "presentation/objects/figures/Monster.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/objects/player/Player.h"
#include "presentation/objects/props/Chest.h"
#include "presentation/objects/props/GeologyObj.h"
#include "presentation/objects/props/Item.h"
#include "presentation/objects/props/SceneObj.h"
#include "services/guide/GuideManager.h"

namespace lodestep {

namespace {

// Both ends count, so template ids 25, 26 and 27 pass and 28 does not.
constexpr int kFirstGoldItem = 25;
constexpr int kLastGoldItem = 27;

BattleObj* Register(BattleObj* view, bool isSorted = true) {
    if (view) {
        BattleData::Instance().AddBattleObj(view->m_iEntityID, *view, isSorted);
    }
    return view;
}

// Moves the camera's parent node and not the camera itself; with no main camera or no parent
// nothing happens. Without a current room the point is used unconfined.
void BringCameraTo(Vector2 player) {
    const Handle<Camera> camera = Camera::Main();
    const Handle<Node> rig = camera ? camera->GetNode().Parent() : nullptr;
    if (!rig) {
        return;
    }
    const Vector2 centre = player + Vector2(0, CommonDefine::CAMERA_DIS_PLAYER);
    const Handle<RoomInfo> room = BattleData::Instance().m_CurrentRoomInfo;
    rig->SetPosition({room ? room->GetCameraBounds().Confine(centre) : centre, 0});
}

// Goes by the current room, not by where the item lies.
bool IsTutorialGold(int templateID) {
    const Handle<RoomInfo> room = BattleData::Instance().m_CurrentRoomInfo;
    return CommonDefine::IsGuideMode && room && room->m_iTterrainId == GuideRoom::kGold &&
           templateID >= kFirstGoldItem && templateID <= kLastGoldItem;
}

}  // namespace

BattleObj* DungeonViews::AddPlayer(const AddSceneObjectEvent& record,
                                   const std::function<void()>& selfPlaced) {
    BattleData& data = BattleData::Instance();
    const Vector2 position = GroundPoint(record.m_vPos);
    if (record.m_iEntityID == GamePlayer::PlayerID()) {
        data.m_CurrentRoomInfo = data.GetInRoomInfoByPos(position);
    }
    // The callback holds `position` and `selfPlaced` by reference, so it may run only while this
    // call lasts.
    return Register(ViewFactory::MakePlayer(record, position, [&](Player&) {
        BringCameraTo(position);
        if (selfPlaced) {
            selfPlaced();
        }
    }));
}

BattleObj* DungeonViews::AddMonste(const AddSceneObjectEvent& record) {
    return Register(ViewFactory::MakeMonster(record));
}

BattleObj* DungeonViews::AddItem(const AddSceneObjectEvent& record) {
    Item* item = ViewFactory::MakeItem(record);
    if (item && IsTutorialGold(record.m_iTemplateID)) {
        GuideManager::Instance().DropGold();
    }
    return Register(item);
}

BattleObj* DungeonViews::AddGoods(const AddSceneObjectEvent& record, int price) {
    Item* item = ViewFactory::MakeItem(record);
    if (item) {
        item->m_iPrice = price;
        // `TakeAway` in the pick-up code checks this mark and then sends `UpdatePriceImg` for the
        // item.
        item->m_bIsGood = true;
        Register(item);
        SendLogicEvent(LogicEventType::CreatPriceImg, {item, item->GetNode().Position(), price});
    }
    return item;
}

BattleObj* DungeonViews::AddChest(const AddSceneObjectEvent& record) {
    return Register(ViewFactory::MakeChest(record));
}

BattleObj* DungeonViews::AddGeology(const AddSceneObjectEvent& record) {
    GeologyObj* hazard = ViewFactory::MakeGeology(record);
    // A flat hazard is registered but left out of the sorting; a null one reaches `Register`
    // without being dereferenced.
    return Register(hazard, hazard && !hazard->IsFlat());
}

BattleObj* DungeonViews::AddSceneObj(const AddSceneObjectEvent& record) {
    return Register(ViewFactory::AddSceneObj(record));
}

BattleObj* DungeonViews::AddNPC(const AddSceneObjectEvent& record) {
    return Register(ViewFactory::MakeNpc(record));
}

}  // namespace lodestep
