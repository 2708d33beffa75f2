/*
 * Draws a bullet in one of two manners, depending on whether its template has a head node. Without
 * a head the whole node moves to each new position; with one the node stays at its start while the
 * body stretches and the head is pushed outward. The bullet's type and template id, read from
 * m_desc, decide how an angle, a length or a death is shown, so m_desc must be set before Init,
 * SetAngle or a state change. Init records the start from which beam lengths are measured.
 */
#include "presentation/objects/props/BulletObj.h"

#include "content/ResDef.h"
#include "content/tables/battle/BulletDesc.h"
#include "engine/rendering/ParticleSystem.h"
#include "presentation/BattleManager.h"

namespace lodestep {

namespace {

// The shot with a second drawing for flight up or down, and the one that ends in particles.
constexpr int kTwoSidedTemplate = 3009;
constexpr int kFlowerTemplate = 3020;
constexpr float kFlowerWiltSeconds = 2;
constexpr float kFirstBeamLength = 0.1f;

// Above a height of 1 the shadow comes back, to show where a falling rock will land.
float ShadowScale(float height) {
    // Up to 1 the shadow shrinks with height: 0.25 gives 0.75, and 1 gives 0. Just above 1 it
    // jumps to about 0.7 and shrinks again, to 0.4 at 2 and 0.1 at 3; higher up there is none.
    if (height <= 1) {
        return 1 - Clamp01(height);
    }
    return height <= 3 ? 1 - 0.3f * height : 0;
}

}  // namespace

void BulletObj::OnBind() {
    // ChooseBody repoints m_Animator, so the first drawing's animator is kept here to be able to
    // return to it.
    m_aniBody = m_Animator;
    m_flame = ViewOverlay(m_objBody->Find("Flame"));
    m_objBodyHead = GetNode().Find("BodyHead");
    m_rendererBodyHead = ComponentOf<SpriteRenderer>(m_objBodyHead);
    m_aniBodyHead = ComponentOf<Animator>(m_objBodyHead);
    m_objBody2 = GetNode().Find("Body_2");
    m_rendererBody2 = ComponentOf<SpriteRenderer>(m_objBody2);
    m_aniBody2 = ComponentOf<Animator>(m_objBody2);
    m_particleHead = m_objBody->Find("ParticleHead");
    m_particleDeath = ComponentOf<ParticleSystem>(m_objBody->Find("ParticleDeath"));
}

bool BulletObj::IsDepthSorted() const {
    return m_desc->m_iType == eBulletType::Thorn || m_desc->m_iType == eBulletType::WaterWave;
}

// Either drawing may be the one in use, so both animators count; the head's does not.
bool BulletObj::DiesWith(const Animator& animator) const {
    return &animator == m_aniBody.Get() || &animator == m_aniBody2.Get();
}

void BulletObj::Init(bool bDelete) {
    m_eCurrentState = ActionState::None;
    m_objBody->SetLocalPosition({0, m_fBodyHight, 0});
    GetNode().SetLocalScale(Vector3(1));
    // MovePostion measures a beam from here, so the node must already stand at its starting place
    // when Init runs.
    m_vecStartPos = GetNode().Position();
    if (!bDelete) {
        ShowPart(m_particleHead, true);
    }
    // Undoes the length, and below it the head offset, that earlier moves have left.
    SetBeamLength(kFirstBeamLength);
    if (m_objBodyHead) {
        m_objBodyHead->SetLocalPosition({});
    }
    m_flame.Show(false);
    SetSpriteOrder(m_rendererBodyHead, SortingOrder() + 1);
    SetSpriteOrder(m_rendererBody2, SortingOrder());
}

// A laser's sprite grows along its width and a water wave's along its height; other types keep
// their size.
void BulletObj::SetBeamLength(float length) {
    if (m_desc->m_iType == eBulletType::Laser) {
        SetSpriteWidth(m_spRenderer, length);
    } else if (m_desc->m_iType == eBulletType::WaterWave) {
        SetSpriteHeight(m_spRenderer, length);
    }
}

void BulletObj::SetAngle(float angle) {
    m_fAngle = angle;
    if (m_desc->m_iType == eBulletType::Laser && m_objBodyHead) {
        m_objBodyHead->SetLocalRotation(angle);
    } else if (m_desc->m_iType == eBulletType::WaterWave && m_objBodyHead) {
        OrientWave();
    } else if (m_desc->m_id == kTwoSidedTemplate && m_objBody2) {
        ChooseBody();
    }
}

// The node always gets the same quarter turn. Only the angle's sign matters: at 0 or below, body
// and head are mirrored.
void BulletObj::OrientWave() {
    GetNode().SetLocalRotation(90);
    m_objBody->SetLocalRotation(0);
    for (const auto& sprite : {m_spRenderer, m_rendererBodyHead}) {
        if (sprite) {
            sprite->SetFlipY(m_fAngle <= 0);
        }
    }
}

void BulletObj::ChooseBody() {
    // Only exactly 0, 180 or -180 selects the second drawing; every other angle uses the first.
    const bool usesSecond = m_fAngle == 0 || std::abs(m_fAngle) == 180;
    m_objBody->SetActive(!usesSecond);
    m_objBody2->SetActive(usesSecond);
    // Later triggers go through m_Animator, so it has to follow the visible drawing.
    m_Animator = usesSecond ? m_aniBody2 : m_aniBody;
    if (usesSecond) {
        m_objBody2->SetLocalRotation(m_fAngle);
        return;
    }
    m_objBody->SetLocalRotation(0);
    // 90 mirrors the sprite and -90 does not; at other angles the flip stays as it was.
    if (m_spRenderer && std::abs(m_fAngle) == 90) {
        m_spRenderer->SetFlipX(m_fAngle > 0);
    }
}

void BulletObj::MovePostion(const Vector3& pos) {
    if (!m_objBodyHead) {
        StandAt(pos);
        return;
    }
    m_vecServerPos = pos;
    // The start is a node position, so the server's point is converted before the two are
    // compared.
    const float length = Distance(m_vecStartPos, ScreenPoint(pos));
    SetBeamLength(length);
    // The head sits at the beam's far end: for a length of 1.5 its y is 1.5 at a positive angle,
    // and -1.5 at 0 or a negative one.
    m_objBodyHead->SetLocalPosition({0, m_fAngle > 0 ? length : -length, 0});
}

void BulletObj::Update() {
    if (m_objShadow) {
        m_objShadow->SetLocalScale(Vector3(ShadowScale(BodyLift())));
    }
}

void BulletObj::AddOrDeleteBuffer(eBufferResID buffer, bool bAdd) {
    if (buffer != eBufferResID::Fire) {
        return;
    }
    // The flame is made only when it is needed; removing the buff just hides it.
    if (bAdd) {
        m_flame.Make("Flame", RES_DEF::RESPATH_BUFFER, *m_objBody, {0, m_fBodyHight, 0});
    }
    m_flame.Show(bAdd);
    m_flame.SetOrder(SortingOrder() + 1);
}

void BulletObj::SortLayer() {
    m_flame.SetOrder(SortingOrder() + 2);
    SetSpriteOrder(m_rendererBodyHead, SortingOrder() + 1);
}

void BulletObj::UpateState(ActionState state, std::optional<StateArgs> /*args*/) {
    m_eCurrentState = state;
    SetTrigger(state);
}

void BulletObj::SetTrigger(ActionState state) {
    // This comes before the state check, so the particles and the delayed removal do not depend on
    // the animator having a death state.
    if (state == ActionState::Death && m_desc->m_id == kFlowerTemplate) {
        Wilt();
    }
    if (!HasState(state)) {
        return;
    }
    if (state == ActionState::Idle) {
        SwitchTrigger(m_Animator, "Idle");
    } else if (state == ActionState::Death) {
        SwitchTrigger(m_Animator, "Death");
        SwitchTrigger(m_aniBodyHead, "Death");
        if (m_desc->m_iType == eBulletType::Rockfall) {
            BattleManager::Instance().CreateEffect(eEffectID::REDBEARKINGJUMPDOWNEFFECT,
                                                   m_vecServerPos, 1);
        }
    }
}

void BulletObj::Wilt() {
    ShowPart(m_particleHead, false);
    if (m_particleDeath) {
        m_particleDeath->Play();
    }
    // The removal waits 2 seconds to leave time for the particles. The entity id keeps each
    // bullet's timer separate.
    TimerManager::Instance().AddTimer("FlowerBullet_" + std::to_string(m_iEntityID),
                                      kFlowerWiltSeconds, this, [this] { DeleteSelf(); });
}

}  // namespace lodestep
