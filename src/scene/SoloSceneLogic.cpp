/*
 * Simulates a run on the client and reports what happens in it as actions. Each frame moves the
 * own role, then the entities in its room, then the bullets; afterwards at most one delayed action
 * falls due, and the queue is sent before the frame ends. OnSoloAction is where reports meet: it
 * queues each one and also marks the entity for removal when the action tells of its end.
 */
#include "scene/SoloSceneLogic.h"

#include "core/math/CGameCommon.h"
#include "protocol/scene/SceneMessages.h"
#include "scene/FrameTime.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/hazards/GameXGeology.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

// Counted down in frame time before the first simulated frame of a Chieftain run.
constexpr float kChieftainStartWait = 3.0f;

// What the tutorial's third lesson has the player break grows back.
constexpr int kLessonObject = 2009;
constexpr int64_t kLessonRoom = CGameCommon::get_int64_key(0, 1);
constexpr float kRespawnDelay = 10.0f;

// Compares exact types; a record that merely converts to one of the kinds does not count.
template <class Record, class... Kind>
constexpr bool kIsOneOf = (std::is_same_v<Record, Kind> || ...);

// The entity whose end an action reports, if it reports one.
std::optional<int> EndedEntity(const CSoloSceneAction& action) {
    return std::visit(
        []<class Record>(const Record& record) -> std::optional<int> {
            // The branch is chosen at compile time, so records outside the list need no
            // m_shEntityID. An action that ends an entity must be listed here, or OnSoloAction
            // queues it without marking the entity.
            if constexpr (kIsOneOf<Record, CSoloSceneDeleteGeology, CSoloSceneDeleteBullet,
                                   CSoloSceneEntityDetonate, CSoloSceneDeleteSceneObject,
                                   CSoloSceneDeleteChest, CSoloSceneDeleteItem>) {
                return record.m_shEntityID;
            } else {
                return std::nullopt;
            }
        },
        action);
}

}  // namespace

void CSoloSceneLogic::Initialize(const NotifyStartLoadScene& load) {
    CSceneLogic::Initialize(load);
    // Set in both cases, so that a wait left from an earlier run does not carry over.
    m_fWaitStartTime = GetSceneType() == eSceneType::Chieftain ? kChieftainStartWait : 0;
}

void CSoloSceneLogic::ClearObject() {
    CSceneLogic::ClearObject();
    m_astAction.ClearAction();
    m_stDelayActionDict.clear();
}

void CSoloSceneLogic::Update(float elapsed) {
    if (!m_isGameStarted) {
        return;
    }
    if (m_fWaitStartTime > 0) {
        // Uses the unclamped time, and the frame that ends the wait still simulates nothing. With
        // frames of 0.5 a wait of 3.0 takes six frames, and the seventh is the first to simulate.
        m_fWaitStartTime -= elapsed;
        return;
    }
    const float dt = ClampFrameTime(elapsed);
    UpdateSelfRole(dt);
    UpdateCurrentRoom(dt);
    GetBulletDict().ForEach([dt](CGameXBullet& bullet) { bullet.Update(dt); });
    CheckDelayAction(dt);
    SendSoloAction();
    EndFrame();
}

// The other rooms stand still.
void CSoloSceneLogic::UpdateCurrentRoom(float dt) {
    const auto update = [this, dt](CGameXEntity& entity) {
        if (IsInCurrentRoom(entity)) {
            entity.Update(dt);
        }
    };
    GetMonsterDict().ForEach(update);
    GetSceneObjectDict().ForEach([this, dt](CGameXSceneObject& object) {
        if (IsInCurrentRoom(object)) {
            object.Update(dt);
        } else if (object.GetWaveID() == m_lLastWaveID) {
            // Reached when the role has just left the object's room. Going from room A to B, this
            // frame still has A as the last room and resets its objects; the next frame has B, so
            // the reset does not repeat.
            object.Reset();
        }
    });
    GetGeologyDict().ForEach(update);
    GetItemDict().ForEach(update);
    // Stored after the loops; earlier, the last room would already equal the new one and nothing
    // would be reset.
    m_lLastWaveID = GetSelfRole().GetWaveID();
}

void CSoloSceneLogic::OnSoloAction(const CSoloSceneAction& stAction) {
    if (const std::optional<int> ended = EndedEntity(stAction)) {
        AddDestoryGameObject(*ended);
    }
    m_astAction.Push(stAction);
}

void CSoloSceneLogic::OnDelayAction(const CSoloSceneAction& stDelayAction, float fDelayTime) {
    // Types are compared by variant index, not by content. While one spawn waits, a second is
    // dropped and the first timer runs on: asked at 0 and again at 4 with a delay of 10, it fires
    // at about 10, not 14.
    const auto isSameType = [&](const DelayedAction& waiting) {
        return waiting.m_action.index() == stDelayAction.index();
    };
    if (std::ranges::none_of(m_stDelayActionDict, isSameType)) {
        m_stDelayActionDict.push_back({stDelayAction, fDelayTime});
    }
}

// At most one fires in a frame.
void CSoloSceneLogic::CheckDelayAction(float fDeltaTime) {
    // All timers run down before one is picked. With 0.02 and 0.03 left and a step of 0.05, both
    // are due; the earlier in the list fires now and the other in the next frame.
    for (DelayedAction& waiting : m_stDelayActionDict) {
        waiting.m_fRemaining -= fDeltaTime;
    }
    const auto due = std::ranges::find_if(m_stDelayActionDict, [](const DelayedAction& waiting) {
        return waiting.m_fRemaining <= 0;
    });
    if (due != m_stDelayActionDict.end()) {
        // The action is still read from the list, so the erase follows. Nothing called from here
        // may add to the list, as that could invalidate the iterator.
        OnSoloAction(due->m_action);
        m_stDelayActionDict.erase(due);
    }
}

CGameXBullet* CSoloSceneLogic::CreateBullet(int iTemplateID, const Vector3& vBulletPos,
                                            CGameXEntity* stHost, const Vector3& vFireDir) {
    CGameXBullet* bullet = CSceneLogic::CreateBullet(iTemplateID, vBulletPos, stHost, vFireDir);
    if (bullet != nullptr) {
        // The host id is read from the bullet, so stHost is not dereferenced here.
        OnSoloAction(CSoloSceneAddBullet{bullet->GetObjectID(), iTemplateID, bullet->GetHostID()});
    }
    return bullet;
}

void CSoloSceneLogic::OnSceneObjectDeath(CGameXSceneObject& object) {
    // A bomb bucket tries to blast in place of the base class's handling of the death.
    if (object.GetSceneObjectType() == eSceneObjectType::BombBucket) {
        object.TryToBlast();
    } else {
        CSceneLogic::OnSceneObjectDeath(object);
    }
    if (GetChapterID() == kTutorialChapter && object.GetTemplateID() == kLessonObject &&
        object.GetWaveID() == kLessonRoom) {
        CheckSpawnSceneObject(kLessonRoom, kLessonObject);
    }
}

// One matching object still in the room is enough to hold back the respawn; the delay starts when
// a check finds none.
void CSoloSceneLogic::CheckSpawnSceneObject(int64_t lWaveID, int iTemplateID) {
    for (const auto& [id, object] : GetSceneObjectDict()) {
        if (object->GetWaveID() == lWaveID && object->GetTemplateID() == iTemplateID) {
            return;
        }
    }
    OnDelayAction(CSoloSceneSpawnSceneObject{iTemplateID}, kRespawnDelay);
}

}  // namespace lodestep
