/*
 * Runs the life of a scene: Initialize empties the last one and builds the terrain and doors,
 * OnEnterScene brings in the players, and OnLeaveScene empties it again. During a frame, entities
 * that are to join, ids that are to go and ids of burning entities collect in lists, which
 * EndFrame works off in that order. Server batches and user actions are passed to handlers that
 * act on this object. Lookups go by object id and answer null when nothing has it.
 */
#include "scene/SceneLogic.h"

#include "content/tables/DataManager.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "core/math/CGameCommon.h"
#include "core/math/CGameRandom.h"
#include "protocol/Packet.h"
#include "protocol/scene/SceneMessages.h"
#include "scene/GuideSceneAssist.h"
#include "scene/SceneHost.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/hazards/GameXGeology.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"
#include "scene/events/SceneEventHandler.h"
#include "scene/events/UserActionHandler.h"

namespace lodestep {

namespace {

constexpr float kSnakeThrowSpeed = 0.5f;
constexpr float kSnakeThrowLift = 2.0f;

// A snake leaps out of whatever released it.
void ThrowOut(CGameXMonster& snake) {
    const auto& directions = CGameCommon::g_sixteenDirect;
    Vector3 force =
        directions[CGameRandom::Instance().RandInt(std::ssize(directions))] * kSnakeThrowSpeed;
    // Set after the scaling, so the lift is the same in each direction: (1, 0, 0) becomes (0.5, 2,
    // 0).
    force.y = kSnakeThrowLift;
    snake.DispatchAction(CAddForceAction{force});
    snake.SetFace(force);
}

// Works a stack from its newest entry to its oldest. The stack must not be empty. The reference
// outlives pop_back because the vector holds only pointers, not the entities.
template <class T>
T& Pop(std::vector<T*>& stack) {
    T& top = *stack.back();
    stack.pop_back();
    return top;
}

}  // namespace

CSceneLogic::CSceneLogic()
    : m_view(&SceneView::None()),
      m_host(&SceneHost::Offline()),
      m_bodyByte(kMaxClientBodySize),
      m_stSelfRole(std::make_unique<CGameXRole>()),
      m_stSceneAssist(std::make_unique<CGuideSceneAssist>(*this)) {
    constexpr size_t kBusyFrame = 128;
    m_iWaitDestroyObjectList.reserve(kBusyFrame);
}

CSceneLogic::~CSceneLogic() = default;

// Keeps only the addresses, so both objects have to stay alive for as long as the scene may use
// them.
void CSceneLogic::Connect(SceneView& view, SceneHost& host) {
    m_view = &view;
    m_host = &host;
}

void CSceneLogic::SendBody(NetMessageID id) {
    // A body that overran the packet is dropped whole and logged, not sent cut short.
    if (m_bodyByte.Ok()) {
        m_host->Send(id, m_bodyByte.Written());
    } else {
        Debuger::LogError("scene request 0x{:X} does not fit a packet", static_cast<int>(id));
    }
}

void CSceneLogic::Initialize(const NotifyStartLoadScene& load) {
    // First, as an obstacle that leaves writes floor into the grid.
    ClearObject();
    m_iSceneType = load.m_iSceneType;
    m_iChapterID = load.m_iChapterID;
    // No scene id is known until OnEnterScene brings one.
    m_iSceneID = -1;
    m_iUniqueID = kClientIDBase;
    m_isGameStarted = false;
    m_stSelfRole->SetBombNum(load.m_iBomb);
    m_stCollide.Initialize(load.m_listGamePlay, DataManager::Instance().TerrainContainer());
    for (const GamePlayBase& room : load.m_listGamePlay) {
        for (const stGameDoor& door : room.m_ListGameDoors) {
            // A door is filed under the key of its room's grid position, the same form of key that
            // the guide compares.
            CreateDoor(door, CGameCommon::get_int64_key(room.m_iPosX, room.m_iPosZ));
        }
    }
    // Done in each chapter; GetGuide decides whether the guide is ever asked.
    m_stSceneAssist->Initialize();
}

void CSceneLogic::OnEnterScene(const NotifyEnterScene& enter) {
    m_isGameStarted = true;
    m_iSceneID = enter.m_iSceneID;
    int block = 0;
    for (const GameEntity& player : enter.m_astPlayer) {
        if (player.m_iEntityID == GamePlayer::PlayerID()) {
            // A player's place in the list picks a block of ids, so clients that get the same list
            // do not hand out the same ones. Team-mates count too: for a player listed third,
            // block is 2 and the ids start at kClientIDBase + 2 * kClientIDBlock. This is set
            // before the role enters, so ids drawn during its entry already come from the right
            // block.
            m_iUniqueID = kClientIDBase + kClientIDBlock * block;
            EnterSelfRole(player);
        } else {
            EnterTeamMate(player);
        }
        ++block;
    }
}

void CSceneLogic::EnterSelfRole(const GameEntity& record) {
    m_stSelfRole->Initialize(record);
    m_stSelfRole->OnEnterScene(this);
}

void CSceneLogic::OnLeaveScene() {
    m_stSelfRole->OnLeaveScene();
    m_iUniqueID = kClientIDBase;
    m_isGameStarted = false;
    ClearObject();
}

void CSceneLogic::ClearObject() {
    m_entities.RemoveAll<CGameXDoor>();
    m_entities.RemoveAll<CGameXItem>();
    m_entities.RemoveAll<CGameXChest>();
    m_entities.RemoveAll<CGameXSceneObject>();
    m_entities.RemoveAll<CGameXGeology>();
    m_entities.RemoveAll<CGameXBullet>();
    m_entities.RemoveAll<CGameXMonster>();
    // Entities still waiting to join are in no map, so RemoveAll misses them and they go straight
    // back to their pools.
    while (!m_stDelayGeologyStack.empty()) {
        m_entities.Recycle(Pop(m_stDelayGeologyStack));
    }
    while (!m_stDelayMonsterStack.empty()) {
        m_entities.Recycle(Pop(m_stDelayMonsterStack));
    }
    // Cleared after the removals, because a monster that leaves may add ids to this list. Left
    // there, they could remove entities of the next scene that have the same ids.
    m_iWaitDestroyObjectList.clear();
    m_stSpreadList.clear();
}

void CSceneLogic::OnSceneEvent(const CNotifySceneEvent& batch) {
    SceneEventHandler(*this).Apply(batch);
}

void CSceneLogic::OnUserAction(CUserAction& stAction) {
    UserActionHandler(*this).Apply(stAction);
}

void CSceneLogic::OnRoleData(int bombs) {
    m_stSelfRole->SetBombNum(bombs);
}

void CSceneLogic::OnAmendPosition(const Vector3& position) {
    m_stSelfRole->ResetPosition(position);
}

void CSceneLogic::OnTransmitEnd() {
    if (CGuideSceneAssist* guide = GetGuide()) {
        guide->OnTransmitEnd(m_stSelfRole->GetWaveID());
    }
}

void CSceneLogic::ReportDamage(const CGameXEntity& source, const CGameXEntity& target,
                               int skillID) {
    OnSoloAction(CSoloSceneTakeDamage{skillID, source.GetObjectID(), source.GetPosition(),
                                      target.GetObjectID(), target.GetPosition()});
}

// The guide object exists in each chapter but is handed out only in the tutorial, so callers test
// for null instead of checking the chapter.
CGuideSceneAssist* CSceneLogic::GetGuide() const {
    return m_iChapterID == kTutorialChapter ? m_stSceneAssist.get() : nullptr;
}

const Vector3& CSceneLogic::GetSelfPos() const {
    return m_stSelfRole->GetPosition();
}

CGameXPet* CSceneLogic::GetSelfPet() const {
    return m_stSelfRole->GetPet();
}

CGameXBullet* CSceneLogic::GetSelfBoomerang() const {
    for (const auto& [id, bullet] : GetBulletDict()) {
        // A dead bullet can stay in the map until EndFrame removes it, hence the second test.
        if (bullet->IsOwnBoomerang() && !bullet->IsDead()) {
            return bullet;
        }
    }
    return nullptr;
}

// Tries one kind after another, so the monster wins where an id is used twice. Bullets, items,
// chests and doors are not looked up here.
CGameXEntity* CSceneLogic::GetEntity(int iObjectID) const {
    if (CGameXMonster* monster = GetMonster(iObjectID)) {
        return monster;
    }
    if (CGameXSceneObject* object = GetSceneObject(iObjectID)) {
        return object;
    }
    if (CGameXGeology* hazard = GetGeology(iObjectID)) {
        return hazard;
    }
    if (CGameXRole* role = FindSelfRole(iObjectID)) {
        return role;
    }
    CGameXPet* pet = GetSelfPet();
    return pet != nullptr && pet->GetObjectID() == iObjectID ? pet : nullptr;
}

// The role object exists outside a scene as well, so a matching id is not enough: it must also be
// in a scene.
CGameXRole* CSceneLogic::FindSelfRole(int iObjectID) const {
    return HasSelfRole() && m_stSelfRole->GetObjectID() == iObjectID ? m_stSelfRole.get() : nullptr;
}

bool CSceneLogic::HasSelfRole() const {
    return m_stSelfRole->GetCurrentScene() != nullptr;
}

// Finds only the client's own role; the id of a team-mate gives null.
CGameXPlayer* CSceneLogic::GetPlayer(int iObjectID) const {
    return FindSelfRole(iObjectID);
}

// Probes one kSide away in each listed direction and returns the first room that differs from
// lWaveID. Near a corner with several neighbours, the order of the directions decides. With no
// other room in reach, the answer is lWaveID itself.
int64_t CSceneLogic::CheckWaveID(float x, float z, int64_t lWaveID) const {
    for (const Vector3& direction : CGameCommon::g_faceDirectList) {
        const int64_t room = GetWaveID(Vector3(x, 0, z) + direction * CSceneCollide::kSide);
        if (room != lWaveID) {
            return room;
        }
    }
    return lWaveID;
}

bool CSceneLogic::HasAnyGeology(eGeologyType eType, const Vector3& vPos) const {
    return std::ranges::any_of(GetGeologyDict(), [&](const auto& entry) {
        const CGameXGeology& hazard = *entry.second;
        // The hazard has to be in the room of the own role, even if vPos lies in another one.
        return hazard.GetGeologyType() == eType && IsInCurrentRoom(hazard) &&
               hazard.ContainsPoint(vPos);
    });
}

bool CSceneLogic::IsInCurrentRoom(const CGameXEntity& entity) const {
    return entity.GetWaveID() == m_stSelfRole->GetWaveID();
}

Vector3 CSceneLogic::GetRandomPositon(int64_t lWaveID, const Vector3& vStartPos) {
    // The vector is a member so that its buffer is reused, and must be emptied on each call.
    // Outside solo it stays empty, so the search then knows of no occupants. In solo it lists the
    // monsters of all rooms, not just those of lWaveID.
    m_occupants.clear();
    if (IsSolo()) {
        m_occupants.push_back(GetSelfPos());
        for (const auto& [id, monster] : GetMonsterDict()) {
            m_occupants.push_back(monster->GetPosition());
        }
    }
    return m_stCollide.GetRandomPositon(lWaveID, vStartPos, m_occupants);
}

// Notes each id once per frame. It keeps the id and not the entity, which may be gone by the time
// ActuallySpreadOil looks it up.
void CSceneLogic::TrySpreadOil(const CGameXEntity& stEntity) {
    if (std::ranges::find(m_stSpreadList, stEntity.GetObjectID()) == m_stSpreadList.end()) {
        m_stSpreadList.push_back(stEntity.GetObjectID());
    }
}

bool CSceneLogic::RemoveMonster(int iObjectID) {
    if (!m_entities.Remove<CGameXMonster>(iObjectID)) {
        return false;
    }
    // Tested after the removal, so it is the monster that leaves the map empty that counts.
    // ClearObject does not come through here, so emptying a scene never completes a lesson.
    if (CGuideSceneAssist* guide = GetGuide(); guide != nullptr && GetMonsterDict().empty()) {
        guide->OnMonsterDead();
    }
    return true;
}

bool CSceneLogic::RemoveSceneObject(int iObjectID) {
    if (!m_entities.Remove<CGameXSceneObject>(iObjectID)) {
        return false;
    }
    if (CGuideSceneAssist* guide = GetGuide()) {
        guide->OnDestorySceneObject();
    }
    return true;
}

// Stops at the first kind that has the id, so one call removes at most one entity. Bullets are not
// tried, unlike in RemoveWaiting.
bool CSceneLogic::RemoveEntity(int iObjectID) {
    return RemoveMonster(iObjectID) || m_entities.Remove<CGameXItem>(iObjectID) ||
           m_entities.Remove<CGameXChest>(iObjectID) || RemoveSceneObject(iObjectID) ||
           m_entities.Remove<CGameXGeology>(iObjectID);
}

void CSceneLogic::OnSceneObjectDeath(CGameXSceneObject& object) {
    RemoveSceneObject(object.GetObjectID());
}

void CSceneLogic::UpdateSelfRole(float dt) {
    if (HasSelfRole()) {
        m_stSelfRole->Update(dt);
        m_stSelfRole->UpdateLate(dt);
    }
}

void CSceneLogic::EndFrame() {
    // Joining comes before removal, so an entity that was queued and condemned in the same frame
    // is found and removed. Were the order reversed, its id would be skipped and it would stay.
    // Oil comes last, so it spreads only from what is still there.
    DelayAddObject();
    RecycleAllObject();
    ActuallySpreadOil();
}

// False when its id has been taken meanwhile, and it is dropped.
template <class T>
bool CSceneLogic::Join(T& entity) {
    if (!m_entities.Add(entity)) {
        m_entities.Recycle(entity);
        return false;
    }
    // By now the entity is in its map, so a lookup by its id during entry finds it.
    entity.OnEnterScene(this);
    return true;
}

void CSceneLogic::DelayAddObject() {
    // The entry is popped before it joins, so monsters pushed meanwhile are handled in the same
    // loop. Hazards pushed by a joining monster are still taken below, while a monster pushed by a
    // joining hazard waits for the next EndFrame.
    while (!m_stDelayMonsterStack.empty()) {
        CGameXMonster& monster = Pop(m_stDelayMonsterStack);
        // Join is tested first, as a monster it dropped is already back in its pool and must not
        // be thrown.
        if (Join(monster) && monster.GetHost() != nullptr &&
            monster.Species() == eMonsterID::Snake) {
            ThrowOut(monster);
        }
    }
    while (!m_stDelayGeologyStack.empty()) {
        Join(Pop(m_stDelayGeologyStack));
    }
}

void CSceneLogic::RecycleAllObject() {
    // By index: a monster that leaves may add its bullets to the list. Where one id names two
    // entities, as a boomerang's id can a team-mate's summon, the monster goes first.
    for (size_t i = 0; i < m_iWaitDestroyObjectList.size(); ++i) {
        // The id is passed by value, so it stays good when the list grows and moves during the
        // removal.
        RemoveWaiting(m_iWaitDestroyObjectList[i]);
    }
    m_iWaitDestroyObjectList.clear();
}

// Doors are never removed this way, and ids found nowhere are skipped.
bool CSceneLogic::RemoveWaiting(int iObjectID) {
    return RemoveMonster(iObjectID) || m_entities.Remove<CGameXBullet>(iObjectID) ||
           m_entities.Remove<CGameXGeology>(iObjectID) || RemoveSceneObject(iObjectID) ||
           m_entities.Remove<CGameXItem>(iObjectID) || m_entities.Remove<CGameXChest>(iObjectID);
}

void CSceneLogic::ActuallySpreadOil() {
    for (const int burningID : m_stSpreadList) {
        // The hazard is tried first here, while GetEntity prefers the monster. An id that is now
        // neither is passed over.
        const CGameXEntity* burning = GetGeology(burningID);
        if (burning == nullptr) {
            burning = GetMonster(burningID);
        }
        if (burning == nullptr) {
            continue;
        }
        for (const auto& [id, oil] : GetGeologyDict()) {
            if (oil->GetGeologyType() == eGeologyType::Oil && IsInCurrentRoom(*oil)) {
                oil->TrySpreadOil(*burning);
            }
        }
    }
    // Spreading lasts one frame: whatever still burns has to be noted again through TrySpreadOil.
    m_stSpreadList.clear();
}

}  // namespace lodestep
