/*
 * Reads skills whose timed phases are child elements, and finds them by id. SkillDesc::Read takes
 * the skill's own columns and then gathers each kind of phase into its own list, whose Read
 * methods share the small readers for effect, hit point, hit size and reaction. The hit size is
 * the one part whose columns depend on another value, the shape. Bullet::GetDegree works later, on
 * the angles that were loaded.
 */
#include "content/tables/battle/SkillDesc.h"

#include "core/Debuger.h"
#include "core/math/CGameRandom.h"
#include "engine/base/Strings.h"

namespace lodestep {

namespace {

// A lone hit distance below this counts as no distance at all.
constexpr float kLeastHitDistance = 0.000001f;

// "effect" is an id, or an id and a scale.
void ReadEffect(const RowReader& row, int& id, float& scale) {
    const auto pieces = Split(row.Text("effect"), ',');
    row.Convert("effect", pieces[0], id);
    // The text "12,1.5" gives id 12 and scale 1.5. With "12" alone the scale is left as it was,
    // which is 1 in a new phase.
    if (pieces.size() > 1) {
        row.Convert("effect", pieces[1], scale);
    }
}

void ReadSizePair(const RowReader& row, float& first, float& second) {
    std::vector<float> sizes;
    row("hitPointSize", sizes);
    // Too few numbers are reported but do not stop the load: a lone 3 is padded to 3 and 0.
    // Numbers after the second are ignored.
    if (sizes.size() < 2) {
        Debuger::LogWarning(row.Where("hitPointSize") + ": this shape needs two numbers");
        sizes.resize(2);
    }
    first = sizes[0];
    second = sizes[1];
}

}  // namespace

void SkillDesc::CSkillHitPoint::Read(const RowReader& row) {
    row("hitPointDis", m_aHitPointPos);
    // Clearing the list turns a single 0 into the "on the caster" case, which is told by an empty
    // list. A single negative value is cleared too, while a pair such as 0 and 0 stays a pair of
    // offsets.
    if (m_aHitPointPos.size() == 1 && m_aHitPointPos.front() < kLeastHitDistance) {
        m_aHitPointPos.clear();
    }
}

void SkillDesc::CSkillHitSize::Read(const RowReader& row) {
    // The shape must be read first, since it decides how many numbers hitPointSize holds and which
    // fields receive them.
    row("hitShape", m_iHitShape);
    switch (m_iHitShape) {
        case eGameShape::Sector:
            ReadSizePair(row, m_fRadius, m_fDegree);
            break;
        case eGameShape::Circle:
            // A circle needs one number, so it is read straight into the radius without the pair
            // check.
            row("hitPointSize", m_fRadius);
            break;
        // Both boxes fill the same two fields; only m_iHitShape tells them apart afterwards.
        // Fields of the other shapes keep their 0.
        case eGameShape::Rectangle:
        case eGameShape::FixedRectangle:
            ReadSizePair(row, m_fHitX, m_fHitZ);
            break;
    }
}

void SkillDesc::CSkillBeHit::Read(const RowReader& row) {
    row("beHitType", m_iBeHitType);
    row("beHitLevel", m_iBeHitLevel);
}

void SkillDesc::Hit::Read(const RowReader& row) {
    row("triggerTime", m_fTriggerTime);
    row("shake", m_fShake);
    ReadEffect(row, m_iEffectID, m_fEffectScale);
    // These parts are not child elements: they read their columns from the phase's own row.
    m_stHitPoint.Read(row);
    m_stHitSize.Read(row);
    m_stBeHit.Read(row);
}

void SkillDesc::Bullet::Read(const RowReader& row) {
    row("triggerTime", m_fTriggerTime);
    row("bulletId", m_iBulletID);
    row("height", m_fHeight);
    row("displacement", m_afDisplacement);
    row("degree", m_afDegree);
    row("posRef", m_iPosRef);
}

void SkillDesc::Summon::Read(const RowReader& row) {
    row("triggerTime", m_fTriggerTime);
    row("monsterId", m_iMonsterID);
    std::vector<float> displacement;
    row("displacement", displacement);
    m_fHorizontalDis = displacement.front();
    // The second value may be left out: 3 alone means 3 along the fire direction at height 0,
    // while 3 and 2 mean 3 along and 2 up.
    m_fVerticalDis = displacement.size() > 1 ? displacement[1] : 0.0f;
}

void SkillDesc::JumpHit::Read(const RowReader& row) {
    row("triggerTime", m_fTriggerTime);
    row("jumpSpeed", m_fJumpSpeed);
    row("gravityRate", m_fGravityRate);
    row("shake", m_fShake);
    ReadEffect(row, m_iEffectID, m_fEffectScale);
    m_stHitSize.Read(row);
    m_stBeHit.Read(row);
}

void SkillDesc::DashHit::Read(const RowReader& row) {
    row("triggerTime", m_fTriggerTime);
    row("dashSpeed", m_fDashSpeed);
    // Set here rather than read, because a dash gives its size in hitRadius; CSkillHitSize::Read,
    // which wants hitShape and hitPointSize, is bypassed.
    m_stHitSize.m_iHitShape = eGameShape::Circle;
    row("hitRadius", m_stHitSize.m_fRadius);
    m_stBeHit.Read(row);
}

void SkillDesc::BombHit::Read(const RowReader& row) {
    row("triggerTime", m_fTriggerTime);
    row("shake", m_fShake);
    ReadEffect(row, m_iEffectID, m_fEffectScale);
    m_stHitSize.Read(row);
    m_stBeHit.Read(row);
}

void SkillDesc::Invisible::Read(const RowReader& row) {
    row("triggerTime", m_fTriggerTime);
}

void SkillDesc::StabHit::Read(const RowReader& row) {
    row("triggerTime", m_fTriggerTime);
    row("endTime", m_fEndTime);
    row("moveSpeed", m_fMoveSpeed);
    m_stHitSize.Read(row);
    m_stBeHit.Read(row);
}

void SkillDesc::PickUp::Read(const RowReader& row) {
    row("triggerTime", m_fTriggerTime);
    row("moveSpeed", m_fMoveSpeed);
    row("restTime", m_fRestTime);
}

void SkillDesc::Treat::Read(const RowReader& row) {
    row("triggerTime", m_fTriggerTime);
    row("hpRatio", m_fHPRatio);
}

float SkillDesc::Bullet::GetDegree() const {
    if (m_afDegree.empty()) {
        return 0.0f;
    }
    // Only a second value above the first makes a range. So 30 and 60 draw between the two, 60 and
    // 30 give 60, and 30 alone gives 30. The random generator is used only for a range.
    const bool isRange = m_afDegree.size() > 1 && m_afDegree[1] > m_afDegree[0];
    return isRange ? CGameRandom::Instance().RandFloat(m_afDegree[0], m_afDegree[1])
                   : m_afDegree[0];
}

void SkillDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("name", m_name);
    row("timeDuration", m_timeDuration);
    row("attackedR", m_attackedR);
    row("percentAttack", m_percentAttack);
    row("extraAttack", m_extraAttack);
    row("cdTime", m_cdTime);
    row("initCDTime", m_initCDTime);
    row("audio", m_audio);
    row("desc", m_desc);
    row.Optional("fixedDirect", m_fixedDirect);
    // Each kind has its own list, so the file's order between, say, a Hit and a Bullet is not
    // kept; their trigger times are what relates them.
    row.Children("Hit", m_HitList);
    row.Children("Bullet", m_BulletList);
    row.Children("Summon", m_SummonList);
    row.Children("JumpHit", m_JumpHitList);
    row.Children("DashHit", m_DashHitList);
    row.Children("BombHit", m_BombHitList);
    row.Children("Invisible", m_InvisibleList);
    row.Children("StabHit", m_StabHitList);
    row.Children("PickUp", m_PickUpList);
    row.Children("Treat", m_TreatList);
}

void SkillDescContainer::Load(const TableSource& source) {
    m_DicSkillDecodeInfo.Replace(IndexBy(LoadRows(source), &SkillDesc::m_id));
}

const SkillDesc* SkillDescContainer::GetSkillDescInfoByID(int id) const {
    // Null for an unknown id, with no warning here.
    return m_DicSkillDecodeInfo->Find(id);
}

}  // namespace lodestep
