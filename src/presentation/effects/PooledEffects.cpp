/*
 * Gives pooled effects their limited life: each activation starts a timer that hands the node back
 * to the pool. The id used for the return has to be the one the effect was taken under, or it
 * would turn up later as a different effect. The bolt also follows its two views while it lives.
 */
#include "presentation/effects/PooledEffects.h"

#include "core/TimerManager.h"
#include "engine/templates/Fields.h"
#include "presentation/objects/BattleObjPool.h"
#include "presentation/objects/ViewParts.h"

namespace lodestep {

namespace {

constexpr float kDustSeconds = 0.5f;
constexpr float kMarkSeconds = 2;
constexpr float kLightningSeconds = 0.5f;

Vector2 BodyPoint(const BattleObj& view) {
    // Raised to the height of the body, so that a bolt does not end at the view's base point.
    return view.ScreenPosition() + Vector2(0, view.m_objBody->LocalPosition().y);
}

bool IsOnScreen(Handle<BattleObj> view) {
    return view && view->GetNode().Active();
}

}  // namespace

void RecoverEffectAfter(Node& effect, int effectID, float seconds) {
    TimerManager& timers = TimerManager::Instance();
    // Effects overlap, so each timer gets a name of its own. The node is the timer's target as
    // well as what the callback refers to.
    timers.AddTimer(timers.UniqueName("Effect_"), seconds, &effect, [&effect, effectID] {
        BattleObjPool::RecoverBattleObj(eBattleObjType::EFFECT, effectID, effect);
    });
}

void JumpEffect::DescribeFields(Fields& fields) {
    fields("jumpUp", m_bJumpUp);
}

void JumpEffect::OnEnable() {
    RecoverEffectAfter(GetNode(),
                       m_bJumpUp ? eEffectID::JUMPUPEFFECTID : eEffectID::JUMPDOWNEFFECTID,
                       kDustSeconds);
}

void MarkEffect::OnEnable() {
    RecoverEffectAfter(GetNode(), eEffectID::MARKID, kMarkSeconds);
}

void LightningEffect::OnEnable() {
    RecoverEffectAfter(GetNode(), eEffectID::LIGHTNINGEFFECTID, kLightningSeconds);
}

void LightningEffect::Update() {
    // Tells ends that were never given from ends that have since died: OnEnable can come before
    // the ends are set, and the bolt then simply waits.
    if (!m_objSrc.WasSet() || !m_objDst.WasSet()) {
        return;
    }
    if (!IsOnScreen(m_objSrc) || !IsOnScreen(m_objDst)) {
        // With the ends cleared, later updates stop at the first check. The bolt is only hidden
        // here; its return is left to the timer.
        m_objSrc = nullptr;
        m_objDst = nullptr;
        GetNode().SetActive(false);
        return;
    }
    const Vector2 start = BodyPoint(*m_objSrc);
    const Vector2 span = BodyPoint(*m_objDst) - start;
    GetNode().SetPosition({start, 0});
    // From (1, 1) to (1, 4) the span is (0, 3), so the bolt becomes 3 wide and makes a quarter
    // turn.
    SetSpriteWidth(m_spRenderer, Length(span));
    m_objBody->SetLocalRotation(SignedAngle({1, 0}, span));
}

}  // namespace lodestep
