// The view of a player. The own player's also runs the input and moves the camera.
#pragma once

#include <memory>

#include "presentation/input/PlayerControl.h"
#include "presentation/objects/BattleObj.h"
#include "presentation/objects/player/PhysicsComponent.h"
#include "presentation/objects/player/PlayerBuffs.h"
#include "presentation/objects/player/PlayerCamera.h"
#include "presentation/objects/player/PlayerEmoji.h"

namespace lodestep {

class Joystick;
enum class eSceneEventType;

class Player final : public BattleObj {
public:
    void SetTrigger(ActionState state, std::optional<StateArgs> args);
    void SetEmojiSp(const std::string& id) { m_emoji.Play(id); }
    // Turns the arrow at its feet toward (x, z).
    void PointArrow(Vector2 direct);

    // These act on the own player only.
    // Makes the room around the target the current one, and glides the camera there.
    void TransmitAction(const Vector3& posTarget);
    void GetUsePotionOrRelic(eSceneEventType eventType);
    void OnFallIntoPit() { m_bFallDown = true; }

    void UpateState(ActionState state, std::optional<StateArgs> args) override;
    void MovePostion(const Vector3& pos) override { StandAt(pos); }
    void SetDirect(int directX, int directY) override;
    void SetDirectIcon() override;
    void UpdateAnimatorScale(float fSpeed) override;
    void BeHit(eDamageType damageType, int iDeltaHP) override;
    void AddOrDeleteBuffer(eBufferResID buffer, bool bAdd) override;
    void SortLayer() override { m_buffs.Sort(SortingOrder()); }
    void Retire() override;
    void OnReceiveLogicEvent(const EventPackage& package) override;
    void Update() override;
    void OnDestroy() override;

    std::unique_ptr<PlayerControl> m_Control;  // the own player's; set before binding
    Handle<Joystick> m_joystick;
    Handle<Node> m_objDrict;  // the arrow at its feet
    int m_iUid = 0;
    bool m_bIsSelf = false;
    bool m_bIsStun = false;
    bool m_bTransmit = false;  // the camera is gliding to another room

private:
    void OnBind() override;
    void BindChildren();
    void BecomeSelf();
    void SetControl();
    void SendName();
    void Attack(int skillID);
    void Recover();
    void AllowControl(bool isAllowed);
    void Perform(std::string_view trigger, std::string_view timer, float seconds,
                 CommonVoidDelegate afterwards);
    void EndPerformance();
    void StarPray(int iDir);
    void EndTransmit();
    void UpdateHpSprite(eDamageType damageType);
    void UpdateSelf();

    PhysicsComponent m_physicsComponent{*this};
    PlayerBuffs m_buffs;
    PlayerEmoji m_emoji;
    PlayerCamera m_camera;
    Handle<Animator> m_aniEffect;
    Handle<Node> m_objLightEfect;
    Handle<SpriteRenderer> m_spHP;
    Vector2 m_direct{};
    bool m_bIsInBattle = true;
    bool m_bIsDead = false;
    bool m_bFallDown = false;  // the halo stays behind meanwhile
};

}  // namespace lodestep
