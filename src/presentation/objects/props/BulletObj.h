// The view of a projectile, or of a beam that stretches from where it began.
#pragma once

#include "presentation/objects/BattleObj.h"
#include "presentation/objects/ViewParts.h"

namespace lodestep {

class ParticleSystem;
struct BulletDesc;

class BulletObj final : public BattleObj {
public:
    // Bullets that are not depth-sorted are drawn at this order, above the rest.
    static constexpr int kSortingOrder = 1000;

    bool IsDepthSorted() const;
    // The direction of flight, in degrees.
    void SetAngle(float angle);

    void UpateState(ActionState state, std::optional<StateArgs> args) override;
    void MovePostion(const Vector3& pos) override;
    void AddOrDeleteBuffer(eBufferResID buffer, bool bAdd) override;
    void SortLayer() override;
    void Init(bool bDelete) override;
    void Update() override;

    const BulletDesc* m_desc = nullptr;

private:
    void OnBind() override;
    bool DiesWith(const Animator& animator) const override;
    void SetTrigger(ActionState state);
    void Wilt();
    void OrientWave();
    void ChooseBody();
    void SetBeamLength(float length);

    ViewOverlay m_flame;
    Handle<Node> m_objBodyHead;  // a beam's front end
    Handle<SpriteRenderer> m_rendererBodyHead;
    Handle<Animator> m_aniBodyHead;
    Handle<Node> m_objBody2;  // the drawing for flight up or down the screen
    Handle<SpriteRenderer> m_rendererBody2;
    Handle<Animator> m_aniBody2;
    Handle<Animator> m_aniBody;
    Handle<Node> m_particleHead;
    Handle<ParticleSystem> m_particleDeath;
    Vector3 m_vecStartPos{};
    float m_fAngle = 0;
};

}  // namespace lodestep
