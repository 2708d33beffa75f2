/*
 * Runs the dungeon scene on screen, from loading its rooms to clearing up after it. OnStart builds
 * the rooms and reports each finished step to the progress bar; the EnterBattleScene event then
 * brings the players, and GameReplay restores the scene after a reconnect. Add events are handed
 * on to DungeonViews, while effects and pick-ups look up their views in BattleData by entity id.
 * Update keeps the shared depth list sorted and sweeps out its dead entries.
 */
#include "presentation/builders/dungeon/BattleMain.h"

#include "content/tables/DataManager.h"
#include "content/tables/goods/ItemDesc.h"
#include "core/Debuger.h"
#include "engine/objects/Time.h"
#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"
#include "net/NetLogicManager.h"
#include "presentation/BattleData.h"
#include "presentation/builders/DepthSort.h"
#include "presentation/builders/dungeon/DungeonViews.h"
#include "presentation/builders/dungeon/ItemFlourishes.h"
#include "presentation/builders/dungeon/Replay.h"
#include "presentation/builders/dungeon/RoomBuilder.h"
#include "presentation/effects/Effects.h"
#include "presentation/objects/BattleObjPool.h"
#include "presentation/objects/player/Player.h"
#include "presentation/objects/props/Item.h"
#include "protocol/scene/SceneEvents.h"
#include "scene/SceneLogicManager.h"
#include "services/logic/BattleNetLogic.h"
#include "ui/GUIManager.h"
#include "ui/UIHelper.h"

namespace lodestep {

namespace {

constexpr int kDaylightChapter = 3;
constexpr int kFramesBetweenSorts = 5;
constexpr float kSweepInterval = 60;

// Searches from the root of the world, as these masks are not looked up under this component's
// node. The result may be empty, which EnableRenderer accepts.
Handle<SpriteRenderer> FindMask(std::string_view mask, std::string_view look) {
    return UIHelper::GetChild<SpriteRenderer>(UIHelper::GetChild(World::Current().Root(), mask),
                                              look);
}

void EnableRenderer(Handle<SpriteRenderer> renderer, bool enabled) {
    if (renderer) {
        renderer->SetEnabled(enabled);
    }
}

}  // namespace

void BattleMain::OnStart() {
    BattleData& data = BattleData::Instance();
    data.m_fGameStartTime = Time::RealTime();
    for (const auto type : {LogicEventType::EnterBattleScene, LogicEventType::GameReplay}) {
        LogicEventDispatcher::Instance().AddListener(type, this, &BattleMain::OnReceiveLogicEvent);
    }
    // The map base, the masks and the camera size must all be in place before LoadSceneInfo, which
    // chooses among the masks and builds the rooms under this node.
    m_objMapBase = Node::Create("MapBase");
    SendLogicEvent(LogicEventType::UpdateBattleProgress, {0.0f});
    FindMasks();
    data.m_vecCameraSize = Camera::Main()->HalfView();
    LoadSceneInfo();
}

void BattleMain::LoadSceneInfo() {
    const NotifyStartLoadScene& load = SceneLogicManager::Instance().GetStartLoad();
    SendLogicEvent(LogicEventType::UpdateItemNum);
    BattleData::Instance().m_iChapterID = load.m_iChapterID;
    ChooseMasks(load.m_iChapterID);

    // Starts at 1 for the own player, who is added after the rooms. The total has to be complete
    // before the first CreatMap, because StepProgress divides by it: rooms of 3 and 4 steps make
    // 8, so the first step sends 1/8.
    m_iProgressCount = 1;
    for (const GamePlayBase& room : load.m_listGamePlay) {
        m_iProgressCount += CountLoadSteps(room);
    }
    for (const GamePlayBase& room : load.m_listGamePlay) {
        CreatMap(room, *m_objMapBase, [this] { StepProgress(); });
    }
    NetLogic<BattleNetLogic>().ReqSceneLoadedProgress();
}

void BattleMain::FindMasks() {
    m_spSceneMaskLeft = FindMask("Mask_Left", "Sprite");
    m_spSceneMaskLeft3 = FindMask("Mask_Left", "Sprite_3");
    m_spSceneMaskRight = FindMask("Mask_Right", "Sprite");
    m_spSceneMaskRight3 = FindMask("Mask_Right", "Sprite_3");
}

// The chapter picks one of two sets: chapter 3 shows the "Sprite_3" masks and hides the gloom, and
// any other chapter does the reverse.
void BattleMain::ChooseMasks(int chapter) {
    const bool isDaylight = chapter == kDaylightChapter;
    if (const Handle<Node> gloom = UIHelper::GetChild(GetNode(), "Mask")) {
        gloom->SetActive(!isDaylight);
    }
    EnableRenderer(m_spSceneMaskLeft, !isDaylight);
    EnableRenderer(m_spSceneMaskRight, !isDaylight);
    EnableRenderer(m_spSceneMaskLeft3, isDaylight);
    EnableRenderer(m_spSceneMaskRight3, isDaylight);
}

// The own player may be made again after a reconnect, which is no further step.
void BattleMain::StepProgress() {
    // Steps beyond the total are dropped, so the fraction sent does not exceed 1.
    if (m_fProgressIdx < static_cast<float>(m_iProgressCount)) {
        ++m_fProgressIdx;
        SendLogicEvent(LogicEventType::UpdateBattleProgress,
                       {m_fProgressIdx / static_cast<float>(m_iProgressCount)});
    }
}

void BattleMain::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType == LogicEventType::EnterBattleScene) {
        Init();
    } else if (package.EventType == LogicEventType::GameReplay) {
        Debuger::Log("-------断线重连--BattleMain-----");
        ReplayGame(SceneLogicManager::Instance().GetGameReplay());
    }
}

// The players come from the stored enter-scene message, so it must have arrived before the event
// that leads here. The mini map is updated once they have been added.
void BattleMain::Init() {
    for (const GameEntity& player : SceneLogicManager::Instance().GetEnterScene().m_astPlayer) {
        OnAddPlayerEvent(AddSceneObjectEvent::From(player));
    }
    SendLogicEvent(LogicEventType::UpdateMiniMap);
}

void BattleMain::Update() {
    if (Time::RealTime() - m_fLastCheckNullTime > kSweepInterval) {
        m_fLastCheckNullTime = Time::RealTime();
        CheckBattleObjsNull();
    }
    // Sorting every fifth frame saves work, at the price that a changed depth can show up to four
    // frames late.
    if (Time::FrameCount() % kFramesBetweenSorts == 0) {
        SortLayerInSence();
    }
}

// Destroyed views leave empty handles in the list, and SortLayerInSence spends an order number on
// each. Without this sweep, the numbers would go on growing with every view destroyed.
void BattleMain::CheckBattleObjsNull() {
    std::erase(BattleData::Instance().m_ListBattleObjs, nullptr);
}

void BattleMain::OnDestroy() {
    Debuger::Log("The dungeon scene is unloaded");
    // The timers and the pool are shared and not owned by this component, so they would otherwise
    // carry over into the next scene.
    TimerManager::Instance().Clear();
    BattleObjPool::ClearPool();
}

void BattleMain::OnAddPlayerEvent(const AddSceneObjectEvent& record) {
    const BattleData& data = BattleData::Instance();
    // A player who already has a view is left as it is, so a repeated add makes no second one and
    // takes no further progress step.
    if (data.GetBattleObjByID(record.m_iEntityID)) {
        return;
    }
    // The last step opens the game screen, which then hears the own player's name and HP bar.
    DungeonViews::AddPlayer(record, [this] { StepProgress(); });
}

void BattleMain::OnAddMonsterEvent(const AddSceneObjectEvent& record) {
    DungeonViews::AddMonste(record);
}

void BattleMain::OnAddItemEvent(const AddSceneObjectEvent& record) {
    DungeonViews::AddItem(record);
}

void BattleMain::OnAddChestEvent(const AddSceneObjectEvent& record) {
    DungeonViews::AddChest(record);
}

void BattleMain::OnAddGeologyEvent(const AddSceneObjectEvent& record) {
    DungeonViews::AddGeology(record);
}

void BattleMain::OnAddNPCEvent(const AddSceneObjectEvent& record) {
    DungeonViews::AddNPC(record);
}

void BattleMain::OnAddGoodsEvent(const AddSceneObjectEvent& record, int price) {
    DungeonViews::AddGoods(record, price);
}

void BattleMain::OnLightningEffectEvent(int sourceID, int targetID) {
    BattleObj* source = BattleData::Instance().GetBattleObjByID(sourceID);
    BattleObj* target = BattleData::Instance().GetBattleObjByID(targetID);
    // Either end may have no view, for instance when it has already been removed; the lightning
    // needs both.
    if (source && target) {
        CommonHelper::ShowLightningEffect(*source, *target);
    }
}

void BattleMain::OnPickUpItemEvent(int entityID, eItemType type, int gold) {
    if (Item* item = BattleData::Instance().Find<Item>(entityID)) {
        ShowPickUp(*item, type, gold);
    }
}

void BattleMain::AddOrDeletPotionRelicCurse(int entityID, eSceneEventType event, int templateID,
                                            int level) {
    const Handle<Player> self = BattleData::Instance().m_PlayerSelf;
    // Only the own player's changes are shown; those of other entities end here.
    if (!self || self->m_iEntityID != entityID) {
        return;
    }
    // Potions, relics and curses are all looked up in the item table, and an id without a row ends
    // the call before any effect or event.
    const ItemDesc* row = DataManager::Instance().ItemContainer().GetItemData(templateID);
    if (!row) {
        return;
    }
    self->GetUsePotionOrRelic(event);
    SendLogicEvent(LogicEventType::UpdatePotionAndRelic, {event, templateID, level});
    if (event == eSceneEventType::DeleteCurse) {
        // The row gives the flying item its description, and the player's present screen position
        // is where it starts.
        ShowCurseLifted(*row, self->ScreenPosition());
    } else if (event == eSceneEventType::AddCurse) {
        SendLogicEventForce(ViewId::FloatPopView, LogicEventType::PopFloat,
                            {"获得诅咒:" + row->m_name});
    }
}

}  // namespace lodestep
