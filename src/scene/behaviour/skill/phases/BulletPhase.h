// The phase of a skill that launches bullets, each type in its own way.
#pragma once

#include "scene/behaviour/skill/phases/SkillPhase.h"

namespace lodestep {

enum class eBulletType;

class BulletPhase : public TimedPhase<SkillDesc::Bullet> {
public:
    using TimedPhase::TimedPhase;

private:
    bool Play(const SkillDesc::Bullet& bullet, float step) override;
    bool ServerUpdate(float step) override;

    // These work on the current element. False means that it is to be tried again next frame.
    bool Launch(eBulletType type);
    void LaunchShot(bool alwaysRevised);
    bool LaunchThorn();
    void LaunchUnderRole();
    void LaunchSummon();
    void LaunchRockfall();
    void LaunchWaterWaves();
    void Create(const Vector3& position, const Vector3& direction);
    void CreateAtHeight(const Vector3& position, const Vector3& direction);

    Vector3 GetBulletDirect() const;
    Vector3 ReviseBulletDirect(const Vector3& from) const;
    Vector3 GetBulletPos(const Vector3& direction) const;
    bool IsGroundBlocked(const Vector3& position) const;
    void WalkToReportedPosition();
};

}  // namespace lodestep
