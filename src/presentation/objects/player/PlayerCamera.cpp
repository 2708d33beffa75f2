/*
 * Moves the camera after the player, in one of two ways chosen by whether there is a current room.
 * In a room, the camera's parent trails the player through a dead zone and stays inside the room's
 * bounds; in town, the camera itself is centred by the player. Glide uses the same placement rule
 * as Follow, so the camera does not jump when following resumes after a room change.
 */
#include "presentation/objects/player/PlayerCamera.h"

#include "core/CommonDefine.h"
#include "engine/objects/Node.h"
#include "engine/rendering/Camera.h"
#include "engine/tweens/Tween.h"
#include "presentation/BattleData.h"
#include "presentation/SceneBuilder.h"

namespace lodestep {

namespace {

// How far the player may stray from the centre before the camera follows.
constexpr float kDeadZoneX = 0.2f;
constexpr float kDeadZoneY = 0.4f;
constexpr float kGlideSpeed = 0.7f;  // world units a second

// In a dungeon the camera's parent is moved, which leaves the camera itself free to shake.
Handle<Node> Rig() {
    const Handle<Camera> camera = Camera::Main();
    return camera ? camera->GetNode().Parent() : nullptr;
}

// The old centre is kept while it lies within the dead zone, else pulled to the zone's edge. With
// the player at x = 1.0 and the centre at 0.5, the new centre is 0.8. The room's bounds are
// applied last, so they win over staying near the player.
Vector3 Trail(Vector2 player, Vector2 centre, const RoomInfo& room) {
    const Vector2 deadZone{kDeadZoneX, kDeadZoneY};
    const CameraBounds nearPlayer{player - deadZone, player + deadZone};
    return {room.GetCameraBounds().Confine(nearPlayer.Confine(centre)), 0};
}

void FollowInTown(Vector2 player) {
    const Handle<SceneBuilder> builder = SceneBuilder::Current();
    const auto bounds = builder ? builder->TownCameraBounds() : std::nullopt;
    if (const Handle<Camera> camera = Camera::Main(); camera && bounds) {
        const Vector2 centre = player + Vector2(0, CommonDefine::CAMERA_DIS_PLAYER);
        camera->GetNode().SetPosition({bounds->Confine(centre), 0});
    }
}

}  // namespace

void PlayerCamera::Bind() {
    m_sideMasks = SideMasks::Find();
    SetMaskPos();
}

void PlayerCamera::SetMaskPos() {
    if (const Handle<RoomInfo> room = BattleData::Instance().m_CurrentRoomInfo) {
        m_sideMasks.Place(*room);
    }
}

void PlayerCamera::Follow(Vector2 player) {
    const Handle<RoomInfo> room = BattleData::Instance().m_CurrentRoomInfo;
    if (!room) {
        FollowInTown(player);
    } else if (const Handle<Node> rig = Rig()) {
        rig->SetPosition(Trail(player, rig->Position(), *room));
    }
}

void PlayerCamera::Glide(Vector2 player, Vector2 target, std::function<void()> onArrival) {
    const Handle<RoomInfo> room = BattleData::Instance().m_CurrentRoomInfo;
    const Handle<Node> rig = Rig();
    // The callback still runs when nothing can glide, so a caller waiting for the arrival is not
    // left hanging.
    if (!room || !rig) {
        onArrival();
        return;
    }
    // An earlier glide must end first, or both would move the same node.
    Tween::Kill(*rig);
    // The time comes from the player's distance, not the camera's: 1.4 units take 2 seconds.
    Tween::Move(*rig, Trail(target, room->m_vecRoomCentralPos, *room),
                Distance(player, target) / kGlideSpeed)
        .OnComplete(std::move(onArrival));
}

}  // namespace lodestep
