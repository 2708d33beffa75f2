// What the dungeon and town simulations tell the screen, by entity id.
#pragma once

#include "engine/base/Math.h"
#include "protocol/scene/SceneTypes.h"

#include <optional>
#include <string>

namespace lodestep {

// A view never changes the simulation, and ignores ids that it does not hold. This base shows
// nothing, and stands in wherever there is no screen.
class SceneView {
public:
    virtual ~SceneView() = default;

    // A view that shows nothing.
    static SceneView& None();

    // Where the player steers, as (x, z); nothing while the stick is released.
    virtual std::optional<Vector2> GetSelfDirection() { return std::nullopt; }

    virtual void AddPlayer(const std::string& /*name*/, int /*uid*/, int /*id*/,
                           const Vector3& /*pos*/, int /*facing*/, int /*templateID*/,
                           int /*curHP*/, int /*totalHP*/, float /*moveSpeed*/) {}
    virtual void AddMonster(int /*id*/, int /*totalHP*/, const Vector3& /*pos*/,
                            int /*templateID*/) {}
    virtual void AddItem(int /*id*/, const Vector3& /*pos*/, int /*templateID*/,
                         bool /*isExclusivity*/) {}
    virtual void AddChest(int /*id*/, const Vector3& /*pos*/, int /*templateID*/, eStateDefine) {}
    virtual void AddSceneObject(int /*id*/, const Vector3& /*pos*/, int /*templateID*/,
                                eStateDefine) {}
    virtual void AddGeology(int /*id*/, const Vector3& /*pos*/, int /*templateID*/, eStateDefine) {}
    virtual void AddNPC(int /*id*/, int /*templateID*/, const Vector3& /*pos*/) {}
    virtual void AddGoods(int /*id*/, int /*templateID*/, const Vector3& /*pos*/, int /*price*/) {}
    virtual void AddPet(int /*id*/, const Vector3& /*pos*/, int /*templateID*/, int /*facing*/) {}
    virtual void CreatBullet(int /*id*/, int /*templateID*/, const Vector3& /*pos*/,
                             float /*angle*/) {}
    virtual void DeletObject(int /*id*/) {}

    virtual void UpdatePosition(int /*id*/, const Vector3& /*pos*/) {}
    virtual void UpdateScale(int /*id*/, float /*scale*/) {}
    virtual void UpdateFace(int /*id*/, int /*face*/) {}
    // An object shown in DEATH deletes itself when that animation ends.
    virtual void UpdateState(int /*id*/, eStateDefine, int /*skillID*/, float /*angle*/) {}
    virtual void UpdateAnimatorScale(int /*id*/, float /*speed*/) {}
    virtual void UpdateTemplateId(int /*id*/, int /*templateID*/) {}
    virtual void UpdateDoorState(int /*id*/, eDoorState) {}
    virtual void UpdateObjectHP(int /*id*/, eDamageType, int /*deltaHP*/, int /*curHP*/) {}
    virtual void OnUpdateMaxHP(int /*id*/, int /*maxHP*/, int /*curHP*/) {}
    virtual void AddBuffer(int /*id*/, eBufferResID) {}
    virtual void DeleteBuffer(int /*id*/, eBufferResID) {}
    // Comes every frame while an item is about to vanish.
    virtual void OnTwinkle(int /*id*/) {}
    virtual void PickUpItem(int /*id*/, int /*itemType*/, int /*gold*/) {}

    virtual void CreateEffect(int /*effectID*/, const Vector3& /*pos*/, float /*scale*/) {}
    virtual void LightningEffect(int /*sourceID*/, int /*targetID*/) {}
    virtual void OnDoShake(float /*ratio*/) {}
    // The own role sets off for the room that holds `pos`.
    virtual void Transmit(const Vector3& /*pos*/, float /*speed*/) {}

    virtual void ShowBufferTime(eBufferResID, int /*level*/, float /*seconds*/) {}
    virtual void AddPotion(int /*id*/, int /*templateID*/) {}
    virtual void DeletePotion(int /*id*/, int /*templateID*/) {}
    virtual void AddRelic(int /*id*/, int /*templateID*/, int /*level*/) {}
    virtual void DeleteRelic(int /*id*/, int /*templateID*/) {}
    virtual void AddCurse(int /*id*/, int /*templateID*/) {}
    virtual void DeleteCurse(int /*id*/, int /*templateID*/) {}

    // A state that needs no skill and no angle.
    void ShowState(int id, eStateDefine state) { UpdateState(id, state, 0, 0.0f); }
};

inline SceneView& SceneView::None() {
    static SceneView none;
    return none;
}

}  // namespace lodestep
