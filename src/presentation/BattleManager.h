// The one entry through which the simulations drive the screen. It has no state of its own.
#pragma once

#include "presentation/AddSceneObjectEvent.h"
#include "scene/SceneView.h"

namespace lodestep {

class BattleObj;

class BattleManager final : public SceneView {
public:
    static BattleManager& Instance();

    std::optional<Vector2> GetSelfDirection() override;

    // Scene objects, pets and bullets are made here, the rest by the scene's builder if any.
    void AddPlayer(const std::string& name, int uid, int id, const Vector3& pos, int facing,
                   int templateID, int curHP, int totalHP, float moveSpeed) override;
    void AddMonster(int id, int totalHP, const Vector3& pos, int templateID) override;
    void AddItem(int id, const Vector3& pos, int templateID, bool isExclusivity) override;
    void AddChest(int id, const Vector3& pos, int templateID, eStateDefine state) override;
    void AddSceneObject(int id, const Vector3& pos, int templateID, eStateDefine state) override;
    void AddGeology(int id, const Vector3& pos, int templateID, eStateDefine state) override;
    void AddNPC(int id, int templateID, const Vector3& pos) override;
    void AddGoods(int id, int templateID, const Vector3& pos, int price) override;
    void AddPet(int id, const Vector3& pos, int templateID, int facing) override;
    void CreatBullet(int id, int templateID, const Vector3& pos, float angle) override;
    // A player's view is destroyed; any other goes back to the pool.
    void DeletObject(int id) override;

    void UpdatePosition(int id, const Vector3& pos) override;
    void UpdateScale(int id, float scale) override;
    void UpdateFace(int id, int face) override;
    void UpdateState(int id, eStateDefine state, int skillID, float angle) override;
    void UpdateAnimatorScale(int id, float speed) override;
    void UpdateTemplateId(int id, int templateID) override;
    void UpdateDoorState(int id, eDoorState state) override;
    void UpdateObjectHP(int id, eDamageType type, int deltaHP, int curHP) override;
    void OnUpdateMaxHP(int id, int maxHP, int curHP) override;
    void AddBuffer(int id, eBufferResID buffer) override;
    void DeleteBuffer(int id, eBufferResID buffer) override;
    void OnTwinkle(int id) override;
    void PickUpItem(int id, int itemType, int gold) override;

    void CreateEffect(int effectID, const Vector3& pos, float scale) override;
    void LightningEffect(int sourceID, int targetID) override;
    void FallGroundEffect(int id);
    // Shakes the camera for `ratio` seconds, by a tenth of that in world units.
    void OnDoShake(float ratio) override;

    void Transmit(const Vector3& pos, float speed) override;
    void OnFallIntoPit(int id);
    void RevivePlayer(int id);
    void NotifyPlayerEmoji(int uid, const std::string& mojiId);

    void ShowBufferTime(eBufferResID buffer, int level, float seconds) override;
    void AddPotion(int id, int templateID) override;
    void DeletePotion(int id, int templateID) override;
    void AddRelic(int id, int templateID, int level) override;
    void DeleteRelic(int id, int templateID) override;
    void AddCurse(int id, int templateID) override;
    void DeleteCurse(int id, int templateID) override;
};

}  // namespace lodestep
