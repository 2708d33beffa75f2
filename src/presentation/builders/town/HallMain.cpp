/*
 * Runs the town scene from loading view to teardown: it builds the terrain and its inhabitants,
 * then adds players and birds as their events arrive. CreatMap records the map's extent, from
 * which the camera bounds are worked out, and the tutorial's camera flight withdraws those bounds
 * while it runs. Views are shared through BattleData, which serves both the check for duplicate
 * players and the search for a task's target. Path arrows follow logic events and reuse the nodes
 * under one parent.
 */
#include "presentation/builders/town/HallMain.h"

#include "content/ResourcesManager.h"
#include "content/tables/room/GamePlayDesc.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "engine/rendering/Camera.h"
#include "engine/tweens/Tween.h"
#include "net/NetLogicManager.h"
#include "presentation/BattleData.h"
#include "presentation/ViewFactory.h"
#include "presentation/builders/DepthSort.h"
#include "presentation/builders/TerrainPieces.h"
#include "presentation/builders/town/TownScenery.h"
#include "presentation/objects/BattleObjPool.h"
#include "presentation/objects/figures/Monster.h"
#include "presentation/objects/player/Player.h"
#include "scene/SceneLogicManager.h"
#include "scene/entities/EntityDefine.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/MailManager.h"
#include "services/stores/TaskManager.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

constexpr float kGateApproach = 0.2f;  // the walk aims this far in front of the gate

// The tutorial's camera backs away from the middle of the town, then closes in on the player.
const Vector3 kOverviewPosition{7.9f, 5.9f, 0};
const Vector3 kArrivalPosition{7.9f, 3.635f, 0};
constexpr float kOverviewSize = 6;
constexpr float kArrivalSize = 1.1f;
constexpr float kZoomOutTime = 1;
constexpr float kCloseInTime = 4;

Tween& Zoom(Camera& camera, float size, float seconds) {
    return Tween::To(
               camera, [&camera] { return camera.OrthographicSize(); },
               [&camera](float value) { camera.SetOrthographicSize(value); }, size, seconds)
        .Eased(Ease::InCubic);
}

}  // namespace

void HallMain::OnCreate() {
    GUIManager::Instance().ShowView(ViewId::LoadingView);
    for (const auto type : {LogicEventType::ShowPathArrowTip, LogicEventType::HidePathArrowTip}) {
        LogicEventDispatcher::Instance().AddListener(type, this, &HallMain::OnReceiveLogicEvent);
    }
    // ShowArrowTip uses this node without a check, so it has to exist before the first path event
    // is handled.
    m_objArrowNode = Node::Create("ArrowNode");
}

void HallMain::OnStart() {
    PlayerNetLogic& server = NetLogic<PlayerNetLogic>();
    server.ReqPlayerInfo();
    CreatMap();
    MailManager::Instance().ReqMailList();
    TaskManager::Instance().ReqTaskList();
    server.RequestGetFriendList();
    if (BattleData::Instance().m_iMapType > eSceneType::Common) {
        server.RequestGetSelfTeam();
    }
}

void HallMain::CreatMap() {
    const std::optional<TownLayout> town = FindTownLayout();
    if (!town) {
        Debuger::LogError("The town's layout {} or its terrain is missing", GamePlayDesc::kTownId);
        return;
    }
    // SetCameraMoveRang does nothing while the extent is empty, so the extent comes first. When
    // the town is missing, the return above leaves both empty and the camera has no bounds.
    m_mapExtent = TerrainExtent(*town->m_terrain);
    SetCameraMoveRang();
    BuildTownTerrain(town->m_layout, *town->m_terrain, Node::Create("MapBase"));
    PopulateTown(town->m_layout);
}

void HallMain::Update() {
    SortLayerInSence();
}

void HallMain::OnDestroy() {
    BattleObjPool::ClearPool();
}

void HallMain::OnAddPlayerEvent(const AddSceneObjectEvent& record) {
    BattleData& data = BattleData::Instance();
    // A player announced twice keeps the first view, and nothing of the second record is taken
    // over.
    if (data.GetBattleObjByID(record.m_iEntityID)) {
        return;
    }
    // Unlike in a dungeon, a player's height lifts the whole figure.
    Player* player =
        ViewFactory::MakePlayer(record, ScreenPoint(record.m_vPos), [this](const Player& self) {
            // It is the node of this scene object that moves to the player's place, raised by
            // CAMERA_DIS_PLAYER, not the player's own.
            GetNode().SetPosition(
                {self.ScreenPosition() + Vector2(0, CommonDefine::CAMERA_DIS_PLAYER), 0});
            GUIManager::Instance().HideView(ViewId::LoadingView);
        });
    if (player) {
        data.AddBattleObj(record.m_iEntityID, *player, true);
    }
}

void HallMain::OnAddMonsterEvent(const AddSceneObjectEvent& record) {
    if (Monster* monster = ViewFactory::MakeMonster(record)) {
        // The lobby bird is registered like the rest but takes no part in the depth order.
        const bool isSorted = record.m_iTemplateID != RowID(eMonsterID::LobbyBird);
        BattleData::Instance().AddBattleObj(record.m_iEntityID, *monster, isSorted);
    }
}

void HallMain::SetCameraMoveRang() {
    if (m_mapExtent) {
        const Vector2 halfView = Camera::Main()->HalfView();
        // The bounds are for the camera's centre, so half a view is taken off each side: an extent
        // from 0 to 20 with a half view of 5 lets the centre go from 5 to 15. They depend on the
        // camera's size at the time of the call.
        m_cameraBounds = {m_mapExtent->Min() + halfView, m_mapExtent->Max() - halfView};
    }
}

std::optional<CameraBounds> HallMain::TownCameraBounds() const {
    return m_bGuideCamreaMove ? std::nullopt : m_cameraBounds;
}

void HallMain::GuideCameraMove() {
    Camera& camera = *Camera::Main();
    // Set before the camera jumps, so that TownCameraBounds has already stopped reporting limits
    // when it leaves them.
    m_bGuideCamreaMove = true;
    camera.GetNode().SetPosition(kOverviewPosition);
    Zoom(camera, kOverviewSize, kZoomOutTime);
    Tween::Move(camera.GetNode(), kArrivalPosition, kCloseInTime)
        .Delay(kZoomOutTime)
        .Eased(Ease::InCubic);
    // Runs from second 1 to second 5, beside the move. The delay equals the first zoom's length,
    // so the two zooms do not write the camera's size at the same time. As the last tween to
    // finish, it also brings the buttons and the bounds back.
    Zoom(camera, kArrivalSize, kCloseInTime).Delay(kZoomOutTime).OnComplete([this] {
        SendLogicEvent(LogicEventType::GuideShowBut, {1});
        m_bGuideCamreaMove = false;
    });
}

void HallMain::GoToAccepteTask(int npcId) {
    // For 0 the search is for 2037. A value of -1 goes through unchanged, and FindTaskTarget finds
    // nothing for ids below 1, so nobody walks.
    const int id = npcId == 0 ? kMineGateID : npcId;
    if (const BattleObj* target = FindTaskTarget(id)) {
        const Vector2 approach{0, id == kMineGateID ? kGateApproach : 0};
        SceneLogicManager::Instance().NavigateToPositon(target->ScreenPosition() - approach);
    }
}

void HallMain::OnReceiveLogicEvent(const EventPackage& package) {
    const auto* path = package.EventObject[0].Get<std::vector<Vector3>>();
    if (package.EventType == LogicEventType::ShowPathArrowTip && path) {
        ShowArrowTip(*path);
    } else {
        ShowArrowTip({});
    }
}

void HallMain::ShowArrowTip(std::span<const Vector3> arrows) {
    const int count = static_cast<int>(arrows.size());
    while (m_objArrowNode->ChildCount() < count) {
        const Handle<Node> arrow =
            ResourcesManager::Instance().CreatePrefab("ArrowTip", "Prefabs/Background/Public");
        // Without this return a prefab that cannot be made would keep the child count from
        // growing, and the loop would never end.
        if (!arrow) {
            return;
        }
        arrow->SetParent(m_objArrowNode, Keep::Local);
    }
    // Goes over all children, not just the wanted ones: after a path of five arrows, one of three
    // places the first three and hides the other two.
    for (int i = 0; i < m_objArrowNode->ChildCount(); ++i) {
        Node& arrow = m_objArrowNode->Child(i);
        arrow.SetActive(i < count);
        if (i < count) {
            arrow.SetPosition({arrows[i].x, arrows[i].y, 0});
            arrow.SetLocalRotation(arrows[i].z);
        }
    }
}

}  // namespace lodestep
