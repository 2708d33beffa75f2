/*
 * Runs the scene logic with recorders in place of a screen and a server. The constructor wires the
 * manager to them and prepares one room and two messages, which a test may change until Start
 * sends them through the codec. Step then advances the manager by fixed frames, while the host
 * decodes what the scene sends and files its actions for the tests to read. Entities are added
 * straight to the scene, so a dungeon must be running by then.
 */
#include "scene/SceneRig.h"

#include "core/GamePlayer.h"
#include "core/math/CGameRandom.h"
#include "protocol/Packet.h"
#include "scene/UserActions.h"

namespace lodestep {

namespace {

// Turns a null result into an exception, so a test stops where the entity was refused and not at a
// later use of it. Ownership stays with the scene.
template <class T>
T& Must(T* entity) {
    if (entity == nullptr) {
        throw std::runtime_error("the scene refused the entity");
    }
    return *entity;
}

template <class T>
void Append(std::vector<T>& all, const std::vector<T>& more) {
    all.insert(all.end(), more.begin(), more.end());
}

}  // namespace

void RecordingHost::Send(NetMessageID id, ByteSpan body) {
    // Checked even while recording is off, so a test that mutes the host still notices a message
    // that is too big.
    EXPECT_LE(body.size(), kMaxClientBodySize);
    if (!m_isRecording) {
        return;
    }
    // The bytes are copied, as the span only views the sender's buffer. Action batches are also
    // decoded into one flat list, in the order sent.
    m_sent.push_back({id, {body.begin(), body.end()}});
    if (id == CRequestSoloAction::kId) {
        Append(m_soloActions, CodeEngine::decode<CRequestSoloAction>(body).value().m_astAction);
    } else if (id == CRequestServerAction::kId) {
        Append(m_serverActions,
               CodeEngine::decode<CRequestServerAction>(body).value().m_stActionList);
    }
}

// A target that was hit twice is listed twice.
std::vector<int> RecordingHost::Hurt() const {
    std::vector<int> targets;
    for (const CSoloSceneTakeDamage& hit : Actions<CSoloSceneTakeDamage>()) {
        targets.push_back(hit.m_shDstEntityID);
    }
    return targets;
}

void RecordingHost::Clear() {
    m_sent.clear();
    m_soloActions.clear();
    m_serverActions.clear();
    m_flow.clear();
}

SceneRig::SceneRig() {
    CGameRandom::Instance().Seed(1);
    // The player data is static and outlives a rig, so it is cleared before the ids are set, and
    // again in the destructor.
    GamePlayer::Reset();
    GamePlayer::SetPlayerID(kSelf);
    GamePlayer::SetClientUniqueUserId(kUin);
    m_manager.SetView(&m_view);
    m_manager.SetHost(&m_host);
    m_tables.SetFlatTerrain(kTerrain, kRoomColumns, kRoomRows);
    m_load.m_iSceneType = eSceneType::Common;
    m_load.m_iChapterID = 1;
    AddRoom(0, 0);
    m_enter.m_iSceneID = 77;
    m_enter.m_astPlayer = {Player(kSelf, {2, 0, 1})};
}

SceneRig::~SceneRig() {
    GamePlayer::Reset();
}

// Missing rows and short texts are filled with floor, so {"", "#"} puts one wall at column 0 of
// row 1. Text beyond the room's size is ignored.
void SceneRig::Paint(const std::vector<std::string>& rows) {
    std::string pieces;
    for (size_t row = 0; row < kRoomRows; ++row) {
        for (size_t column = 0; column < kRoomColumns; ++column) {
            const char cell =
                row < rows.size() && column < rows[row].size() ? rows[row][column] : '.';
            pieces += TableFixture::Background(column, row,
                                               cell == '#'   ? 100
                                               : cell == 'o' ? -1
                                                             : 0);
        }
    }
    m_tables.SetTerrain(kTerrain, kRoomColumns, kRoomRows, pieces);
}

// The reference points into a vector, so the next AddRoom may invalidate it.
GamePlayBase& SceneRig::AddRoom(int x, int z) {
    m_load.m_listGamePlay.push_back({.m_iTterrainId = kTerrain, .m_iPosX = x, .m_iPosZ = z});
    return m_load.m_listGamePlay.back();
}

// Leaves the current hit points unset; Player fills them in from the total.
GameEntity SceneRig::Record(int id, int templateID, const Vector3& position) {
    return {.m_iEntityID = id,
            .m_iTotalHP = 100,
            .m_vPos = position,
            .m_iTemplateID = templateID,
            .m_shOwnerID = kNoEntity};
}

GameEntity SceneRig::Player(int id, const Vector3& position) {
    GameEntity player = Record(id, 1, position);
    // Player 1 gets 500, which is the user id set in the constructor, and player 2 gets 501.
    player.m_iUin = kUin + id - kSelf;
    player.m_strName = fmt::format("P{}", id);
    player.m_iCurHP = player.m_iTotalHP;
    player.m_cFacing = static_cast<int>(eDoorFace::Right);
    player.m_fMoveSpeed = 0.7f;
    player.m_fThrowGravity = 5;
    player.m_fThrowSpeed = 3;
    return player;
}

// The load message has to go before the enter message. Records are cleared last, so tests see only
// what happens after entry.
void SceneRig::Start(eSceneLogicMode mode) {
    m_load.m_iSceneMode = mode == eSceneLogicMode::Server ? kServerSceneMode : kSoloSceneMode;
    Receive(m_load);
    Receive(m_enter);
    ClearRecords();
}

void SceneRig::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // One update per frame, never one long one, so timers and collisions run at the same grain
        // in each test.
        m_manager.Update(kFrame);
    }
}

void SceneRig::ClearRecords() {
    m_view.m_calls.clear();
    m_host.Clear();
}

// Wraps the event in a batch of one, the form that the scene logic takes.
void SceneRig::Event(CSceneEvent event) {
    CNotifySceneEvent batch;
    batch.m_SceneEvent.push_back(std::move(event));
    Scene().OnSceneEvent(batch);
}

void SceneRig::Cast(int skillID) {
    auto& cast = CUserAction::Shared<CUserCastSkillAction>();
    cast.m_iSkillID = skillID;
    cast.m_vCastPos = m_manager.GetSelfPos();
    m_manager.OnUserAction(cast);
}

CGameXMonster& SceneRig::AddMonster(int id, int templateID, const Vector3& position) {
    return Must(Scene().CreateMonster(Record(id, templateID, position)));
}

CGameXItem& SceneRig::AddItem(int id, int templateID, const Vector3& position, float lifeTime) {
    GameEntity record = Record(id, templateID, position);
    record.m_fLifeTime = lifeTime;
    return Must(Scene().CreateItem(record));
}

CGameXChest& SceneRig::AddChest(int id, int templateID, const Vector3& position) {
    return Must(Scene().CreateChest(Record(id, templateID, position)));
}

CGameXSceneObject& SceneRig::AddObject(int id, int templateID, const Vector3& position) {
    return Must(Scene().CreateSceneObject(Record(id, templateID, position)));
}

CGameXGeology& SceneRig::AddHazard(int id, int templateID, const Vector3& position) {
    return Must(Scene().CreateGeology(Record(id, templateID, position)));
}

}  // namespace lodestep
