// The base of everything that a simulation shows. docs/presentation.md describes its template.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/LogicEventDispatcher.h"
#include "core/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/objects/Node.h"
#include "engine/rendering/SpriteRenderer.h"
#include "presentation/objects/ViewTypes.h"
#include "protocol/scene/SceneTypes.h"

namespace lodestep {

class BattleObj : public Component {
public:
    // Finds the template's parts, once. It runs before the first frame if nobody has called it.
    void Bind();
    void OnStart() final { Bind(); }

    virtual void UpateState(ActionState, std::optional<StateArgs>) {}
    void ShowState(ActionState state) { UpateState(state, std::nullopt); }
    // Whether the body's animator has a parameter for the state.
    bool HasState(ActionState state) const;

    virtual void MovePostion(const Vector3& /*pos*/) {}
    // A face index outside 1 to 4 is only stored.
    void SetFacing(int face);
    // As (x, z); nothing for a face index that is none of the four.
    std::optional<Vector2> FacingDirect() const;
    virtual void SetDirect(int /*directX*/, int /*directY*/) {}
    virtual void SetDirectIcon() {}
    virtual void UpdateScale(float fScale);
    virtual void UpdateAnimatorScale(float fSpeed);
    virtual void BeHit(eDamageType damageType, int iDeltaHP);
    virtual void AddOrDeleteBuffer(eBufferResID, bool /*bAdd*/) {}
    virtual void AddEffect(int /*effectID*/) {}
    // Orders the other sprites, after the depth sort has numbered `m_spRenderer`.
    virtual void SortLayer() {}

    // Resets the view as it appears, or with `bDelete` as it goes back to the pool.
    virtual void Init(bool bDelete);
    // Takes a view that is no longer registered off the screen.
    virtual void Retire();

    // Raises the prompt once more while the player is still within reach, after a use that left the
    // object as it was has taken it down.
    void RenewPrompt();

    virtual void OnReceiveLogicEvent(const EventPackage& package);
    void AddLogicEventListener(LogicEventType eventType);
    void RemoveLogicEventListener(LogicEventType eventType);

    // Of the root.
    Vector2 ScreenPosition() const { return GetNode().Position(); }
    // How far "Body" is above its resting height.
    float BodyLift() const { return m_objBody->LocalPosition().y - m_fBodyHight; }

    std::string m_strName;
    int m_iEntityID = 0;
    int m_iTemplateID = 0;
    eBattleObjType m_eType = eBattleObjType::EFFECT;
    float m_fHP = 0;  // the maximum
    float m_fCurrenHP = 0;
    Vector3 m_vecServerPos{};  // in the simulation; the depth sort reads it
    int m_iCurrentFace = 0;
    ActionState m_eCurrentState = ActionState::None;
    ActionState m_eLastState = ActionState::None;
    bool m_bMsgView = false;  // its prompt is up
    bool m_bIsOpened = false;

    Handle<Node> m_objBody;        // never empty once bound
    Handle<Node> m_objPlayerBody;  // "Body" within "Body"
    Handle<SpriteRenderer> m_spRenderer;
    Handle<Animator> m_Animator;
    Handle<Node> m_objShadow;
    Handle<SpriteRenderer> m_spRendererShadow;
    Handle<Node> m_objWeapon;
    Handle<SpriteRenderer> m_spRendererWeapon;
    Handle<Animator> m_aniWeapon;
    float m_fBodyHight = 0;  // where "Body" rests
    float m_fBodyX = 0;

protected:
    // The animator parameter that shows a state; empty when there is none.
    static std::string_view TriggerOf(ActionState state);
    // The tutorial holds the name labels back at first.
    static bool AreNamesShown();

    // The last step of `Bind`.
    virtual void OnBind() {}
    // Whether the end of this animator's "Death" is the end of the view.
    virtual bool DiesWith(const Animator& animator) const { return &animator == m_Animator.Get(); }
    void DeleteSelf();

    // The inner body if there is one, else "Body".
    Node& BodyPart() const { return m_objPlayerBody ? *m_objPlayerBody : *m_objBody; }
    int SortingOrder() const { return m_spRenderer ? m_spRenderer->SortingOrder() : 0; }
    // Puts the root on the ground and "Body" at the height.
    void StandAt(const Vector3& pos);
    void TakeServerPosFromNode();
    // The shadow shrinks to nothing at a height of 1.
    void ScaleShadow(float height);
    // Stores the state; false when it is the current one.
    bool EnterState(ActionState state);
    // Green for healing, else white.
    void FlashFor(eDamageType damageType);

    // False without an own player.
    bool IsPlayerWithin(float range) const;
    // Within a rectangle: less than `reach.x` across and `reach.y` up or down the screen.
    bool IsPlayerWithin(Vector2 reach) const;
    // Raises the prompt as the player comes into reach, and withdraws it as they leave.
    void UpdatePrompt(bool isInReach);
    // `isLeftBehind`: the player has walked away, rather than the object having gone or been used.
    void WithdrawPrompt(bool isLeftBehind = false);

    // The payload of `ShowTipNotice`, which starts with the view.
    virtual Args PromptArgs() { return {this}; }
    // Before the prompt is raised or withdrawn.
    virtual void OnPromptChanged(bool /*isShown*/) {}

private:
    struct PartSwitch {
        Handle<Node> m_node;
        bool m_isActive;
    };

    void BindParts();
    void Deselect();

    bool m_bIsStart = false;
    bool m_isSpeedChanged = false;
    std::vector<PartSwitch> m_templateSwitches;  // which parts the template shows
};

}  // namespace lodestep
