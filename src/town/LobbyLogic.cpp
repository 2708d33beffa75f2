/*
 * Runs the town from one roster to the next. OnEnterLobby clears the other players and the
 * boomerang, fills the town from the roster and brings back or makes the birds and clouds;
 * OnLobbyEvent then adds, removes or updates other players between frames. Update steps all
 * objects with one clamped frame time, then removes the clouds that reported themselves gone and
 * perhaps adds a new one. Players and clouds come from pools and are found by id through their
 * maps, so an object must leave its map before it goes back to its pool.
 */
#include "town/LobbyLogic.h"

#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "core/math/CGameRandom.h"
#include "protocol/lobby/TownMessages.h"
#include "scene/FrameTime.h"
#include "scene/SceneHost.h"
#include "scene/SceneView.h"
#include "scene/UserActions.h"

namespace lodestep {

namespace {

constexpr int kFewestBirds = 10;
constexpr int kMostBirds = 14;
constexpr int kFirstClouds = 2;
constexpr float kCloudInterval = 15;

}  // namespace

CLobbyLogic::CLobbyLogic() : m_view(&SceneView::None()), m_host(&SceneHost::Offline()) {}

void CLobbyLogic::Connect(SceneView& view, SceneHost& host) {
    m_view = &view;
    m_host = &host;
}

void CLobbyLogic::OnEnterLobby(const CResponseRoomPlayer& room) {
    m_stCollide.Initialize();
    m_stBoomerang.OnLeaveLobby();
    // begin() is fetched anew each round, because RecycleOtherRole takes that entry out of the
    // map.
    while (!m_stOtherDict.empty()) {
        RecycleOtherRole(m_stOtherDict.begin()->first);
    }
    AddPlayers(room);
    AddBirds();
    AddClouds();
}

void CLobbyLogic::AddPlayers(const CResponseRoomPlayer& room) {
    bool isSelfListed = false;
    for (const CLobbyPlayer& player : room.m_stPlayerList) {
        if (player.m_shPlayerID != GamePlayer::PlayerID()) {
            // Only the first own record counts. With own id 7 and a roster of 7, 3, 7, the first
            // sets up the own role, 3 becomes another player and the last is skipped, as exchange
            // then returns true.
            CreateOtherRole(player);
        } else if (!std::exchange(isSelfListed, true)) {
            m_stSelfRole.Initialize(player);
            m_stSelfRole.OnEnterLobby(*this);
        }
    }
    // So it is when the roster was asked for after a lost link but before the town was entered
    // again; that entry asks for it once more.
    if (!isSelfListed) {
        Debuger::Log("the town's roster lacks the own player {}", GamePlayer::PlayerID());
    }
}

// Of two records with one id, the first holds.
void CLobbyLogic::CreateOtherRole(const CLobbyPlayer& player) {
    if (m_stOtherDict.contains(player.m_shPlayerID)) {
        return;
    }
    CLobbyXOther& other = m_otherPool.Take();
    // Initialize must come first: the map's key is read back from the object, and later lookups by
    // m_shPlayerID find it only if GetObjectID() gives that same id.
    other.Initialize(player);
    other.OnEnterLobby(*this);
    m_stOtherDict.Add(other.GetObjectID(), other);
}

void CLobbyLogic::RecycleOtherRole(int id) {
    // An id that is not in the map does nothing, so a delete event for an unknown player is
    // harmless.
    if (CLobbyXOther* other = m_stOtherDict.Remove(id)) {
        other->OnLeaveLobby();
        m_otherPool.Return(*other);
    }
}

// Its view is gone after a dungeon, but still there after a reconnect.
void CLobbyLogic::ShowAgain(CLobbyXObject& object) {
    object.OnLeaveLobby();
    object.OnEnterLobby(*this);
}

void CLobbyLogic::AddBirds() {
    // The birds are made on the first entry only. RandInt leaves out its upper bound, hence the +
    // 1 for 10 to 14 birds.
    if (m_birds.empty()) {
        const int count = CGameRandom::Instance().RandInt(kFewestBirds, kMostBirds + 1);
        for (int i = 0; i < count; ++i) {
            // A bird's components hold references to it, so m_birds must be a container that does
            // not move its elements.
            m_birds.emplace_back(TownIds::kFirstBird + i, m_perches);
        }
    }
    for (CLobbyXBird& bird : m_birds) {
        ShowAgain(bird);
    }
}

void CLobbyLogic::AddClouds() {
    // The wait for the next cloud starts over on each entry, also when the old clouds are kept.
    m_fCreateCloudElapsedTime = 0;
    if (!m_stCloudDict.empty()) {
        m_stCloudDict.ForEach([this](CLobbyXCloud& cloud) { ShowAgain(cloud); });
        return;
    }
    for (int i = 0; i < kFirstClouds; ++i) {
        CreateCloud(/*isAnyPos=*/true);
    }
}

void CLobbyLogic::CreateCloud(bool isAnyPos) {
    // The serial steps before use, so the first id is 300001; after 309999 comes 300000, which
    // keeps clouds below the boomerang ids.
    m_cloudSerial = (m_cloudSerial + 1) % TownIds::kCloudCount;
    CLobbyXCloud& cloud = m_cloudPool.Take();
    cloud.Initialize(TownIds::kCloudBase + m_cloudSerial, isAnyPos);
    cloud.OnEnterLobby(*this);
    m_stCloudDict.Add(cloud.GetObjectID(), cloud);
}

void CLobbyLogic::OnLobbyEvent(const CNotifyLobbyEvent& events) {
    for (const CLobbyEvent& event : events.m_stEventList) {
        if (event.m_shPlayerID == GamePlayer::PlayerID()) {
            continue;
        }
        if (event.m_eEventType == eEventType::eEventAddPlayer) {
            CreateOtherRole(event.m_stLobbyPlayer);
        } else if (event.m_eEventType == eEventType::eEventDeletePlayer) {
            // Add and delete are handled before the lookup, so what is left needs a known player:
            // an update for an unknown one is dropped.
            RecycleOtherRole(event.m_shPlayerID);
        } else if (CLobbyXOther* other = GetOtherRole(event.m_shPlayerID);
                   other && event.m_eEventType == eEventType::eEventUpdatePlayer) {
            other->OnUpdateEvent(event);
        }
    }
}

void CLobbyLogic::Update(float elapsed) {
    const float dt = ClampFrameTime(elapsed);
    if (HasSelfRole()) {
        m_stSelfRole.Update(dt);
    }
    m_stBoomerang.Update(dt);
    m_stOtherDict.ForEach([dt](CLobbyXOther& other) { other.Update(dt); });
    for (CLobbyXBird& bird : m_birds) {
        bird.Update(dt);
    }
    m_stCloudDict.ForEach([dt](CLobbyXCloud& cloud) { cloud.Update(dt); });
    // Clouds only queue their ids while ForEach walks the map; removing them there would change
    // the map under the walk. A cloud created after this first moves in the next frame.
    RecycleClouds();
    CheckCreateCloud(dt);
}

void CLobbyLogic::RecycleClouds() {
    for (const int id : m_iRecycleObjectList) {
        // The cloud has already left the lobby in its own Update, so unlike a player it goes
        // straight to the pool. An id queued twice finds nothing the second time.
        if (CLobbyXCloud* cloud = m_stCloudDict.Remove(id)) {
            m_cloudPool.Return(*cloud);
        }
    }
    m_iRecycleObjectList.clear();
}

void CLobbyLogic::CheckCreateCloud(float dt) {
    m_fCreateCloudElapsedTime += dt;
    if (m_fCreateCloudElapsedTime > kCloudInterval) {
        // The excess is dropped, not carried over: 14.99 plus 0.03 makes 15.02 and restarts at 0.
        // One frame thus creates at most one cloud.
        m_fCreateCloudElapsedTime = 0;
        CreateCloud(/*isAnyPos=*/false);
    }
}

void CLobbyLogic::OnUserAction(CUserAction& action) {
    // Until a roster has put the own role into the lobby, input is ignored.
    if (!HasSelfRole()) {
        return;
    }
    if (action.As<CUserJumpAction>()) {
        m_stSelfRole.Requests().RequestRoll();
    } else if (const auto* cast = action.As<CUserCastSkillAction>()) {
        m_stSelfRole.Requests().RequestCastSkill(*cast);
    }
}

void CLobbyLogic::NavigateToPositon(Vector2 destination) {
    if (HasSelfRole()) {
        m_stSelfRole.NavigateToPosition(destination);
    }
}

// There is only the one: a skill row that throws while it is still out takes it back first.
void CLobbyLogic::CreateBoomerang(const Vector3& vPos, const Vector3& vCastDirect,
                                  CLobbyXRole& stHost) {
    m_stBoomerang.OnLeaveLobby();
    m_stBoomerang.Initialize(vPos, vCastDirect, stHost);
    m_stBoomerang.OnEnterLobby(*this);
}

const CLobbyXBullet* CLobbyLogic::GetBoomerang() const {
    return m_stBoomerang.IsDead() ? nullptr : &m_stBoomerang;
}

}  // namespace lodestep
