// The geometry of a hit. It lies on the ground: heights never matter.
#pragma once

#include "content/tables/battle/SkillDesc.h"
#include "engine/base/Math.h"

namespace lodestep {

// Whether a body of this radius touches the shape, placed at `vAttackPos` and turned along
// `vAttackDirect`.
bool CanAttack(const Vector3& vAttackPos, const Vector3& vAttackDirect, const Vector3& bodyPos,
               float bodyRadius, const SkillDesc::CSkillHitSize& stHitSize);

// `origin` displaced by no value, by one along the fire direction, or by an x (mirrored with the
// fire direction) and a z.
Vector3 GetHitPoint(const Vector3& origin, const std::vector<float>& offset,
                    const Vector3& vFireDir);

// The shape with its lengths grown by a bonus in per cent.
SkillDesc::CSkillHitSize Widened(SkillDesc::CSkillHitSize size, int bonus);

}  // namespace lodestep
